#include "app/recorder_assembly.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_boot_clock.h"
#include "platform/fake/fake_boot_menu.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_cmos_ports.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_mixer.h"
#include "platform/fake/fake_power_api.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_sleep_signal.h"
#include "platform/fake/fake_system_info.h"
#include "platform/fake/fake_timer.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "platform/fake/fake_wake_task_api.h"
#include "shell/date_time.h"
#include "shell/paths.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

const TDateTime kNow = EncodeDateTime(2026, 12, 14, 18, 0, 0);

class RecorderAssemblyTest : public ::testing::Test {
  protected:
    RecorderAssemblyTest() { clock.Set(kNow); }

    void WriteSettings(const std::string& text) {
        test::WriteBytes(environment.Dir().File("lino.ini"), text);
    }

    void Assemble(CommandKindServices commandKind = {}) {
        assembly = std::make_unique<RecorderAssembly>(
            environment.Dir().File("lino.ini"),
            PlatformServices{clock, timer, desktop, desktop, keyboard, mixer, registry, power,
                             bootMenu, cmosPorts, tasks, systemInfo, autostart,
                             [](const std::string&) { return std::string("/"); },
                             "/opt/recolino/recolino", dispatcher, nullptr, bootClock},
            std::move(commandKind));
    }

    void AddJob(const std::string& flags, TDateTime start) {
        assembly->Recorder().JobList().AddJob(1, flags, "Film", start + 1.0 / 24, start);
    }

    test::SettingsTestEnvironment environment;
    platform::FakeClock clock;
    platform::FakeTimer timer;
    platform::FakeUiDispatcher dispatcher;
    platform::FakeDesktop desktop;
    platform::FakeKeyboard keyboard;
    platform::FakeMixer mixer;
    platform::FakeRegistry registry;
    platform::FakePowerApi power;
    platform::FakeBootMenu bootMenu;
    platform::FakeCmosPorts cmosPorts;
    platform::FakeWakeTaskApi tasks;
    platform::FakeSystemInfo systemInfo;
    platform::FakeAutostart autostart;
    const platform::BootClock* bootClock = nullptr;
    std::unique_ptr<RecorderAssembly> assembly;
};

