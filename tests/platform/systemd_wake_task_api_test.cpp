#include "platform/linux/systemd_wake_task_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "platform/fake/fake_command_runner.h"
#include "platform/linux/posix_command_runner.h"
#include "power/power_test_environment.h"
#include "shell/paths.h"

namespace recolino::platform {
namespace {

constexpr const char* kHelper = "/opt/test/recolino-helper";
constexpr std::int64_t kWakeUpUtc = 1777831740;  // 3 May 2026 20:09:00 in Berlin

/// The wake-up moments below are Berlin time.
class BerlinTime {
  public:
    BerlinTime() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
};

class SystemdWakeTaskApiTest : public ::testing::Test {
  protected:
    SystemdWakeTaskApiTest() {
        ForceDirectories(sysfs + "/class/rtc/rtc0");
        test::WriteBytes(sysfs + "/class/rtc/rtc0/wakealarm", "");
        test::WriteBytes(adjtime, "0.0 0 0.0\n0\nUTC\n");
    }

    WakeTask Task(const std::string& name = "LINO_Reaktivierung") const {
        return {name, EncodeDateTime(2026, 5, 3, 20, 9, 30), " -reactivation -restart",
                "Systemreaktivierung für Aufnahme"};
    }
    std::string Unit(const std::string& file) const { return test::ReadBytes(units + "/" + file); }

    BerlinTime berlin;
    test::PowerTestEnvironment env;
    std::string units = env.dir.File("config/systemd/user");
    std::string sysfs = env.dir.File("sys");
    std::string adjtime = env.dir.File("adjtime");
    FakeCommandRunner runner;
    bool helperInstalled = true;
    HelperClient helper{runner, kHelper, [this](const std::string&) { return helperInstalled; }};
    RtcWakeAlarm rtc{helper, sysfs, adjtime};
    SystemdWakeTaskApi tasks{{units,
                              "/opt/Rec 100% $x/recolino",
                              {{"RECOLINO_HOME", "/home/u/rec"}, {"DISPLAY", ":0"}},
                              "Europe/Berlin"},
                             runner,
                             rtc};
};

TEST_F(SystemdWakeTaskApiTest, ReactivationWritesTimerAndServiceAndArmsTheRtc) {
    ASSERT_TRUE(tasks.Create(Task()));

    EXPECT_EQ(Unit("LINO_Reaktivierung.timer"),
              std::string(kUnitMarker) +
                  "\n[Unit]\nDescription=Systemreaktivierung für Aufnahme\n\n"
                  "[Timer]\nOnCalendar=2026-05-03 20:09:00 Europe/Berlin\nAccuracySec=1s\n"
                  "Persistent=false\nUnit=LINO_Reaktivierung.service\n\n"
                  "[Install]\nWantedBy=timers.target\n");
    EXPECT_EQ(Unit("LINO_Reaktivierung.service"),
              std::string(kUnitMarker) +
                  "\n[Unit]\nDescription=Systemreaktivierung für Aufnahme\n\n"
                  "[Service]\nType=oneshot\n"
                  "ExecStart=\"systemd-run\" \"--user\" \"--collect\" \"--quiet\" "
                  "\"--no-block\" \"--working-directory=/opt/Rec 100%% $$x\" "
                  "\"--setenv=RECOLINO_HOME=/home/u/rec\" \"--setenv=DISPLAY=:0\" "
                  "\"/opt/Rec 100%% $$x/recolino\" \"-reactivation\" \"-restart\"\n");
    EXPECT_EQ(runner.CommandLines(),
              (std::vector<std::string>{
                  "systemctl --user daemon-reload",
                  "systemctl --user enable --now LINO_Reaktivierung.timer",
                  "/opt/test/recolino-helper rtc-wake " + std::to_string(kWakeUpUtc)}));
    EXPECT_TRUE(tasks.Exists("LINO_Reaktivierung"));
}

TEST_F(SystemdWakeTaskApiTest, RtcInLocalTimeGetsTheLocalSeconds) {
    test::WriteBytes(adjtime, "0.0 0 0.0\n0\nLOCAL\n");
    ASSERT_TRUE(tasks.Create(Task()));
    EXPECT_EQ(runner.CommandLines().back(),
              "/opt/test/recolino-helper rtc-wake " + std::to_string(kWakeUpUtc + 7200));
}

TEST_F(SystemdWakeTaskApiTest, DeleteStopsTheTimerRemovesTheUnitsAndClearsTheRtc) {
    ASSERT_TRUE(tasks.Create(Task()));
    runner.calls.clear();

    EXPECT_TRUE(tasks.Delete("LINO_Reaktivierung"));

    EXPECT_FALSE(tasks.Exists("LINO_Reaktivierung"));
    EXPECT_FALSE(FileExists(units + "/LINO_Reaktivierung.timer"));
    EXPECT_FALSE(FileExists(units + "/LINO_Reaktivierung.service"));
    EXPECT_EQ(runner.CommandLines(),
              (std::vector<std::string>{"systemctl --user disable --now LINO_Reaktivierung.timer",
                                        "systemctl --user daemon-reload",
                                        "/opt/test/recolino-helper rtc-wake clear"}));
}

TEST_F(SystemdWakeTaskApiTest, CreatingAgainReplacesTheRunningTimer) {
    ASSERT_TRUE(tasks.Create(Task()));
    runner.calls.clear();
    WakeTask later = Task();
    later.WakeUp += kOneDay;

    ASSERT_TRUE(tasks.Create(later));

    EXPECT_NE(Unit("LINO_Reaktivierung.timer").find("OnCalendar=2026-05-04 20:09:00"),
              std::string::npos);
    const std::vector<std::string> commands = runner.CommandLines();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0], "systemctl --user disable --now LINO_Reaktivierung.timer");
    EXPECT_EQ(commands[4], "systemctl --user enable --now LINO_Reaktivierung.timer");
}

