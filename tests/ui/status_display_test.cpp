#include "ui/status_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "support/settings_test_environment.h"

namespace recolino {
namespace {

const TDateTime kNow = EncodeDateTime(2026, 12, 14, 19, 0, 0);

class StatusDisplayTest : public ::testing::Test {
  protected:
    /// A list whose first job starts and stops the given seconds from now.
    void PlanJob(double startSeconds, double stopSeconds) {
        jobs.AddJob(1, "1", "Film", kNow + stopSeconds * kOneSecond,
                    kNow + startSeconds * kOneSecond);
    }

    test::SettingsTestEnvironment env;
    TDvrJobList jobs{nullptr, true, ""};
};

TEST_F(StatusDisplayTest, RemainingTimeInHoursAndMinutesMinutesOrSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {90, "1 Minuten"},
        {30, "30 Sekunden"},
        {59.4, "59 Sekunden"},
        {0, "0 Sekunden"},
        {2 * 3600 + 5 * 60, "2 Stunden, 5 Minuten"},  // a day fraction that is not exact
        {3600, "1 Stunden, 0 Minuten"},
        {3599, "59 Minuten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RemainingTimeText(c.seconds * kOneSecond), c.text);
    }
}

TEST_F(StatusDisplayTest, TimeDisplayByState) {
    PlanJob(90, 3000);
    EXPECT_EQ(TimeDisplayText(DVR_ST_Idle, jobs, kNow),
              "Zeit bis zur nächsten Aufnahme:   1 Minuten");
    EXPECT_EQ(TimeDisplayText(DVR_ST_Recording, jobs, kNow),
              "aktuelle Aufnahme läuft noch:   50 Minuten");
    EXPECT_EQ(TimeDisplayText(DVR_ST_UpdatingEpg, jobs, kNow),
              "EPG-Update läuft noch:   50 Minuten");
    EXPECT_EQ(TimeDisplayText(DVR_ST_Busy, jobs, kNow), std::nullopt) << "the panel stays";
    // The start has passed but the job has not begun: the prefix alone.
    EXPECT_EQ(TimeDisplayText(DVR_ST_Idle, jobs, kNow + 100 * kOneSecond),
              "Zeit bis zur nächsten Aufnahme:");
}

TEST_F(StatusDisplayTest, TimeDisplayWithoutJobs) {
    EXPECT_EQ(TimeDisplayText(DVR_ST_Idle, jobs, kNow), "keine Aufnahmen geplant");
}

TEST_F(StatusDisplayTest, TrayTipIsCutTo63Characters) {
    EXPECT_EQ(TrayToolTip("bereit"), "Recolino v3.01.188 bereit");
    // Umlauts count as one character each, and the cut never splits one.
    const std::string tip = TrayToolTip(std::string(40, 'x') + "ääääääääää");
    EXPECT_EQ(tip, "Recolino v3.01.188 " + std::string(40, 'x') + "ääää");
}

}  // namespace
}  // namespace recolino
