#include "power/wake_up.h"

#include <gtest/gtest.h>

#include "core/dvr_job_list.h"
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

}  // namespace
}  // namespace recolino
