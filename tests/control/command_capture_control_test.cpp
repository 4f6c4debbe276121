#include "control/command_capture_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/capture_kind_choice.h"
#include "control/control_fixture.h"
#include "control/tuner_capture_control.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "shell/format_date_time.h"

namespace recolino {
namespace {

using platform::FakeProgram;

constexpr const char* kRecorder = "/usr/bin/rec";
constexpr const char* kTuner = "/usr/bin/tune";

class CommandCaptureTest : public test::ControlFixture {
  protected:
    CommandCaptureTest() : jobs(&owner, true, "") {
        owner.channelNames[12] = "Das Erste; rm -rf ~";
        owner.captureFileMask = "'film_'hh-nn'.ts'";
        owner.now = clock.Now();
        const int index = jobs.AddJob(12, "1", "Film", clock.Now() + 1.0 / 24, clock.Now());
        job = &jobs.Job(index);
        settings.CaptureKind = "Command";
        settings.CaptureCommand = std::string(kRecorder) +
                                  " -i $StreamAddress -t $DurationSeconds "
                                  "-metadata \"service_name=$ChannelName\" $CaptureFileName";
        settings.TunerKind = "Command";
        settings.TunerCommand = std::string(kTuner) + " $Channel";
        settings.ScrollLockBlinking = false;
        windowless.showsWindow = false;
        desktop.SetProgram(kRecorder, windowless);
        desktop.SetProgram(kTuner, windowless);
    }