TEST_F(RecorderAssemblyTest, LoadingReachesTheRealStepsWithTheSettingsJustRead) {
    // The recorder checks the task and the autostart entry while loading its settings; the
    // steps, made before it, must see the task name and the mode of the settings file.
    WriteSettings(
        "[DVR_SETUP]\r\nAutoStart=1\r\n[TaskScheduler]\r\nReactivationTaskName=Mein_Task\r\n");
    tasks.tasks["Mein_Task"] = platform::WakeTask{"Mein_Task", kNow + 1, " -reactivation", ""};

    Assemble();

    EXPECT_FALSE(tasks.Exists("Mein_Task"));
    ASSERT_TRUE(autostart.Current().has_value());
    EXPECT_EQ(autostart.Current()->programPath, "/opt/recolino/recolino");
    EXPECT_EQ(autostart.Current()->arguments, std::vector<std::string>{"-minimize"});
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(RecorderAssemblyTest, AFirstStartWritesTheAutostartEntryOnlyOnceTheSettingsAreSaved) {
    Assemble();  // no lino.ini: the default "always" is nobody's choice yet
    EXPECT_FALSE(autostart.IsPresent());

    WriteSettings("[DVR_SETUP]\r\nAutoStart=1\r\n");  // the settings dialog's OK saved them
    assembly->Recorder().UpdateAutostartEntry();
    ASSERT_TRUE(autostart.Current().has_value());
    // Started at the next log-in with the program folder it was written from.
    EXPECT_EQ(autostart.Current()->environment,
              (platform::StartEnvironment{{"RECOLINO_HOME", environment.Dir().Path()}}));
}

TEST_F(RecorderAssemblyTest, AutomaticAutostartFollowsTheReactivationTaskOfTheRealSteps) {
    const struct {
        double hoursAhead;
        bool entryWanted;
    } cases[] = {{2, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursAhead);
        WriteSettings("[DVR_SETUP]\r\nAutoStart=2\r\n");
        std::remove(environment.Dir().File("joblist.lst").c_str());
        tasks.tasks.clear();
        Assemble();
        EXPECT_FALSE(autostart.IsPresent());  // no jobs yet

        AddJob("rs", kNow + c.hoursAhead / 24);

        EXPECT_TRUE(tasks.Exists("LINO_Reaktivierung"));
        EXPECT_EQ(autostart.IsPresent(), c.entryWanted);
        assembly.reset();
    }
}

TEST_F(RecorderAssemblyTest, ARebootRefreshesTheAutostartEntryFromTheTakenRecordersJobs) {
    WriteSettings("[DVR_SETUP]\r\nAutoStart=2\r\n");
    Assemble();
    const std::unique_ptr<TDVR> recorder = assembly->TakeRecorder();
    recorder->JobList().AddJob(1, "s", "Film", kNow + 1 + 1.0 / 24, kNow + 1);
    autostart.Delete();

    assembly->Power().PerformPowerAction(kPowerReboot, true);

    EXPECT_TRUE(autostart.IsPresent());
}

TEST_F(RecorderAssemblyTest, CommandKindRecordsTheChannelsAddressInTheCatalogueFolder) {
    WriteSettings(
        "[DVR_SETUP]\r\nCaptureKind=Command\r\nCaptureCommand=/usr/bin/rec -i $StreamAddress "
        "$CaptureFileName\r\nUseTunerSoftware=0\r\nScrollLockBlinking=0\r\n"
        "[Channels]\r\n1=Testbild\r\n[ChannelAddresses]\r\n1=http://127.0.0.1/live.ts\r\n");
    platform::FakeProgram commandLine;
    commandLine.showsWindow = false;
    desktop.SetProgram("/usr/bin/rec", commandLine);
    const std::string folder = environment.Dir().File("Aufnahmen");
    Assemble({[] { return false; }, [folder] { return std::vector<std::string>{folder}; }});
    AddJob("q", kNow);

    timer.Fire();

    ASSERT_EQ(assembly->Recorder().State(), DVR_ST_Recording);
    const platform::SpawnRequest& request = desktop.LastSpawned().request;
    EXPECT_EQ(request.program, "/usr/bin/rec");
    ASSERT_EQ(request.arguments.size(), 3u);
    EXPECT_EQ(request.arguments[1], "http://127.0.0.1/live.ts");
    EXPECT_EQ(request.workingDirectory, folder);
}

TEST_F(RecorderAssemblyTest, TheRecorderGoesBeforeTheStepsItWritesThrough) {
    Assemble();
    AddJob("", kNow + 1);
    systemInfo.biosName = "Award 6.00PG";
    assembly.reset();  // still holding the recorder: TDVR.Destroy asks the BIOS name
    EXPECT_FALSE(timer.IsActive());
    EXPECT_NE(test::ReadBytes(environment.Dir().File("joblist.lst")).find("Film"),
              std::string::npos);
    EXPECT_NE(test::ReadBytes(environment.Dir().File("lino.ini")).find("Award 6.00PG"),
              std::string::npos);
}

TEST_F(RecorderAssemblyTest, AWakeTestFoundAtStartIsFinishedAndTheRecordingsWakeUpIsSetAgain) {
    platform::FakeBootClock boot;
    boot.seconds = 50;
    bootClock = &boot;
    ASSERT_TRUE(ForceDirectories(ResolvePath("data")));
    Assemble();
    AddJob("r1", kNow + 1);
    ASSERT_TRUE(tasks.Exists("LINO_Reaktivierung"));
    // A wake test with the RTC alarm was set for a minute ago, then the machine was shut down.
    TWakeRecord record(ResolvePath("data/WakeUp.txt"));
    record.Set({WakeMechanism::RtcAlarm, "", ToUnixSeconds(kNow) - 60, 0, ""});
    tasks.tasks["LINO_Weckprobe"] = platform::WakeTask{"LINO_Weckprobe", kNow, "", ""};

    platform::FakeSleepSignal sleep;
    assembly->CheckWakeUps(sleep);

    ASSERT_EQ(assembly->WakeLog().Entries().size(), 1u);
    EXPECT_TRUE(assembly->WakeLog().Entries()[0].planned.IsTest());
    EXPECT_EQ(assembly->WakeLog().Entries()[0].Deviation(), 10);
    EXPECT_FALSE(tasks.Exists("LINO_Weckprobe"));
    const std::vector<PlannedWakeUp> planned = record.Entries();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].jobName, "Film");
    EXPECT_TRUE(tasks.Exists("LINO_Reaktivierung"));
}

}  // namespace
}  // namespace recolino