TEST_F(SystemdWakeTaskApiTest, UnitsNotWrittenByTheProgramAreLeftAlone) {
    ForceDirectories(units);
    test::WriteBytes(units + "/pipewire.service", "[Service]\nExecStart=/usr/bin/pipewire\n");
    test::WriteBytes(units + "/pipewire.timer", "[Timer]\nOnCalendar=daily\n");

    EXPECT_FALSE(tasks.Exists("pipewire"));
    EXPECT_FALSE(tasks.Create(Task("pipewire")));
    EXPECT_TRUE(tasks.Delete("pipewire"));

    EXPECT_EQ(Unit("pipewire.service"), "[Service]\nExecStart=/usr/bin/pipewire\n");
    EXPECT_EQ(Unit("pipewire.timer"), "[Timer]\nOnCalendar=daily\n");
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_EQ(env.Errors().size(), 1u);
}

TEST_F(SystemdWakeTaskApiTest, TaskNamesCannotLeaveTheUnitFolder) {
    struct Case {
        std::string name;
        std::optional<std::string> unit;
    };
    const Case cases[] = {
        {"LINO_Reaktivierung", "LINO_Reaktivierung"},
        {"Aufnahme wecken", "Aufnahme\\x20wecken"},
        {"../../.bashrc", "\\x2e.\\x2f..\\x2f.bashrc"},
        {"Bäume", "B\\xc3\\xa4ume"},
        {"", std::nullopt},
        {std::string(241, 'a'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitNameOf(c.name), c.unit);
    }

    ASSERT_TRUE(tasks.Create(Task("../../escape")));
    EXPECT_EQ(ListFiles(units).size(), 2u);
    EXPECT_FALSE(FileExists(env.dir.File("config/escape.timer")));
    EXPECT_TRUE(tasks.Exists("../../escape"));
}

TEST_F(SystemdWakeTaskApiTest, NextRunTimeComesFromTheUserManager) {
    EXPECT_EQ(tasks.NextRunTime("LINO_Reaktivierung"), 0.0);  // no task: nobody is asked
    EXPECT_TRUE(runner.calls.empty());

    ASSERT_TRUE(tasks.Create(Task()));
    std::string answer = "@1777831740\n";
    runner.respond = [&](const std::vector<std::string>&) { return CommandResult{0, answer, ""}; };
    EXPECT_DOUBLE_EQ(tasks.NextRunTime("LINO_Reaktivierung"), EncodeDateTime(2026, 5, 3, 20, 9));
    EXPECT_EQ(runner.CommandLines().back(),
              "systemctl --user show -P NextElapseUSecRealtime --timestamp=unix "
              "LINO_Reaktivierung.timer");
    answer = "\n";  // elapsed: no further run
    EXPECT_EQ(tasks.NextRunTime("LINO_Reaktivierung"), 0.0);
}

TEST_F(SystemdWakeTaskApiTest, MissingPrivilegesAreLoggedOnceAndTheRestGoesOn) {
    helperInstalled = false;
    std::remove((sysfs + "/class/rtc/rtc0/wakealarm").c_str());
    runner.respond = [](const std::vector<std::string>& args) {
        return args[2] == "is-system-running" ? CommandResult{1, "offline\n", ""}
                                              : CommandResult{1, "", "Failed to connect to bus"};
    };

    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(tasks.StartSchedulingService(), 0);
        EXPECT_TRUE(tasks.Create(Task()));
    }

    EXPECT_TRUE(tasks.Exists("LINO_Reaktivierung"));
    const std::vector<std::string> errors = env.Errors();
    ASSERT_EQ(errors.size(), 2u);  // the user manager, the RTC
    EXPECT_NE(errors[0].find("systemd manager does not answer (offline)"), std::string::npos);
    EXPECT_NE(errors[1].find("no RTC wake alarm"), std::string::npos);
}

