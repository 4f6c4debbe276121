#include "core/guide_update_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "shell/format_date_time.h"
#include "shell/format_settings.h"

namespace recolino {
namespace {

/// 14 December 2026 at the given time; day 15 is the next day.
TDateTime At(int hour, int minute, int day = 14) {
    return EncodeDateTime(2026, 12, day, hour, minute, 0);
}

/// "name flags dd. hh:nn-hh:nn" of every job, in list order.
std::vector<std::string> Jobs(const TDvrJobList& list) {
    const FormatSettings german = FormatSettings::German();
    std::vector<std::string> jobs;
    for (int i = 0; i < list.Count(); ++i) {
        const TDvrJob& job = list.Job(i);
        jobs.push_back(job.JobName + " " + job.Flags() + " " +
                       FormatDateTime("dd. hh:nn", job.StartTime(), german) + "-" +
                       FormatDateTime("hh:nn", job.StopTime, german));
    }
    return jobs;
}

class GuideUpdateJobTest : public ::testing::Test {
  protected:
    GuideUpdateJobTest() { SetCurrentFormat(FormatSettings::German()); }

    test::FakeJobListOwner owner;
    TDvrJobList list{&owner, true, ""};
};

TEST_F(GuideUpdateJobTest, ADailyUpdateStartsAtTheNextMomentOfItsTime) {
    struct Case {
        const char* what;
        TDateTime timeOfDay;
        std::string job;
    };
    const Case cases[] = {
        {"later today", EncodeTime(20, 15, 0), "EPG Update u4 14. 20:15-21:15"},
        {"passed today", EncodeTime(5, 0, 0), "EPG Update u4 15. 05:00-06:00"},
        {"this very minute passed", EncodeTime(18, 59, 0), "EPG Update u4 15. 18:59-19:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDvrJobList jobs(&owner, true, "");
        ASSERT_GE(AddDailyGuideUpdate(jobs, At(19, 0) + kOneSecond, c.timeOfDay), 0);
        EXPECT_EQ(Jobs(jobs), std::vector<std::string>{c.job});
    }
}

TEST_F(GuideUpdateJobTest, OnlyADailyUpdateJobCountsAsPlanned) {
    list.AddJob(1, "4", "Nachrichten", At(20, 15), At(20, 0));
    list.AddJob(-1, "u2", "EPG Update", At(6, 0, 15), At(5, 0, 15));
    EXPECT_FALSE(HasDailyGuideUpdate(list));
    list.AddJob(-1, "rcu4", "Mein Update", At(4, 0, 15), At(3, 0, 15));
    EXPECT_TRUE(HasDailyGuideUpdate(list));
}

TEST_F(GuideUpdateJobTest, AnUpdateNowRunsUntilTheNextJobOrWaitsBehindIt) {
    struct Case {
        const char* what;
        TDateTime recordingStart;
        TDateTime recordingStop;
        std::string update;
    };
    const Case cases[] = {
        {"nothing near", At(23, 0), At(23, 30), "EPG Update uq 14. 19:00-20:00"},
        {"a recording within the hour", At(19, 30), At(20, 0), "EPG Update uq 14. 19:00-19:29"},
        {"a recording too soon", At(19, 4), At(19, 30), "EPG Update uq 14. 19:31-20:31"},
        {"a recording running", At(18, 0), At(19, 30), "EPG Update uq 14. 19:31-20:31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDvrJobList jobs(&owner, true, "");
        ASSERT_GE(jobs.AddJob(2, "1", "Film", c.recordingStop, c.recordingStart), 0);
        ASSERT_GE(AddGuideUpdateNow(jobs, At(19, 0)), 0);
        const std::vector<std::string> all = Jobs(jobs);
        EXPECT_NE(std::find(all.begin(), all.end(), c.update), all.end())
            << ::testing::PrintToString(all);
    }
}

}  // namespace
}  // namespace recolino
