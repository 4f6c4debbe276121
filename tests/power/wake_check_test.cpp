#include "power/wake_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/fake/fake_boot_clock.h"
#include "power/power_test_environment.h"

namespace recolino {
namespace {

constexpr const char* kProfile = "Award Modular BIOS v4.51PG";

class WakeCheckTest : public ::testing::Test {
  protected:
    /// A BIOS alarm for a job at moment + 3 minutes, as the wake-up set-up records it.
    void Plan(TDateTime wakeAt, WakeMechanism mechanism = WakeMechanism::BiosAlarm,
              const std::string& detail = kProfile) {
        record.Set({mechanism, detail, ToUnixSeconds(wakeAt),
                    ToUnixSeconds(wakeAt + 3 * kOneMinute), "Tatort"});
    }
    /// The program starts at `now`; the machine came up `secondsUp` before.
    void StartAt(TDateTime now, std::int64_t secondsUp) {
        env.clock.Set(now);
        boot.seconds = secondsUp;
        check.CheckAtStart();
    }
    std::string LastLine() const { return env.LogTexts().empty() ? "" : env.LogTexts().back(); }

    test::PowerTestEnvironment env;
    platform::FakeBootClock boot;
    TWakeRecord record{env.dir.File("WakeUp.txt")};
    TWakeLog log{env.dir.File("WakeLog.txt")};
    TWakeCheck check{env.clock, boot, record, log};
    const TDateTime six = EncodeDateTime(2026, 5, 4, 6, 0);
};

TEST_F(WakeCheckTest, StartComparesTheBootMomentWithThePlannedWakeUp) {
    struct Case {
        const char* name;
        TDateTime cameUp;
        TDateTime programStart;
        std::optional<WakeOutcome> outcome;  ///< none: nothing judged
        bool stillPlanned;
        const char* line;
    };
    const TDateTime s = kOneSecond;
    const Case cases[] = {
        {"early", six - 30 * s, six + 60 * s, WakeOutcome::OnTime, false,
         "Wecken hat funktioniert (BIOS-Alarm (Award Modular BIOS v4.51PG)): geplant "
         "04.05.2026 06:00:00, 30 s zu früh."},
        {"a little after", six + 120 * s, six + 300 * s, WakeOutcome::OnTime, false,
         "Wecken hat funktioniert (BIOS-Alarm (Award Modular BIOS v4.51PG)): geplant "
         "04.05.2026 06:00:00, 120 s später."},
        {"late", six + 600 * s, six + 700 * s, WakeOutcome::Late, false,
         "Wecken zu spät (BIOS-Alarm (Award Modular BIOS v4.51PG)): geplant 04.05.2026 "
         "06:00:00, 600 s zu spät."},
        {"switched on by hand", six + 2 * kOneHour, six + 2 * kOneHour + 60 * s,
         WakeOutcome::NotWoken, false,
         "System wurde nicht geweckt (BIOS-Alarm (Award Modular BIOS v4.51PG)): geplant "
         "04.05.2026 06:00:00, gestartet 04.05.2026 08:00:00."},
        {"up before it was due", six - 2 * kOneHour, six - 2 * kOneHour + 60 * s, std::nullopt,
         true, "System gestartet (04.05.2026 04:00:00), kein Wecken fällig."},
        {"was running at the moment", six - 2 * kOneHour, six + kOneHour, std::nullopt, false,
         "System gestartet (04.05.2026 04:00:00), kein Wecken fällig."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(env.dir.File("WakeLog.txt").c_str());
        Plan(six);
        StartAt(c.programStart, WholeSecondsOf(c.programStart) - WholeSecondsOf(c.cameUp));

        EXPECT_EQ(LastLine(), c.line);
        const std::vector<WakeResult> results = log.Entries();
        ASSERT_EQ(results.size(), c.outcome ? 1u : 0u);
        if (c.outcome) {
            EXPECT_EQ(results[0].outcome, *c.outcome);
            EXPECT_EQ(results[0].cameUp, ToUnixSeconds(c.cameUp));
            EXPECT_EQ(results[0].planned.jobName, "Tatort");
        }
        EXPECT_EQ(record.Entries().size(), c.stillPlanned ? 1u : 0u);
        record.Replace({});
    }
}

TEST_F(WakeCheckTest, ResumeIsCheckedAgainstTheMomentOfTheResume) {
    Plan(six);
    Plan(six + kOneHour, WakeMechanism::RtcAlarm, "");
    env.clock.Set(six - 7 * kOneHour);
    check.NoteSleep();
    env.clock.Set(six + 40 * kOneSecond);
    check.CheckAtResume();

    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Deviation(), 40);
    EXPECT_EQ(log.Entries()[0].planned.mechanism, WakeMechanism::BiosAlarm);
    ASSERT_EQ(record.Entries().size(), 1u);  // the later one is still to come
    EXPECT_EQ(record.Entries()[0].mechanism, WakeMechanism::RtcAlarm);
}

TEST_F(WakeCheckTest, ResumeWithoutAWakeUpDueJudgesNothing) {
    Plan(six - kOneHour);  // passed while the machine still ran
    Plan(six + 10 * kOneHour, WakeMechanism::RtcAlarm, "");
    env.clock.Set(six);
    check.NoteSleep();
    env.clock.Set(six + kOneHour);
    check.CheckAtResume();

    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(LastLine(), "System gestartet (04.05.2026 07:00:00), kein Wecken fällig.");
    ASSERT_EQ(record.Entries().size(), 1u);
    EXPECT_EQ(record.Entries()[0].mechanism, WakeMechanism::RtcAlarm);
}

/// Summer time begins while the machine is off: set at 01:58 winter time, up at 00:58 UTC,
/// the program starts at 03:05 summer time. Counting in local time would make it an hour late.
TEST_F(WakeCheckTest, AChangeToSummerTimeBetweenSettingAndWakingIsNoDelay) {
    const char* oldZone = std::getenv("TZ");
    const std::string kept = oldZone ? oldZone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    env.clock.Set(EncodeDateTime(2026, 3, 28, 22, 0));
    Plan(EncodeDateTime(2026, 3, 29, 1, 58));
    StartAt(EncodeDateTime(2026, 3, 29, 3, 5), 7 * 60);

    const std::vector<WakeResult> results = log.Entries();
    if (oldZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, WakeOutcome::OnTime);
    EXPECT_EQ(results[0].Deviation(), 0);
}

TEST_F(WakeCheckTest, TwoFailuresInARowWarnAtStartNamingTheMechanism) {
    Plan(six);
    StartAt(six + 3 * kOneHour, 60);
    check.WarnRepeatedFailures();
    const std::size_t errorsAfterOne = env.Errors().size();
    EXPECT_EQ(errorsAfterOne, 1u);  // only the result line

    Plan(six + kOneDay);
    StartAt(six + kOneDay + 3 * kOneHour, 60);
    check.WarnRepeatedFailures();

    const std::vector<std::string> errors = env.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("Wecken ist zweimal nacheinander fehlgeschlagen (BIOS-Alarm "
                             "(Award Modular BIOS v4.51PG))."),
              std::string::npos)
        << errors[2];
    EXPECT_NE(errors[2].find("anderes CMOS-Profil"), std::string::npos) << errors[2];
}

TEST_F(WakeCheckTest, TheJobOfAWakeUpThatFailedIsKnown) {
    Plan(six);
    StartAt(six + 3 * kOneHour, 60);
    const std::int64_t jobStart = ToUnixSeconds(six + 3 * kOneMinute);
    EXPECT_TRUE(check.DidNotWakeFor("Tatort", jobStart));
    EXPECT_FALSE(check.DidNotWakeFor("Tatort", jobStart + 86400));
    EXPECT_FALSE(check.DidNotWakeFor("Polizeiruf", jobStart));
}

TEST_F(WakeCheckTest, AnUnknownTimeSinceBootChecksNothing) {
    Plan(six);
    StartAt(six + kOneHour, -1);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(record.Entries().size(), 1u);
}

}  // namespace
}  // namespace recolino