TEST_F(SystemdWakeTaskApiTest, RunningUserManagerNeedsNoStart) {
    runner.respond = [](const std::vector<std::string>&) {
        return CommandResult{1, "degraded\n", ""};
    };
    EXPECT_EQ(tasks.StartSchedulingService(), 0);
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(SystemdWakeTaskApiTest, WrittenUnitsPassSystemdsOwnCheck) {
    PosixCommandRunner real;
    if (!real.Run({"systemd-analyze", "--version"}).Succeeded()) {
        GTEST_SKIP() << "systemd-analyze is not installed";
    }
    // A program folder with a blank, "%" and "$", which the unit must quote.
    const std::string folder = env.dir.File("Rec 100% $HOME");
    ForceDirectories(folder);
    test::WriteBytes(folder + "/recolino", "#!/bin/sh\n");
    chmod((folder + "/recolino").c_str(), 0755);
    SystemdWakeTaskApi realTasks{
        {units, folder + "/recolino", {{"RECOLINO_HOME", folder}}, ""}, runner, rtc};
    ASSERT_TRUE(realTasks.Create(Task()));

    const CommandResult verify =
        real.Run({"systemd-analyze", "verify", "--man=no", units + "/LINO_Reaktivierung.timer",
                  units + "/LINO_Reaktivierung.service"});
    EXPECT_TRUE(verify.Succeeded()) << verify.Output << verify.Errors;
}

TEST(LocalTimeZoneNameTest, FirstNameOfTheZoneDatabaseWins) {
    test::TempDir etc;
    test::WriteBytes(etc.File("timezone"), "Europe/Vienna\n");
    EXPECT_EQ(LocalTimeZoneName(":Europe/Berlin", etc.Path()), "Europe/Berlin");
    EXPECT_EQ(LocalTimeZoneName("/usr/share/zoneinfo/Asia/Tokyo", etc.Path()), "Asia/Tokyo");
    EXPECT_EQ(LocalTimeZoneName("CET-1CEST,M3.5.0,M10.5.0/3", etc.Path()), "Europe/Vienna");
    EXPECT_EQ(LocalTimeZoneName(nullptr, etc.Path()), "Europe/Vienna");
    EXPECT_EQ(LocalTimeZoneName("../../etc/passwd", etc.File("none")), "");
}

}  // namespace
}  // namespace recolino::platform
