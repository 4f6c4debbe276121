#include "core/dvr_job_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/deleted_filter_jobs.h"
#include "core/fake_job_list_owner.h"
#include "platform/fake/fake_clock.h"
#include "shell/dvr_log.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/format_settings.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TDateTime At(int hour, int minute, int second = 0) {
    return EncodeDateTime(2004, 4, 20, hour, minute, second);
}

/// "hh:nn-hh:nn" of a job, or of a start and stop.
std::string Span(TDateTime start, TDateTime stop) {
    const FormatSettings german = FormatSettings::German();
    return FormatDateTime("hh:nn:ss", start, german) + "-" +
           FormatDateTime("hh:nn:ss", stop, german);
}
std::string Span(const TDvrJob& job) {
    return Span(job.StartTime(), job.StopTime);
}

struct JobSpec {
    int channel;
    TDateTime start;
    TDateTime stop;
    const char* flags;
    const char* name;
};

class DvrJobListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetCurrentFormat(FormatSettings::German());
        SetProgramLog(log);
        owner.now = At(12, 0);
    }
    void TearDown() override { SetProgramLog(nullptr); }

    std::unique_ptr<TDvrJobList> MakeList(std::string fileName = {}) {
        return std::make_unique<TDvrJobList>(&owner, true, std::move(fileName));
    }
    static int Add(TDvrJobList& list, const JobSpec& job) {
        return list.AddJob(job.channel, job.flags, job.name, job.stop, job.start);
    }
    static std::vector<std::string> Names(const TDvrJobList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) {
            names.push_back(list.Job(i).JobName);
        }
        return names;
    }
    static bool IsSorted(const TDvrJobList& list) {
        for (int i = 1; i < list.Count(); ++i) {
            if (list.Job(i - 1).StartTime() > list.Job(i).StartTime()) {
                return false;
            }
        }
        return true;
    }
    static TDvrJob& UpdateJob(TDvrJobList& list) {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Job(i).HasFlag('u')) {
                return list.Job(i);
            }
        }
        throw std::logic_error("no update job");
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        log->CopyErrorsTo(errors);
        return errors;
    }
    /// A job file as the list itself writes it.
    void WriteJobFile(const std::vector<JobSpec>& jobs) {
        TDvrJobList writer(nullptr, false, file);
        for (const JobSpec& job : jobs) {
            writer.AddJob(job.channel, job.flags, job.name, job.stop, job.start);
        }
    }

    test::TempDir dir;
    const std::string file = dir.File("joblist.lst");
    platform::FakeClock clock{At(12, 0)};
    std::shared_ptr<TDvrLog> log = std::make_shared<TDvrLog>(clock);
    test::FakeJobListOwner owner;
};