    CommandServices Commands() {
        return {desktop, clock, [this] { return recordings; },
                [](int channel) { return channel == 12 ? "http://127.0.0.1:8000/ard.ts" : ""; }};
    }
    std::string CaptureLog() const { return recordings + "/film_21-15.ts.log"; }
    const platform::FakeProcess& Capture() const { return desktop.LastSpawned(); }
    bool HasError(const std::string& text) const {
        for (const std::string& error : Errors()) {
            if (error.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    RecorderSettings settings;
    test::FakeJobListOwner owner;
    TDvrJobList jobs;
    TDvrJob* job = nullptr;
    FakeProgram windowless;
    std::string recordings = folder.File("Videos/Aufnahmen");
    CommandCaptureControl command{settings, Commands()};
};

TEST_F(CommandCaptureTest, CaptureRunsTheTemplateInTheRecordingFolderWithoutWindowOrKeys) {
    ASSERT_TRUE(command.StartRec(*job));

    const platform::SpawnRequest& request = Capture().request;
    EXPECT_EQ(request.program, kRecorder);
    EXPECT_EQ(
        request.arguments,
        (std::vector<std::string>{"-i", "http://127.0.0.1:8000/ard.ts", "-t", "3600", "-metadata",
                                  "service_name=Das Erste; rm -rf ~", "film_21-15.ts"}));
    EXPECT_EQ(request.workingDirectory, recordings);
    EXPECT_TRUE(DirectoryExists(recordings));
    EXPECT_EQ(request.outputFile, CaptureLog());
    EXPECT_TRUE(request.errorsToOutput);
    EXPECT_EQ(clock.WaitedMilliseconds(), 0);
    EXPECT_TRUE(keyboard.Events().empty());
    EXPECT_TRUE(command.IsCaptureRunning());
    EXPECT_TRUE(Logged("Aufnahme gestartet."));

    command.EndCapture();
    EXPECT_EQ(desktop.Calls().back(), "interrupt " + std::to_string(Capture().processId));
    EXPECT_FALSE(command.IsCaptureRunning());
    EXPECT_TRUE(Errors().empty());  // any exit code after the interrupt is a normal end
}

TEST_F(CommandCaptureTest, StopTimeIsTheJobsStopAndTheDurationCountsFromNow) {
    clock.AdvanceSeconds(600);  // started late: ten minutes of the job are gone
    const CommandPlaceholders placeholders =
        JobPlaceholders(job, "udp://@239.0.0.1:1234", clock.Now());
    EXPECT_EQ(placeholders[4], (std::pair<std::string, std::string>{"DurationSeconds", "3000"}));
    EXPECT_EQ(placeholders[5].second,
              FormatDateTime("yyyy'-'mm'-'dd'T'hh':'nn':'ss", job->StopTime));
    EXPECT_EQ(placeholders[5].second.substr(10), "T22:15:00");
    EXPECT_EQ(JobPlaceholders(job, "", job->StopTime + 1)[4].second, "0");
}

TEST_F(CommandCaptureTest, CaptureThatEndsBeforeItsStopIsLoggedWithItsLastLines) {
    ASSERT_TRUE(command.StartRec(*job));
    test::WriteBytes(CaptureLog(),
                     "line 1\nline 2\nline 3\nline 4\nframe=1\rframe=2\r\n"
                     "http://127.0.0.1:8000/ard.ts: Connection refused\n");
    desktop.EndProcess(Capture().processId, 1);
    EXPECT_FALSE(command.IsCaptureRunning());

    command.EndCapture();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(HasError("Exit-Status 1"));
    EXPECT_TRUE(
        HasError("line 3 | line 4 | frame=1 | frame=2 | http://127.0.0.1:8000/ard.ts: "
                 "Connection refused"));
    EXPECT_FALSE(HasError("line 2"));
}

TEST_F(CommandCaptureTest, CaptureThatIgnoresTheInterruptIsTerminatedAndLogged) {
    windowless.endsOnInterrupt = false;
    desktop.SetProgram(kRecorder, windowless);
    ASSERT_TRUE(command.StartRec(*job));
    command.EndCapture();
    EXPECT_EQ(clock.WaitedMilliseconds(), 10000);
    EXPECT_TRUE(HasError("endete erst auf SIGTERM"));
}

TEST_F(CommandCaptureTest, CaptureThatCannotStartIsRefused) {
    struct Case {
        const char* name;
        std::string command;
        bool messageShown;
        const char* error;
    };
    const Case cases[] = {
        {"no command", "  ", true, "kein Aufnahmebefehl eingestellt"},
        {"unterminated quote", std::string(kRecorder) + " \"open", false, "nicht lesbar"},
        {"missing program", "/no/such/program -y", false, "konnte nicht gestartet werden"},
    };
    desktop.FailSpawns("No such file or directory");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.CaptureCommand = c.command;
        const std::size_t shownBefore = dialogs.Requests().size();
        EXPECT_FALSE(command.StartRec(*job));
        EXPECT_EQ(dialogs.Requests().size() - shownBefore, c.messageShown ? 1u : 0u);
        EXPECT_TRUE(HasError(c.error));
        EXPECT_FALSE(command.IsCaptureRunning());
    }
}

TEST_F(CommandCaptureTest, TunerCommandIsWaitedForAndItsFailureReported) {
    struct Case {
        const char* name;
        bool endsAtOnce;
        int exitCode;
        bool changed;
        long long waitedMs;
        const char* error;
    };
    const Case cases[] = {
        {"ends well", true, 0, true, 0, nullptr},
        {"fails", true, 2, false, 0, "Exit-Status 2"},
        {"hangs", false, 0, false, 30000, "nach 30 s nicht fertig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windowless.endsAtOnce = c.endsAtOnce;
        windowless.exitCode = c.exitCode;
        desktop.SetProgram(kTuner, windowless);
        const long long waitedBefore = clock.WaitedMilliseconds();
        const std::size_t errorsBefore = Errors().size();

        EXPECT_EQ(command.ChangeChannel(job), c.changed);
        EXPECT_EQ(desktop.LastSpawned().request.arguments, std::vector<std::string>{"12"});
        EXPECT_EQ(desktop.LastSpawned().request.outputFile,
                  recordings + "/film_21-15.ts.tuner.log");
        EXPECT_EQ(clock.WaitedMilliseconds() - waitedBefore, c.waitedMs);
        EXPECT_FALSE(desktop.IsRunning(desktop.LastSpawned().processId));
        EXPECT_EQ(Errors().size() - errorsBefore, c.error != nullptr ? 1u : 0u);
        if (c.error != nullptr) {
            EXPECT_TRUE(HasError(c.error));
        }
    }
    EXPECT_TRUE(Logged("Kanal gewechselt auf: Das Erste; rm -rf ~"));
}

/// The recorder's steps as the assembly makes them: the kind chosen in the settings.
class CaptureKindChoiceTest : public CommandCaptureTest {
  protected:
    CaptureKindChoiceTest() {
        settings.TunerSoftware = ProgramFile("tuner");
        settings.CaptureSoftware = ProgramFile("capture");
    }

    TunerCaptureControl window{settings, Services(),
                               [](const std::string&) { return std::string("/"); }};
    bool displayOpen = false;
    CaptureKindChoice steps{settings, window, command, [this] { return displayOpen; }};
};

TEST_F(CaptureKindChoiceTest, CommandKindsNeedNoDisplayAndStopTheirOwnCapture) {
    windowless.endsAtOnce = true;
    desktop.SetProgram(kTuner, windowless);
    ASSERT_TRUE(steps.ChangeChannel(job));
    ASSERT_TRUE(steps.StartRec(*job));
    const int capture = Capture().processId;
    EXPECT_TRUE(steps.IsCaptureRunning());
    EXPECT_TRUE(dialogs.Requests().empty());

    settings.CaptureKind = "Window";  // a change in the settings dialog meanwhile
    EXPECT_TRUE(steps.IsCaptureRunning());
    steps.StopCapture(true);
    EXPECT_EQ(desktop.Calls().back(), "interrupt " + std::to_string(capture));
    EXPECT_FALSE(steps.IsCaptureRunning());
}

TEST_F(CaptureKindChoiceTest, OnlyACommandCaptureResumesOnANewPartAfterEndingTheOldOne) {
    ASSERT_TRUE(steps.StartRec(*job));
    const int first = Capture().processId;
    const std::string part = recordings + "/film_21-15.01.ts";
    EXPECT_EQ(steps.CaptureFilePath(*job), recordings + "/film_21-15.ts");
    EXPECT_TRUE(steps.CaptureResumable());

    ASSERT_TRUE(steps.ResumeCapture(*job, part));
    EXPECT_FALSE(desktop.IsRunning(first)) << "the stuck capture is ended first";
    EXPECT_NE(Capture().processId, first);
    EXPECT_EQ(Capture().request.arguments.back(), part);
    EXPECT_EQ(Capture().request.outputFile, part + ".log");
    steps.StopCapture(true);

    displayOpen = true;
    settings.CaptureKind = "Window";
    ASSERT_TRUE(steps.StartRec(*job));
    const int spawned = desktop.SpawnCount();
    EXPECT_FALSE(steps.CaptureResumable());
    EXPECT_FALSE(steps.ResumeCapture(*job, part));
    EXPECT_EQ(desktop.SpawnCount(), spawned) << "no second key script into a stuck program";
}

TEST_F(CaptureKindChoiceTest, WindowKindWithoutDisplaySaysSoOncePerStartAndNamesTheWayOut) {
    settings.TunerKind = "Window";
    settings.CaptureKind = "Window";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(steps.ChangeChannel(job));
        EXPECT_FALSE(steps.StartRec(*job));
        ASSERT_EQ(dialogs.Requests().size(), static_cast<std::size_t>(start));
        EXPECT_NE(dialogs.Requests().back().text.find("Befehlszeile"), std::string::npos);
        EXPECT_EQ(Errors().size(), static_cast<std::size_t>(start));
    }
    EXPECT_EQ(desktop.SpawnCount(), 0);

    // A command capture after a window tuner: the tuner's message is the only one.
    settings.CaptureKind = "Command";
    EXPECT_FALSE(steps.ChangeChannel(job));
    EXPECT_TRUE(steps.StartRec(*job));
    EXPECT_EQ(dialogs.Requests().size(), 3u);
}

TEST_F(CaptureKindChoiceTest, WindowKindWithADisplayStartsTheProgramWithTheWindow) {
    displayOpen = true;
    settings.CaptureKind = "Window";
    ASSERT_TRUE(steps.StartRec(*job));
    EXPECT_EQ(Capture().request.program, settings.CaptureSoftware);
    steps.StopCapture(true);
    EXPECT_FALSE(steps.IsCaptureRunning());
    EXPECT_TRUE(dialogs.Requests().empty());
}

}  // namespace
}  // namespace recolino
