#include "epg/auto_recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "filter_test_support.h"
#include "shell/text_file.h"

namespace recolino {
namespace {

using test::At;
using test::InsertRow;
using test::Phrases;

class AutoRecordingTest : public ::testing::Test, public test::FilterTestGuide {
  protected:
    AutoRecordingTest() {
        dvr->Channels.SetChannel(1, "ARD");
        dvr->Channels.SetChannel(2, "ZDF");
        dvr->JobList().DefaultFlags = "cs";
    }
    TDvrFilter& Filter(int number) { return dvr->Filters[static_cast<std::size_t>(number - 1)]; }
    TDvrJobList& Jobs() { return dvr->JobList(); }
    std::vector<std::string> JobTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < Jobs().Count(); ++i)
            texts.push_back(Jobs().Job(i).AsText());
        return texts;
    }

    TAutoRecording autoRecording{*dvr};
};

TEST_F(AutoRecordingTest, MatchingBroadcastBecomesOneJobWithTheMarginsAndTheFilterLetter) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    Filter(3) = Phrases({{0, "tatort"}});
    autoRecording.CheckFilters();
    ASSERT_EQ(Jobs().Count(), 1);
    const TDvrJob& job = Jobs().Job(0);
    EXPECT_NEAR(job.StartTime(), At(20, 12), kOneSecond);  // rows store six decimals
    EXPECT_NEAR(job.StopTime, At(21, 50), kOneSecond);     // rows store six decimals
    EXPECT_EQ(job.Channel, 1);
    EXPECT_EQ(job.JobName, "Tatort");
    EXPECT_EQ(job.Flags(), "csC");
    EXPECT_EQ(job.FilterNumber(), 3);

    const auto before = JobTexts();
    autoRecording.CheckFilters();
    EXPECT_EQ(JobTexts(), before);  // no second job
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(AutoRecordingTest, DeletedFilterJobStaysDeleted) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    Filter(1) = Phrases({{0, "tatort"}});
    autoRecording.CheckFilters();
    ASSERT_EQ(Jobs().Count(), 1);
    Jobs().Delete(0);
    autoRecording.CheckFilters();
    EXPECT_EQ(Jobs().Count(), 0);
}

TEST_F(AutoRecordingTest, FiltersTheGuideCannotRunAreSwitchedOffWithTheirNumber) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    Filter(2) = TDvrFilter(fkSql, {"Title LIKE"});
    Filter(4) = TDvrFilter(fkTvMovieSql, {"Sendung='Tatort'"});
    Filter(5) = Phrases({{2, "Schweiger"}});
    Filter(6) = TDvrFilter(fkSql, {"1=1; DELETE FROM TvProgram"});
    Filter(7) = TDvrFilter(fkSql, {"Title='Tatort'"});
    autoRecording.CheckFilters();
    EXPECT_EQ(env.Errors().size(), 4u);
    EXPECT_TRUE(env.HasError("Error in Filter 2 - Filter wurde deaktiviert"));
    EXPECT_TRUE(
        env.HasError("Filter 4 nicht kompatibel zu aktuellem EPG - Filter wurde deaktiviert"));
    EXPECT_TRUE(env.HasError("Filter 5 nicht kompatibel zu aktuellem EPG"));
    EXPECT_TRUE(env.HasError("Error in Filter 6 - Filter wurde deaktiviert"));
    for (const int off : {2, 4, 5, 6})
        EXPECT_FALSE(Filter(off).Enabled) << off;
    EXPECT_TRUE(Filter(7).IsActive());
    EXPECT_EQ(Jobs().Count(), 1);  // filter 7 still ran, on the unchanged guide
}

TEST_F(AutoRecordingTest, SqlFiltersPastTheirTimeOrMemoryLimitAreSwitchedOff) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    Filter(1) = TDvrFilter(fkSql, {"(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c)",
                                   "SELECT count(*) FROM c) > 0"});
    Filter(2) = TDvrFilter(fkSql, {"length(randomblob(1000000000)) > 0"});
    Filter(3) = TDvrFilter(fkSql, {"Title='Tatort'"});
    autoRecording.CheckFilters();
    EXPECT_EQ(env.Errors().size(), 2u);
    for (const int stopped : {1, 2}) {
        EXPECT_TRUE(env.HasError("Error in Filter " + std::to_string(stopped) +
                                 " - Filter wurde deaktiviert"));
        EXPECT_FALSE(Filter(stopped).Enabled) << stopped;
    }
    EXPECT_EQ(Jobs().Count(), 1);  // the next filter still ran
}