TEST_F(DvrJobListTest, JobsOnOtherChannelsNeedAMinuteBetweenThem) {
    struct Case {
        const char* what;
        JobSpec existing;
        JobSpec added;
        bool accepted;
    };
    const JobSpec evening{1, At(20, 0), At(21, 0), "1", "Abend"};
    const Case cases[] = {
        {"starts at the other's stop", evening, {2, At(21, 0), At(22, 0), "1", "Neu"}, false},
        {"a minute later", evening, {2, At(21, 1), At(22, 0), "1", "Neu"}, true},
        {"stops a minute before", evening, {2, At(19, 0), At(19, 59), "1", "Neu"}, true},
        {"stops half a minute before", evening, {2, At(19, 0), At(19, 59, 30), "1", "Neu"}, false},
        {"inside", evening, {2, At(20, 10), At(20, 20), "1", "Neu"}, false},
        {"overlap on the same channel", evening, {1, At(20, 30), At(21, 30), "1", "Neu"}, true},
        {"the other starts half a minute after the stop",
         {2, At(21, 0, 30), At(22, 0), "1", "Spaet"},
         {1, At(20, 0), At(21, 0), "1", "Neu"},
         false},
        {"ends before it starts", evening, {2, At(23, 0), At(22, 0), "1", "Neu"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = MakeList();
        ASSERT_GE(Add(*list, c.existing), 0);
        const int index = Add(*list, c.added);
        EXPECT_EQ(index >= 0, c.accepted);
        EXPECT_EQ(list->Count(), c.accepted ? 2 : 1);
        if (c.accepted) {
            EXPECT_EQ(list->Job(index).JobName, "Neu");
        }
    }
}

TEST_F(DvrJobListTest, RefusedJobIsLoggedAndStaysWithTheCaller) {
    auto list = MakeList();
    Add(*list, {1, At(20, 0), At(21, 0), "1", "Abend"});
    auto job = std::make_unique<TDvrJob>();
    job->Channel = 2;
    job->JobName = "Krimi";
    job->SetStartTime(At(20, 30));
    job->StopTime = At(21, 30);

    EXPECT_EQ(list->Add(job.get()), -1);
    EXPECT_EQ(job->Shelf(), nullptr);
    EXPECT_EQ(list->Count(), 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("Kollision: Job Krimi (Di., 20.04.2004 20:30:00 bis "));
}

TEST_F(DvrJobListTest, JobsAMinuteApartNeverCollideAtAnyMinuteOfTheDay) {
    // Built as a command builds them (date + time of day), and read back from job lines as
    // after a restart: the day numbers of one minute then differ in their last bits.
    const TDateTime day = EncodeDate(2026, 12, 14);
    const auto reloaded = [](const TDvrJob& job) {
        auto copy = std::make_unique<TDvrJob>();
        EXPECT_TRUE(copy->FromText(job.AsText()));
        return copy;
    };
    for (int minute = 60; minute < 23 * 60; ++minute) {
        SCOPED_TRACE(minute);
        const TDateTime stop = day + EncodeTime(minute / 60, minute % 60, 0);
        const TDateTime next = day + EncodeTime((minute + 1) / 60, (minute + 1) % 60, 0);
        auto list = MakeList();
        ASSERT_GE(list->AddJob(1, "1", "A", stop, stop - kOneHour), 0);
        TDvrJob second;
        second.SetStartTime(next);
        second.StopTime = next + kOneHour;
        second.Channel = 2;
        second.SetFlags("1");
        auto copy = reloaded(second);
        ASSERT_GE(list->Add(copy.get()), 0);
        copy.release();
    }
}

TEST_F(DvrJobListTest, UpdateJobsMoveBehindTheNewJob) {
    struct Case {
        const char* what;
        std::vector<JobSpec> existing;
        std::string updateSpan;
    };
    const JobSpec update{0, At(20, 30), At(20, 35), "u1", "EPG"};
    const Case cases[] = {
        {"free after the job", {update}, "21:01:00-21:06:00"},
        {"pushed past the next job",
         {update, {2, At(21, 3), At(21, 30), "1", "Kurz"}},
         "21:31:00-21:36:00"},
        {"on the job's own channel",
         {{1, At(20, 30), At(20, 35), "u1", "EPG"}},
         "21:01:00-21:06:00"},
        {"out of the way already", {{0, At(21, 1), At(21, 6), "u1", "EPG"}}, "21:01:00-21:06:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = MakeList();
        for (const JobSpec& job : c.existing) {
            ASSERT_GE(Add(*list, job), 0);
        }
        ASSERT_GE(Add(*list, {1, At(20, 0), At(21, 0), "1", "Film"}), 0);
        EXPECT_EQ(Span(UpdateJob(*list)), c.updateSpan);
        EXPECT_TRUE(IsSorted(*list));
    }
}

TEST_F(DvrJobListTest, GuideUpdatesAreNeverRefusedAndGiveWay) {
    struct Case {
        const char* what;
        std::vector<JobSpec> existing;
        JobSpec added;
        std::vector<std::string> jobs;  ///< "name span" in list order afterwards
    };
    const JobSpec film{1, At(20, 0), At(21, 0), "1", "Film"};
    const JobSpec update{0, At(20, 30), At(20, 35), "u1", "EPG"};
    const Case cases[] = {
        {"update over a recording on another channel",
         {film},
         update,
         {"Film 20:00:00-21:00:00", "EPG 21:01:00-21:06:00"}},
        {"update over a recording on its own channel",
         {film},
         {1, At(20, 30), At(20, 35), "u1", "EPG"},
         {"Film 20:00:00-21:00:00", "EPG 21:01:00-21:06:00"}},
        {"update pushed past every recording it then meets",
         {film, {2, At(21, 3), At(21, 30), "1", "Krimi"}},
         update,
         {"Film 20:00:00-21:00:00", "Krimi 21:03:00-21:30:00", "EPG 21:31:00-21:36:00"}},
        {"recording over an update",
         {update},
         film,
         {"Film 20:00:00-21:00:00", "EPG 21:01:00-21:06:00"}},
        {"update over an update",
         {update},
         {0, At(20, 32), At(20, 40), "u4", "Täglich"},
         {"Täglich 20:32:00-20:40:00", "EPG 20:41:00-20:46:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = MakeList();
        for (const JobSpec& job : c.existing) {
            ASSERT_GE(Add(*list, job), 0);
        }
        EXPECT_GE(Add(*list, c.added), 0);
        std::vector<std::string> jobs;
        for (int i = 0; i < list->Count(); ++i) {
            jobs.push_back(list->Job(i).JobName + " " + Span(list->Job(i)));
        }
        EXPECT_EQ(jobs, c.jobs);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(DvrJobListTest, RefusedAddMovesNothingAndLeavesTheFileAlone) {
    WriteJobFile(
        {{0, At(20, 30), At(20, 35), "u1", "EPG"}, {2, At(20, 40), At(21, 30), "1", "Doku"}});
    const std::string before = test::ReadBytes(file);
    {
        auto list = MakeList(file);
        EXPECT_EQ(Add(*list, {1, At(20, 0), At(21, 0), "1", "Film"}), -1);
        EXPECT_EQ(Span(UpdateJob(*list)), "20:30:00-20:35:00");
    }
    EXPECT_EQ(test::ReadBytes(file), before);
}

TEST_F(DvrJobListTest, EveryInsertionKeepsTheListSorted) {
    auto list = MakeList();
    unsigned seed = 12345;
    for (int n = 0; n < 150; ++n) {
        seed = seed * 1103515245u + 12345u;
        const TDateTime start = At(0, 0) + (seed >> 16) % 40 * kOneHour;  // many equal starts
        const std::string name = "Job " + std::to_string(n);
        const int index = list->AddJob(1, "1", name, start + kOneHour, start);
        ASSERT_GE(index, 0);
        ASSERT_EQ(list->Job(index).JobName, name);
        ASSERT_TRUE(IsSorted(*list)) << "after " << name;
    }
}

TEST_F(DvrJobListTest, ANewJobGoesBehindTheJobsStartingAtTheSameMoment) {
    auto list = MakeList();
    const struct {
        TDateTime start;
        const char* name;
        int index;  ///< where the job lands
    } adds[] = {
        {At(20, 0), "a", 0}, {At(20, 0), "b", 1}, {At(18, 0), "c", 0},
        {At(20, 0), "d", 3}, {At(22, 0), "e", 4}, {At(18, 0), "f", 1},
    };
    for (const auto& add : adds) {
        SCOPED_TRACE(add.name);
        EXPECT_EQ(list->AddJob(1, "1", add.name, add.start + kOneHour, add.start), add.index);
    }
    EXPECT_THAT(Names(*list), ElementsAre("c", "f", "a", "b", "d", "e"));
}

TEST_F(DvrJobListTest, UpdateBracketsDeferSortingToTheOutermostEnd) {
    auto list = MakeList();
    list->BeginUpdate();
    list->BeginUpdate();
    Add(*list, {1, At(22, 0), At(23, 0), "1", "C"});
    Add(*list, {1, At(20, 0), At(21, 0), "1", "A"});
    list->EndUpdate();
    EXPECT_TRUE(list->SortPending());
    EXPECT_THAT(Names(*list), ElementsAre("C", "A"));
    list->Job(0).SetStartTime(At(21, 0));
    list->EndUpdate();
    EXPECT_FALSE(list->SortPending());
    EXPECT_THAT(Names(*list), ElementsAre("A", "C"));
}

TEST_F(DvrJobListTest, ChangedStartsResortOnlyWithAutoSort) {
    auto list = MakeList();
    Add(*list, {1, At(20, 0), At(21, 0), "1", "A"});
    Add(*list, {1, At(22, 0), At(23, 0), "1", "B"});
    list->Job(0).SetStartTime(At(23, 0));
    EXPECT_THAT(Names(*list), ElementsAre("B", "A"));

    list->SetAutoSort(false);
    list->Job(0).SetStartTime(At(23, 30));
    EXPECT_THAT(Names(*list), ElementsAre("B", "A"));
    list->SetAutoSort(true);
    EXPECT_THAT(Names(*list), ElementsAre("A", "B"));
}

// A job run moves one job; the lines of the others keep their order in the file.
TEST_F(DvrJobListTest, AMovedStartTakesTheJobBehindItsEqualsAndLeavesTheOthersInOrder) {
    const struct {
        const char* moved;
        TDateTime start;
        std::vector<std::string> names;
    } cases[] = {
        {"A", At(20, 0), {"B", "C", "A", "D"}}, {"A", At(23, 0), {"B", "C", "D", "A"}},
        {"D", At(20, 0), {"A", "B", "C", "D"}}, {"D", At(19, 0), {"D", "A", "B", "C"}},
        {"C", At(19, 0), {"C", "A", "B", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " to " + Span(c.start, c.start));
        std::filesystem::remove(file);
        auto list = MakeList(file);
        // One channel: jobs of one channel may start together.
        Add(*list, {1, At(19, 30), At(19, 45), "1", "A"});
        Add(*list, {1, At(20, 0), At(20, 30), "1", "B"});
        Add(*list, {1, At(20, 0), At(20, 30), "1", "C"});
        Add(*list, {1, At(21, 0), At(21, 30), "1", "D"});
        for (int i = 0; i < list->Count(); ++i) {
            if (list->Job(i).JobName == c.moved) {
                list->Job(i).SetStartTime(c.start);
            }
        }
        EXPECT_EQ(Names(*list), c.names);
        std::vector<std::string> saved;
        for (const std::string& line : ReadTextLines(file).value_or(std::vector<std::string>{})) {
            saved.push_back(GetField(line, 5));
        }
        EXPECT_EQ(saved, c.names) << "the job file";
    }
}

TEST_F(DvrJobListTest, JobExistsComparesWithinATenthOfASecond) {
    auto list = MakeList();
    Add(*list, {3, At(20, 0), At(21, 0), "1", "A"});
    EXPECT_TRUE(list->JobExists(3, At(20, 0) + 5e-6, At(21, 0) - 5e-6));
    EXPECT_FALSE(list->JobExists(3, At(20, 0) + 2e-5, At(21, 0)));
    EXPECT_FALSE(list->JobExists(3, At(20, 0), At(21, 1)));
    EXPECT_FALSE(list->JobExists(4, At(20, 0), At(21, 0)));
}

TEST_F(DvrJobListTest, SavedJobsLoadBackInOrder) {
    {
        auto list = MakeList(file);
        Add(*list, {2, At(22, 0), At(23, 0), "rcs1", "Tatort; Teil 2"});
        Add(*list, {1, At(20, 0), At(21, 0), "4", "Der \"Pate\""});
        list->Job(1).CaptureScript = "Arte.vks";
        list->Job(1).ExtraText = "extra";
    }
    const auto lines = ReadTextLines(file);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_THAT(test::ReadBytes(file), HasSubstr("\"\"\r\n"));

    auto reloaded = MakeList(file);
    ASSERT_EQ(reloaded->Count(), 2);
    EXPECT_EQ(reloaded->Job(0).AsText(), (*lines)[0]);
    EXPECT_EQ(reloaded->Job(1).AsText(), (*lines)[1]);
    EXPECT_EQ(reloaded->Job(1).JobName, "Tatort; Teil 2");
    EXPECT_EQ(reloaded->Job(1).CaptureScript, "Arte.vks");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DvrJobListTest, BadLinesAreSkippedAndTheRestLoadsSorted) {
    test::WriteBytes(file,
                     "38097.9;38097.95;2;1;Punkt;\"\";\"\"\r\n"
                     "gestern;38097,9;3;1;Kaputt;\"\";\"\"\r\n"
                     "\r\n"
                     "   \r\n"
                     "1E300;1E300;3;1;Riesig;\"\";\"\"\r\n"
                     "38097,9;-1E300;3;1;Winzig;\"\";\"\"\r\n"
                     "38097,8;38097,85;1;1;Komma;\"\";\"\"\r\n");
    auto list = MakeList(file);
    EXPECT_THAT(Names(*list), ElementsAre("Komma", "Punkt"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 3u);  // blank lines are skipped silently
    EXPECT_THAT(errors[0], HasSubstr("gestern;38097,9;3;1;Kaputt"));
    EXPECT_THAT(errors[1], HasSubstr("Riesig"));
    EXPECT_THAT(errors[2], HasSubstr("Winzig"));
}

// Lines are decoded one by one as they are read; a name in Windows-1252 on the first line
// (behind a UTF-8 mark) must survive the look at its field count.
TEST_F(DvrJobListTest, AJobFileWithAMarkMixedEncodingsAndLineEndsLoadsEveryJob) {
    test::WriteBytes(file,
                     "\xEF\xBB\xBF"
                     "38097,9;38097,95;2;1;K\xF6ln;\"\";\"\"\r\n"
                     "38097,8;38097,85;1;1;M\xC3\xBC"
                     "nchen\n\r"
                     "38097,7;38097,75;3;1;Stra\xDF"
                     "e\r"
                     "gestern;x;1;1;S\xFC"
                     "d\r\n");
    auto list = MakeList(file);
    EXPECT_THAT(Names(*list), ElementsAre("Straße", "München", "Köln"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("gestern;x;1;1;Süd"));
}

TEST_F(DvrJobListTest, FileWithAShortFirstLineIsIgnoredButKept) {
    const std::string content =
        "38097,8;38097,85;1;1\r\n38097,9;38097,95;2;1;Zweiter;\"\";\"\"\r\n";
    test::WriteBytes(file, content);
    {
        auto list = MakeList(file);
        EXPECT_EQ(list->Count(), 0);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_THAT(Errors()[0], HasSubstr(file + ".bak"));
    }
    EXPECT_EQ(test::ReadBytes(file + ".bak"), content);
    EXPECT_EQ(test::ReadBytes(file), "");  // the next save replaced it
}

TEST_F(DvrJobListTest, MissingFileGivesAnEmptyListAndTheFirstSaveCreatesIt) {
    {
        auto list = MakeList(file);
        EXPECT_EQ(list->Count(), 0);
        Add(*list, {1, At(20, 0), At(21, 0), "1", "A"});
    }
    const auto lines = ReadTextLines(file);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DvrJobListTest, EveryChangeReachesTheFileAtOnceAndABracketWritesOnceAtItsEnd) {
    auto list = MakeList(file);
    const auto namesInFile = [this] {
        std::vector<std::string> names;
        for (const std::string& line : ReadTextLines(file).value_or(std::vector<std::string>{}))
            names.push_back(GetField(line, 5));
        return names;
    };
    Add(*list, {1, At(20, 0), At(21, 0), "1", "A"});
    Add(*list, {1, At(22, 0), At(23, 0), "1", "B"});
    EXPECT_THAT(namesInFile(), ElementsAre("A", "B"));
    list->Job(0).SetStartTime(At(23, 30));
    EXPECT_THAT(namesInFile(), ElementsAre("B", "A"));
    list->Delete(1);
    EXPECT_THAT(namesInFile(), ElementsAre("B"));

    list->BeginUpdate();
    Add(*list, {1, At(18, 0), At(19, 0), "1", "C"});
    list->Delete(0);
    EXPECT_THAT(namesInFile(), ElementsAre("B"));
    list->EndUpdate();
    EXPECT_THAT(namesInFile(), ElementsAre("C"));
}

TEST_F(DvrJobListTest, DeletingAFutureFilterJobRemembersIt) {
    struct Case {
        const char* what;
        JobSpec job;
        bool remembered;
    };
    const Case cases[] = {
        {"future filter job", {3, At(20, 0), At(21, 0), "rC1", "Auto"}, true},
        {"past filter job", {3, At(10, 0), At(11, 0), "C1", "Auto"}, false},
        {"user job", {3, At(20, 0), At(21, 0), "rcs1", "Hand"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner.deletedFilterJobs.clear();
        auto list = MakeList();
        Add(*list, c.job);
        list->Delete(0);
        EXPECT_EQ(list->Count(), 0);
        if (c.remembered) {
            EXPECT_THAT(owner.deletedFilterJobs,
                        ElementsAre(DeletedFilterJobEntry(c.job.start, c.job.channel)));
        } else {
            EXPECT_TRUE(owner.deletedFilterJobs.empty());
        }
    }
}

TEST_F(DvrJobListTest, WakeUpsFollowTheFirstAlarmAndReactivationJobs) {
    auto list = MakeList();
    owner.calls.clear();
    Add(*list, {1, At(22, 0), At(23, 0), "c1", "Spaet"});
    EXPECT_EQ(list->NextBiosWake(), At(22, 0));
    EXPECT_EQ(owner.CountOf("SetUpNextWakeUp"), 1);

    owner.calls.clear();
    Add(*list, {1, At(23, 0), At(23, 30), "c1", "Noch spaeter"});
    EXPECT_EQ(owner.CountOf("SetUpNextWakeUp"), 0);  // the first alarm job stays
    EXPECT_GT(owner.CountOf("UpdateAutostartEntry"), 0);

    Add(*list, {1, At(20, 0), At(21, 0), "r1", "Frueh"});
    EXPECT_EQ(list->NextReactivation(), At(20, 0));

    owner.calls.clear();
    list->Job(0).SetFlags("rc1");  // the 'c' job is now the first one
    EXPECT_EQ(list->NextBiosWake(), At(20, 0));
    EXPECT_EQ(owner.CountOf("SetUpNextWakeUp"), 1);
    owner.calls.clear();
    list->Job(0).SetFlags("rcs1");  // neither position moves
    EXPECT_TRUE(owner.calls.empty());

    owner.taskExists = true;
    owner.calls.clear();
    list->Job(0).SetFlags("cs1");  // no 'r' job any more
    EXPECT_EQ(owner.CountOf("DeleteTask"), 1);
    EXPECT_EQ(list->NextReactivation(), 0);

    while (list->Count() > 0) {
        list->Delete(0);
    }
    EXPECT_EQ(list->NextBiosWake(), 0);
    EXPECT_GT(owner.CountOf("ClearBiosAlarm"), 0);
}

TEST_F(DvrJobListTest, LoadingHandsNoWakeUpsOnButDropsAStaleTask) {
    WriteJobFile({{1, At(20, 0), At(21, 0), "cs1", "A"}});
    owner.taskExists = true;
    auto list = MakeList(file);
    EXPECT_FALSE(list->Loading());
    EXPECT_NEAR(list->NextBiosWake(), At(20, 0), 1e-9);  // 15 digits in the file
    EXPECT_THAT(owner.calls, ElementsAre("DeleteTask"));
}

}  // namespace
}  // namespace recolino
