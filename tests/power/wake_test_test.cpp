#include "power/wake_test.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_boot_clock.h"
#include "platform/fake/fake_cmos_ports.h"
#include "platform/fake/fake_power_api.h"
#include "platform/fake/fake_wake_task_api.h"
#include "power/power_test_environment.h"
#include "power/wake_check.h"

namespace recolino {
namespace {

constexpr const char* kProfile = "Award Modular BIOS v4.51PG";
constexpr const char* kTestTask = "LINO_Weckprobe";

class WakeTestTest : public ::testing::Test {
  protected:
    WakeTestTest() {
        EXPECT_TRUE(ParseCmosProfile("85,86,87,88,125,126", profiles.Selected));
        profiles.SelectedName = kProfile;
        ports.driverInstalled = true;
    }

    test::PowerTestEnvironment env;  // 3 May 2026, 12:00
    platform::FakeCmosPorts ports;
    TCmosAccess access{ports, env.clock};
    TCmosProfiles profiles;
    TBiosAlarm biosAlarm{access, profiles, env.clock};
    platform::FakeWakeTaskApi tasks;
    platform::FakePowerApi power;
    TWakeRecord record{env.dir.File("WakeUp.txt")};
    TWakeLog log{env.dir.File("WakeLog.txt")};
    platform::FakeBootClock boot;
    TWakeCheck check{env.clock, boot, record, log};
    TWakeTest wakeTest{{env.clock, access, biosAlarm, tasks, power, record, kTestTask}};
    const TDateTime wakeAt = EncodeDateTime(2026, 5, 3, 12, 3);
};

TEST_F(WakeTestTest, SaysWhatAMechanismLacks) {
    struct Case {
        bool helper;
        bool profile;
        const char* bios;
        const char* rtc;
    };
    const Case cases[] = {
        {false, true, "Kein CMOS-Zugriff: der Helfer ist nicht installiert.",
         "Der Helfer für den RTC-Alarm ist nicht installiert."},
        {true, false, "Kein CMOS-Profil gewählt.", ""},
        {true, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.helper ? "helper " : "") + (c.profile ? "profile" : ""));
        ports.driverInstalled = c.helper;
        profiles.SelectedName = c.profile ? kProfile : "";
        EXPECT_EQ(wakeTest.Missing(WakeMechanism::BiosAlarm), c.bios);
        EXPECT_EQ(wakeTest.Missing(WakeMechanism::RtcAlarm), c.rtc);
    }
}

TEST_F(WakeTestTest, SetsTheMechanismAsksAndThenSleepsOrShutsDown) {
    env.dialogs.Answer(platform::mrOk);
    ASSERT_TRUE(wakeTest.Run(WakeMechanism::BiosAlarm, WakeTestAction::Suspend));
    EXPECT_DOUBLE_EQ(biosAlarm.ReadBiosAlarm(), wakeAt);
    EXPECT_EQ(power.requests, std::vector{platform::PowerRequest::Suspend});
    EXPECT_EQ(env.dialogs.Requests().back().text,
              "Weckprobe mit BIOS-Alarm (Award Modular BIOS v4.51PG): das System wird jetzt in "
              "den Suspend-Modus versetzt und soll um 03.05.2026 12:03:00 geweckt werden.");

    env.clock.Set(EncodeDateTime(2026, 5, 3, 12, 0));  // the CMOS access waited a little
    env.dialogs.Answer(platform::mrOk);
    ASSERT_TRUE(wakeTest.Run(WakeMechanism::RtcAlarm, WakeTestAction::PowerOff));
    ASSERT_TRUE(tasks.Exists(kTestTask));
    EXPECT_DOUBLE_EQ(tasks.tasks[kTestTask].WakeUp, wakeAt);
    EXPECT_EQ(power.requests.back(), platform::PowerRequest::PowerOff);

    const std::vector<PlannedWakeUp> planned = record.Entries();
    ASSERT_EQ(planned.size(), 2u);
    for (const PlannedWakeUp& p : planned) {
        EXPECT_TRUE(p.IsTest());
        EXPECT_EQ(p.wakeAt, ToUnixSeconds(wakeAt));
    }
}

TEST_F(WakeTestTest, DeclinedOrLackingItSetsNothing) {
    env.dialogs.Answer(platform::mrCancel);
    EXPECT_FALSE(wakeTest.Run(WakeMechanism::RtcAlarm, WakeTestAction::Suspend));
    profiles.SelectedName = "";
    EXPECT_FALSE(wakeTest.Run(WakeMechanism::BiosAlarm, WakeTestAction::Suspend));
    EXPECT_EQ(env.dialogs.Requests().back().text, "Kein CMOS-Profil gewählt.");

    EXPECT_TRUE(power.requests.empty());
    EXPECT_TRUE(tasks.tasks.empty());
    EXPECT_TRUE(record.Entries().empty());
}

TEST_F(WakeTestTest, OnReturnTheResultIsReportedAndTheTestTaskGoes) {
    env.dialogs.Answer(platform::mrOk);
    ASSERT_TRUE(wakeTest.Run(WakeMechanism::RtcAlarm, WakeTestAction::Suspend));
    check.NoteSleep();
    env.clock.Set(wakeAt + 20 * kOneSecond);
    const std::vector<WakeResult> results = check.CheckAtResume();
    ASSERT_EQ(results.size(), 1u);
    wakeTest.Report(results[0]);

    EXPECT_EQ(env.dialogs.Requests().back().text,
              "Weckprobe (RTC-Alarm mit Reaktivierungs-Timer): pünktlich, 20 s später, "
              "hochgefahren 03.05.2026 12:03:20.");
    EXPECT_FALSE(tasks.Exists(kTestTask));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Entries()[0].planned.IsTest());
}

}  // namespace
}  // namespace recolino