TEST_F(AutoRecordingTest, FiltersClaimBroadcastsInNumberOrderWhateverTheirKind) {
    // The generic filters are fetched together before the SQL ones; planning keeps the order.
    Store(
        {InsertRow("ARD", At(20, 15), "90", "Tatort"), InsertRow("ZDF", At(22, 0), "60", "Krimi")});
    Filter(1) = Phrases({{0, "krimi"}});
    Filter(2) = TDvrFilter(fkSql, {"Title='Tatort'"});
    Filter(3) = Phrases({{4, "tatort"}});
    Filter(4) = Phrases({{0, "Krimi"}, {3, "ZDF"}});
    autoRecording.CheckFilters();
    std::vector<std::string> jobs;
    for (int i = 0; i < Jobs().Count(); ++i)
        jobs.push_back(Jobs().Job(i).JobName + " " + Jobs().Job(i).Flags());
    EXPECT_EQ(jobs, (std::vector<std::string>{"Tatort csB", "Krimi csA"}));
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(AutoRecordingTest, BroadcastsOnChannelsWithoutNumberAreListedInOneMessage) {
    Store({InsertRow("Xenon TV", At(20, 15), "30", "Krimi 1"),
           InsertRow("Xenon TV", At(21, 15), "30", "Krimi 2"),
           InsertRow("ZDF", At(22, 15), "30", "Krimi 3")});
    Filter(10) = Phrases({{0, "Krimi"}});
    autoRecording.CheckFilters();
    ASSERT_EQ(env.Errors().size(), 1u);
    EXPECT_TRUE(
        env.HasError("Autoaufnahme - Filter 10: Folgenden Sendern ist keine Nummer zugeordnet: "
                     "Xenon TV,Xenon TV"));
    ASSERT_EQ(Jobs().Count(), 1);
    EXPECT_EQ(Jobs().Job(0).Flags(), "csJ");
}

TEST_F(AutoRecordingTest, CollisionIsLoggedButAnUpdateJobMovesAside) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort"),
           InsertRow("ARD", At(23, 0), "60", "Tatort")});
    Jobs().AddJob(2, "cs", "Der Alte", At(21, 0), At(20, 0));
    Jobs().AddJob(0, "u", "EPG", At(23, 30), At(23, 0));
    dvr->Settings.IgnoreRepeats = false;
    Filter(1) = Phrases({{0, "tatort"}});
    autoRecording.CheckFilters();
    EXPECT_TRUE(env.HasError("Autorec: Aufnahme kollidiert mit: Der Alte ("));
    ASSERT_EQ(Jobs().Count(), 3);
    EXPECT_EQ(Jobs().Job(1).JobName, "Tatort");
    EXPECT_NEAR(Jobs().Job(1).StartTime(), At(22, 57), kOneSecond);  // rows store six decimals
    EXPECT_EQ(Jobs().Job(2).JobName, "EPG");
    EXPECT_GT(Jobs().Job(2).StartTime(), Jobs().Job(1).StopTime);
}

TEST_F(AutoRecordingTest, OneCheckWritesTheJobFileAndTheErrorFileOnceAtItsEnd) {
    // Two broadcasts become jobs, two collide with a job on another channel.
    Store({InsertRow("ARD", At(20, 15), "60", "Krimi 1"),
           InsertRow("ARD", At(22, 0), "60", "Krimi 2"),
           InsertRow("ARD", At(10, 15, 15), "30", "Krimi 3"),
           InsertRow("ARD", At(10, 30, 15), "30", "Krimi 4")});
    Jobs().AddJob(2, "cs", "Der Alte", At(11, 0, 15), At(10, 0, 15));
    env.Log().SetLogFile("lino.log");
    env.Log().SetErrorLogFile("Errors.log");
    Filter(1) = Phrases({{0, "Krimi"}});
    const auto linesOf = [this](const char* name) {
        const auto lines = ReadTextLines(env.Dir().File(name));
        return lines ? lines->size() : 0u;
    };
    // What the files on the disk hold whenever the check logs a new job or a collision.
    std::vector<std::pair<std::size_t, std::size_t>> seenDuringCheck;
    env.Log().SetNotify([&](TDvrLog&, TDvrLog::Change change) {
        if (change == TDvrLog::Change::LogLine)
            seenDuringCheck.emplace_back(linesOf("joblist.lst"), linesOf("Errors.log"));
    });
    autoRecording.CheckFilters();
    env.Log().SetNotify({});

    EXPECT_EQ(seenDuringCheck.size(), 4u);
    for (const auto& [jobLines, errorLines] : seenDuringCheck) {
        EXPECT_EQ(jobLines, 1u);
        EXPECT_EQ(errorLines, 0u);
    }
    EXPECT_EQ(linesOf("joblist.lst"), 3u);  // written before the check returns
    EXPECT_EQ(linesOf("Errors.log"), 2u);
}

TEST_F(AutoRecordingTest, RepeatsAreSkippedUnlessTheSettingIsOff) {
    Store({InsertRow("ARD", At(20, 15), "60", "Krimi"),
           InsertRow("ARD", At(1, 30, 15), "60", "Krimi")});
    Filter(1) = Phrases({{0, "Krimi"}});
    autoRecording.CheckFilters();
    EXPECT_EQ(Jobs().Count(), 1);
    dvr->Settings.IgnoreRepeats = false;
    autoRecording.CheckFilters();
    EXPECT_EQ(Jobs().Count(), 2);
}

TEST_F(AutoRecordingTest, RecorderRunsTheCheckOnlyThroughAGuide) {
    Store({InsertRow("ARD", At(20, 15), "90", "Tatort")});
    Filter(1) = Phrases({{0, "tatort"}});
    dvr->SetAutoRecording(&autoRecording);
    dvr->CheckFilters();
    EXPECT_EQ(Jobs().Count(), 1);
    Jobs().Delete(0);
    dvr->DeletedFilterJobs.clear();
    dvr->SetEpg(nullptr);
    guide = nullptr;
    dvr->CheckFilters();
    EXPECT_EQ(Jobs().Count(), 0);
    EXPECT_TRUE(env.Errors().empty());
}

}  // namespace
}  // namespace recolino
