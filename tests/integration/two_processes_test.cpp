// Two real copies of the program on the offscreen Qt platform: the single-instance hand-over,
// the shut-down on a signal and the start modes, seen through the program folder's files.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace recolino {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

/// Polls until the condition holds; false when it still does not after kPatience.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + kPatience;
    while (!condition()) {
        if (steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

/// The environment of the copies: this test's, with the program folder, the runtime folder of
/// the instance socket and the autostart folder in temporary folders, no display, the
/// offscreen Qt platform and German formats.
std::vector<std::string> CopyEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
            return o.substr(0, o.find('=')) == name;
        });
        if (!replaced && name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "LANG" &&
            name.rfind("LC_", 0) != 0)
            environment.push_back(entry);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

std::vector<char*> CStrings(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

class TwoProcessesTest : public ::testing::Test {
  protected:
    TwoProcessesTest() { ::chmod(run_.Path().c_str(), 0700); }
    ~TwoProcessesTest() override {
        for (const pid_t pid : running_)
            ::kill(pid, SIGKILL), ::waitpid(pid, nullptr, 0);
    }

    /// Starts a copy with the arguments; its standard output goes to the named file.
    pid_t Start(std::vector<std::string> arguments, const std::string& output = "/dev/null") {
        arguments.insert(arguments.begin(), RECOLINO_PROGRAM);
        std::vector<std::string> environment =
            CopyEnvironment({"RECOLINO_HOME=" + home_.Path(), "XDG_RUNTIME_DIR=" + run_.Path(),
                             "XDG_CONFIG_HOME=" + config_.Path(), "QT_QPA_PLATFORM=offscreen",
                             "LC_ALL=de_DE.UTF-8"});
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int error = ::posix_spawn(&pid, RECOLINO_PROGRAM, &files, nullptr,
                                        CStrings(arguments).data(), CStrings(environment).data());
        posix_spawn_file_actions_destroy(&files);
        EXPECT_EQ(error, 0);
        running_.push_back(pid);
        return pid;
    }

    /// The copy's exit code once it ended; nothing when it did not end in time.
    std::optional<int> ExitCode(pid_t pid) {
        int status = 0;
        if (!Eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
            return std::nullopt;
        running_.erase(std::find(running_.begin(), running_.end(), pid));
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string Read(const std::string& name) const { return test::ReadBytes(home_.File(name)); }

    /// The program log's lines without their time stamps.
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        std::string log = Read("lino.log");
        for (std::size_t end; (end = log.find("\r\n")) != std::string::npos; log.erase(0, end + 2))
            texts.push_back(log.substr(0, end).substr(log.find(": ") + 2));
        return texts;
    }
    int CountLinesStartingWith(const std::string& text) const {
        const std::vector<std::string> texts = LogTexts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& line) {
            return line.rfind(text, 0) == 0;
        }));
    }
    bool Logged(const std::string& text) const {
        const std::vector<std::string> texts = LogTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    /// The line right after the first line with that text.
    std::string LineAfter(const std::string& text) const {
        const std::vector<std::string> texts = LogTexts();
        const auto at = std::find(texts.begin(), texts.end(), text);
        return at == texts.end() || at + 1 == texts.end() ? std::string() : *(at + 1);
    }

    /// A first copy that runs with a tuner-less set-up, so any channel name is accepted.
    pid_t StartFirstCopy(std::vector<std::string> arguments = {}) {
        test::WriteBytes(home_.File("lino.ini"),
                         "[DVR_SETUP]\r\nUseTunerSoftware=0\r\nStartEarlier=3\r\nStopLater=5\r\n");
        const pid_t first = Start(std::move(arguments));
        EXPECT_TRUE(Eventually([this] { return Logged("Initialisierung abgeschlossen."); }));
        return first;
    }

    test::TempDir home_;
    test::TempDir run_;
    test::TempDir config_;

  private:
    std::vector<pid_t> running_;
};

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

TEST_F(TwoProcessesTest, ParameterHelpShowsTheTextAndMakesNoJobFile) {
    const std::string output = home_.File("stdout.txt");
    const pid_t help = Start({"-?"}, output);
    // The box waits for the user; once the text is out, SIGINT closes it.
    ASSERT_TRUE(Eventually(
        [&] { return test::ReadBytes(output).find("-uninstall") != std::string::npos; }));
    ASSERT_EQ(::kill(help, SIGINT), 0);
    EXPECT_EQ(ExitCode(help), 0);
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{"Recolino gestartet mit den Parametern: -?",
                                                    "Recolino beendet."}));
    EXPECT_FALSE(fs::exists(home_.File("joblist.lst")));
    EXPECT_FALSE(fs::exists(home_.File("data")));
}

}  // namespace
}  // namespace recolino
