// Two real copies of the program on the offscreen Qt platform: the single-instance hand-over,
// the shut-down on a signal and the start modes, seen through the program folder's files.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_copies.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;
using test::Eventually;

class TwoProcessesTest : public ::testing::Test, protected test::ProgramCopies {};

TEST_F(TwoProcessesTest, LaterStartsHandTheirJobsToTheRunningCopyWhichSavesThemOnSigterm) {
    const pid_t first = StartFirstCopy();

    EXPECT_EQ(ExitCode(Start({"-add", "20.04.2099;20:15;20.04.2099;21:45;ZDF;Tatort"})), 0);
    EXPECT_EQ(ExitCode(Start(
                  {"-dde-poke", "Beginn=209904212015\nDauer=90\nSender=ARD\nSendung=Polizeiruf"})),
              0);
    EXPECT_EQ(LineAfter("Parameter \"-add 20.04.2099;20:15;20.04.2099;21:45;ZDF;Tatort\" an "
                        "laufende Recolino-Instanz weitergeleitet"),
              "Recolino beendet.");
    ASSERT_TRUE(
        Eventually([this] { return CountLinesStartingWith("Neuer Job wurde hinzugefügt:") == 2; }));

    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
    // 20:15 - 3 min to 21:45 + 5 min on 20 April 2099 (day 72795), channel 0, once.
    const std::string jobs = Read("joblist.lst");
    EXPECT_NE(jobs.find("72795,8416666667;72795,9097222222;0;1;Tatort;"), std::string::npos)
        << jobs;
    EXPECT_NE(jobs.find("72796,8416666667;72796,9097222222;0;1;Polizeiruf;"), std::string::npos)
        << jobs;
    // The main-window settings are written only by the close-down.
    EXPECT_NE(Read("lino.ini").find("[Settings]"), std::string::npos);
    EXPECT_EQ(LogTexts().back(), "Recolino beendet.");
}

TEST_F(TwoProcessesTest, APokeToNoRunningCopyIsHandledByTheNewCopyItself) {
    const pid_t first =
        StartFirstCopy({"-dde-poke", "Beginn=209904202015\nDauer=90\nSender=ZDF\nSendung=Tatort"});
    ASSERT_TRUE(
        Eventually([this] { return CountLinesStartingWith("Neuer Job wurde hinzugefügt:") == 1; }));
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_NE(Read("joblist.lst").find("72795,8416666667;72795,9097222222;0;1;Tatort;"),
              std::string::npos);
}

TEST_F(TwoProcessesTest, SecondStartWithoutArgumentsSaysSoAndEnds) {
    const pid_t first = StartFirstCopy();
    EXPECT_EQ(ExitCode(Start({})), 0);
    EXPECT_EQ(LineAfter("Recolino läuft bereits, neue Instanz wird beendet"), "Recolino beendet.");
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
}

TEST_F(TwoProcessesTest, ACommandIsAnsweredBeforeItsSelfClosingErrorBoxEnds) {
    const pid_t first = StartFirstCopy();
    // A date that does not exist: the error box stays 20 s, the later start waits 10 at most
    // and ends as refused.
    const pid_t later = Start({"-add", "31.02.2099;20:15;31.02.2099;21:45;ZDF;Tatort"});
    EXPECT_EQ(ExitCode(later, std::chrono::seconds(10)), 1);
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
}

TEST_F(TwoProcessesTest, ASocketRemovedFromOutsideIsMadeAgainForLaterStarts) {
    const pid_t first = StartFirstCopy();
    std::vector<fs::path> sockets;
    for (const auto& entry : fs::directory_iterator(RuntimeFolder())) {
        if (entry.path().extension() == ".sock")
            sockets.push_back(entry.path());
    }
    ASSERT_EQ(sockets.size(), 1u);
    ASSERT_TRUE(fs::remove(sockets[0]));  // a clean-up of the runtime folder
    ASSERT_TRUE(Eventually([&] { return fs::exists(sockets[0]); }, std::chrono::seconds(10)));
    EXPECT_EQ(ExitCode(Start({"-add", "20.04.2099;20:15;20.04.2099;21:45;ZDF;Tatort"})), 0);
    ASSERT_TRUE(
        Eventually([this] { return CountLinesStartingWith("Neuer Job wurde hinzugefügt:") == 1; }));
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
}

/// On an X server without a window manager nothing ever activates the main window.
TEST_F(TwoProcessesTest, ACopyWhoseWindowIsNeverActivatedTakesCommands) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        GTEST_SKIP() << "needs an X server (run_under_xvfb.sh bare)";
    UseDisplay(display);
    WriteTunerlessSettings();
    test::WriteBytes(File("lino.ini"), Read("lino.ini") + "[Settings]\r\nTrayMode=0\r\n");
    const pid_t first = Start({});
    ASSERT_TRUE(Eventually([this] { return Logged("Initialisierung abgeschlossen."); }));
    EXPECT_EQ(ExitCode(Start({"-add", "20.04.2099;20:15;20.04.2099;21:45;ZDF;Tatort"}),
                       std::chrono::seconds(20)),
              0);
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_NE(Read("joblist.lst").find(";Tatort;"), std::string::npos);
}

TEST_F(TwoProcessesTest, ParameterHelpShowsTheTextAndMakesNoJobFile) {
    const std::string output = File("stdout.txt");
    const pid_t help = Start({"-?"}, output);
    // The box waits for the user; once the text is out, SIGINT closes it.
    ASSERT_TRUE(Eventually(
        [&] { return test::ReadBytes(output).find("-uninstall") != std::string::npos; }));
    ASSERT_EQ(::kill(help, SIGINT), 0);
    EXPECT_EQ(ExitCode(help), 0);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Recolino gestartet mit den Parametern: -?",
                                                    "Recolino beendet."}));
    EXPECT_FALSE(fs::exists(File("joblist.lst")));
    EXPECT_FALSE(fs::exists(File("data")));
}

TEST_F(TwoProcessesTest, ADisplayThatCannotBeReachedEndsTheStartWithStatusOne) {
    UseDisplay(":4711");
    EXPECT_EQ(ExitCode(Start({})), 1);
    EXPECT_TRUE(
        Logged("Recolino kann nicht starten: kein Bildschirm (DISPLAY oder "
               "WAYLAND_DISPLAY) erreichbar"));
}

}  // namespace
}  // namespace recolino
