#include "power/wake_up.h"

#include <gtest/gtest.h>

#include "core/dvr_job_list.h"
#include "platform/fake/fake_boot_clock.h"
#include "platform/fake/fake_cmos_ports.h"
#include "platform/fake/fake_wake_task_api.h"
#include "power/power_test_environment.h"
#include "shell/strings.h"
#include "support/fake_recorder_steps.h"

namespace recolino {
namespace {

constexpr const char* kTask = "LINO_Reaktivierung";

class WakeUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Built-in binary profile plus an enable byte, so a cleared alarm can be seen.
        ASSERT_TRUE(ParseCmosProfile("85,86,87,88,125,126,0,0,90,32", profiles.Selected));
        profiles.SelectedName = "Award Modular BIOS v4.51PG";
    }

    void AddJob(const char* flags, TDateTime start) {
        ASSERT_GE(jobs.AddJob(1, flags, "Tatort", start + kOneHour, start), 0);
    }
    /// Day and time the CMOS alarm holds, "" when it is switched off.
    std::string BiosAlarm() const {
        if ((ports.bytes[90] & 32) == 0) {
            return "";
        }
        return Format("%d. %02d:%02d:%02d", ports.bytes[85], ports.bytes[86], ports.bytes[87],
                      ports.bytes[88]);
    }

    test::PowerTestEnvironment env;
    RecorderSettings settings;
    platform::FakeCmosPorts ports;
    TCmosAccess access{ports, env.clock};
    TCmosProfiles profiles;
    TBiosAlarm biosAlarm{access, profiles, env.clock};
    platform::FakeWakeTaskApi tasks;
    test::StepCalls calls;
    test::FakeAutostartSteps autostart{calls};
    TDvrJobList jobs{nullptr, true, ""};
    TWakeUp wakeUp{settings, biosAlarm, tasks, autostart};
};

/// The same with the wake-ups remembered and checked.
class TrackedWakeUpTest : public WakeUpTest {
  protected:
    std::vector<WakeMechanism> Recorded() const {
        std::vector<WakeMechanism> mechanisms;
        for (const PlannedWakeUp& planned : record.Entries())
            mechanisms.push_back(planned.mechanism);
        return mechanisms;
    }

    TWakeRecord record{env.dir.File("WakeUp.txt")};
    TWakeLog log{env.dir.File("WakeLog.txt")};
    platform::FakeBootClock boot;
    TWakeCheck check{env.clock, boot, record, log};
    TWakeUp tracked{settings, biosAlarm, tasks, autostart, {&record, &check}};
};

