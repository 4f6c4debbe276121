#include "core/reschedule.h"

#include <gtest/gtest.h>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "shell/format_date_time.h"
#include "shell/format_settings.h"

namespace recolino {
namespace {

TDateTime At(int day, int hour, int minute) {
    return EncodeDateTime(2004, 4, day, hour, minute);  // 19.04.2004 is a Monday
}

std::string Show(TDateTime moment) {
    return FormatDateTime("ddd dd.mm.yyyy hh:nn", moment, FormatSettings::German());
}

TEST(RescheduleTest, RepeatingJobsMoveToTheirNextOccurrence) {
    struct Case {
        const char* what;
        const char* flags;
        TDateTime start;
        TDateTime now;
        TDateTime expected;
    };
    const Case cases[] = {
        {"weekly, ten days later", "2", At(20, 20, 15), At(30, 12, 0), At(27, 20, 15) + 7},
        {"weekly, missed three weeks", "r2", At(6, 20, 15), At(27, 21, 0), At(27, 20, 15) + 7},
        {"weekly, just after its run", "2", At(20, 20, 15), At(20, 21, 20), At(27, 20, 15)},
        {"workdays, Friday after the run", "3", At(23, 20, 0), At(23, 21, 5), At(26, 20, 0)},
        {"workdays, missed on Saturday", "3", At(23, 20, 0), At(24, 10, 0), At(26, 20, 0)},
        {"workdays, missed on Sunday", "3", At(23, 20, 0), At(25, 10, 0), At(26, 20, 0)},
        {"workdays, Monday after the run", "3", At(19, 20, 0), At(19, 21, 5), At(20, 20, 0)},
        {"daily, missed the evening before", "4", At(20, 20, 0), At(22, 10, 0), At(22, 20, 0)},
        {"daily, after the run", "4", At(20, 20, 0), At(20, 21, 0), At(21, 20, 0)},
        {"daily, runs over midnight", "4", At(20, 23, 30), At(21, 0, 40), At(21, 23, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDvrJob job;
        job.SetFlags(std::string(c.flags) + "d");
        job.SetStartTime(c.start);
        job.StopTime = c.start + kOneHour;
        ASSERT_TRUE(RescheduleJob(job, false, c.now));
        EXPECT_EQ(Show(job.StartTime()), Show(c.expected));
        EXPECT_NEAR(job.StopTime - job.StartTime(), kOneHour, kOneSecond / 1000);
        EXPECT_FALSE(job.HasFlag('d'));
    }
}

TEST(RescheduleTest, OnceJobsAndRunningJobsStayButLoseQuickFlag) {
    struct Case {
        const char* flags;
        bool force;
        TDateTime now;
    };
    const Case cases[] = {
        {"q1d", true, At(20, 22, 0)},    // once: the caller deletes it
        {"qd7", true, At(20, 22, 0)},    // unknown kind behaves as once
        {"q4d", false, At(20, 20, 30)},  // still running
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TDvrJob job;
        job.SetFlags(c.flags);
        job.SetStartTime(At(20, 20, 0));
        job.StopTime = At(20, 21, 0);
        bool invalidated = false;
        job.OnInvalidate = [&invalidated] { invalidated = true; };
        EXPECT_FALSE(RescheduleJob(job, c.force, c.now));
        EXPECT_EQ(job.StartTime(), At(20, 20, 0));
        EXPECT_EQ(job.StopTime, At(20, 21, 0));
        EXPECT_FALSE(job.HasFlag('q'));
        EXPECT_TRUE(job.HasFlag('d'));
        EXPECT_FALSE(invalidated);
        job.OnInvalidate = nullptr;
    }
}

TEST(RescheduleTest, ForcedMoveInvalidatesAndResortsTheList) {
    test::FakeJobListOwner owner;
    TDvrJobList list(&owner, true, "");
    list.AddJob(1, "4", "Daily", At(20, 21, 0), At(20, 20, 0));
    list.AddJob(1, "1", "Later", At(21, 11, 0), At(21, 10, 0));
    TDvrJob& daily = list.Job(0);
    int invalidations = 0;
    daily.OnInvalidate = [&invalidations] { ++invalidations; };

    ASSERT_TRUE(RescheduleJob(daily, true, At(20, 20, 30)));  // cancelled during its run
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(list.Job(0).JobName, "Later");
    EXPECT_EQ(&list.Job(1), &daily);
    EXPECT_EQ(Show(daily.StartTime()), Show(At(21, 20, 0)));
    daily.OnInvalidate = nullptr;
}

}  // namespace
}  // namespace recolino