TEST_F(WakeUpTest, FirstJobsWithCAndRGetTheAlarmAndTheTask) {
    struct Case {
        const char* flags;
        int sleepType;
        const char* biosAlarm;
        TDateTime taskAt;  ///< 0: no task
        const char* parameters;
    };
    const TDateTime may3 = EncodeDate(2026, 5, 3);
    const Case cases[] = {
        {"c1", 0, "3. 20:12:00", 0, ""},
        {"rb1", 0, "", may3 + EncodeTime(20, 9, 0), " -reactivation -restart"},
        {"rba1", 0, "", may3 + EncodeTime(20, 9, 0), " -reactivation -restart_SecOS"},
        {"ra1", 1, "", may3 + EncodeTime(20, 12, 0), " -reactivation"},
        {"crb1", 1, "3. 20:12:00", may3 + EncodeTime(20, 12, 0), " -reactivation -restart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        jobs.Clear();
        settings.SleepType = c.sleepType;
        AddJob(c.flags, may3 + EncodeTime(20, 15, 0));
        AddJob(c.flags, may3 + EncodeTime(22, 15, 0));  // later jobs never win

        wakeUp.SetUpNextWakeUp(jobs);

        EXPECT_EQ(BiosAlarm(), c.biosAlarm);
        ASSERT_EQ(tasks.Exists(kTask), c.taskAt != 0);
        if (c.taskAt != 0) {
            EXPECT_DOUBLE_EQ(tasks.tasks[kTask].WakeUp, c.taskAt);
            EXPECT_EQ(tasks.tasks[kTask].Parameters, c.parameters);
            EXPECT_EQ(tasks.tasks[kTask].Comment, "Systemreaktivierung für Aufnahme");
        }
    }
}

TEST_F(WakeUpTest, TaskCreationIsLogged) {
    AddJob("rb1", EncodeDateTime(2026, 5, 3, 20, 15));
    wakeUp.SetUpNextWakeUp(jobs);

    EXPECT_TRUE(
        env.Logged("Reaktivierungs-Task generiert für 03.05.2026 20:09:00 "
                   "mit den Parametern:  -reactivation -restart"));
    EXPECT_EQ(tasks.serviceStarts, 1);
}

TEST_F(WakeUpTest, FailedTaskCreationIsNotLoggedAsCreated) {
    tasks.createSucceeds = false;
    AddJob("r1", EncodeDateTime(2026, 5, 3, 20, 15));
    wakeUp.SetUpNextWakeUp(jobs);

    for (const std::string& line : env.LogTexts()) {
        EXPECT_EQ(line.find("Reaktivierungs-Task generiert"), std::string::npos) << line;
    }
}

TEST_F(WakeUpTest, WithoutRJobsNoTaskRemainsAndWithoutCJobsTheAlarmIsOff) {
    AddJob("crb1", EncodeDateTime(2026, 5, 3, 20, 15));
    wakeUp.SetUpNextWakeUp(jobs);
    ASSERT_TRUE(tasks.Exists(kTask));
    ASSERT_NE(BiosAlarm(), "");

    jobs.Clear();
    AddJob("s1", EncodeDateTime(2026, 5, 3, 20, 15));
    calls.calls.clear();
    wakeUp.SetUpNextWakeUp(jobs);

    EXPECT_FALSE(tasks.Exists(kTask));
    EXPECT_EQ(BiosAlarm(), "");
    EXPECT_TRUE(calls.Has("UpdateAutostartEntry"));
}

TEST_F(WakeUpTest, TaskFollowsTheConfiguredName) {
    settings.ReactivationTaskName = "Aufnahme wecken";
    AddJob("r1", EncodeDateTime(2026, 5, 3, 20, 15));
    wakeUp.SetUpNextWakeUp(jobs);

    EXPECT_TRUE(wakeUp.TaskExists());
    EXPECT_TRUE(tasks.Exists("Aufnahme wecken"));
    EXPECT_DOUBLE_EQ(wakeUp.GetTaskNextRunTime(), EncodeDateTime(2026, 5, 3, 20, 9));
    wakeUp.DeleteTask();
    EXPECT_FALSE(tasks.Exists("Aufnahme wecken"));
    EXPECT_DOUBLE_EQ(wakeUp.GetTaskNextRunTime(), 0);
}

TEST_F(TrackedWakeUpTest, WhatIsSetIsRememberedAndWhatIsClearedForgotten) {
    using M = WakeMechanism;
    struct Case {
        const char* flags;
        bool profile;
        bool taskStored;
        std::vector<WakeMechanism> recorded;
    };
    const Case cases[] = {
        {"cr1", true, true, {M::BiosAlarm, M::RtcAlarm}},
        {"c1", true, true, {M::BiosAlarm}},
        {"c1", false, true, {}},  // no profile: the alarm is not written
        {"r1", true, true, {M::RtcAlarm}},
        {"r1", true, false, {}},
        {"1", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + (c.profile ? " profile" : "") +
                     (c.taskStored ? " stored" : ""));
        // Something set before, so that forgetting shows.
        record.Set({M::BiosAlarm, "alt", 1, 2, "alt"});
        record.Set({M::RtcAlarm, "", 1, 2, "alt"});
        profiles.SelectedName = c.profile ? "Award Modular BIOS v4.51PG" : "";
        tasks.createSucceeds = c.taskStored;
        jobs.Clear();
        AddJob(c.flags, EncodeDateTime(2026, 5, 3, 20, 15));

        tracked.SetUpNextWakeUp(jobs);

        EXPECT_EQ(Recorded(), c.recorded);
        for (const PlannedWakeUp& planned : record.Entries()) {
            EXPECT_EQ(planned.jobName, "Tatort");
            EXPECT_EQ(planned.jobStart, ToUnixSeconds(EncodeDateTime(2026, 5, 3, 20, 15)));
            EXPECT_EQ(planned.detail,
                      planned.mechanism == M::BiosAlarm ? "Award Modular BIOS v4.51PG" : "");
        }
    }
}

TEST_F(TrackedWakeUpTest, AJobWhoseWakeUpFailedIsKnownAsNotWoken) {
    AddJob("c1", EncodeDateTime(2026, 5, 3, 20, 15));
    tracked.SetUpNextWakeUp(jobs);
    EXPECT_FALSE(tracked.MachineDidNotWakeFor(jobs.Job(0)));

    env.clock.Set(EncodeDateTime(2026, 5, 3, 22, 0));
    boot.seconds = 60;
    check.CheckAtStart();

    EXPECT_TRUE(tracked.MachineDidNotWakeFor(jobs.Job(0)));
    EXPECT_FALSE(wakeUp.MachineDidNotWakeFor(jobs.Job(0)));  // one that does not track
}

}  // namespace
}  // namespace recolino
