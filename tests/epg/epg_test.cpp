#include "epg/epg.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "core/odbc_init_error.h"
#include "epg/db_connection.h"
#include "epg/db_error.h"
#include "guide_test_support.h"

namespace recolino {
namespace {

using test::At;
using test::InsertRow;

class EpgTest : public ::testing::Test, public test::GuideTestRecorder {
  protected:
    EpgTest() { MakeRecorder(); }
    ~EpgTest() override {
        guide.reset();
        dvr.reset();
    }

    void MakeGuide() {
        guide = std::make_unique<test::ScriptedSource>(dvr.get(), true, "data/EPG.mdb", Services());
    }
    void Store(const std::vector<std::string>& rows) {
        for (const std::string& row : rows)
            guide->ExecuteSql(row);
    }
    std::vector<std::string> TitlesOf(const std::string& channel, TDateTime day) {
        TTelecastList list;
        guide->GetTCLByChannel(list, channel, day);
        std::vector<std::string> titles;
        for (int i = 0; i < list.Count(); ++i)
            titles.push_back(list.Telecast(i).Title);
        return titles;
    }
    int StoredRows() {
        DbConnection db(GuideFile(), DbAccess::ReadOnly);
        DbQuery query = db.Query("SELECT Count(*) AS N FROM TvProgram");
        return query.Next() ? static_cast<int>(query.Field("N").AsInteger()) : -1;
    }
    /// Lets the worker finish its run: the hand-over to the UI thread has returned.
    void AwaitEndOfRun(int runs) {
        for (int i = 0; i < 5000 && dispatcher.finished < runs; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(dispatcher.finished, runs);
        for (int i = 0; i < 5000 && guide->IsUpdating(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void StartUpdateJob(TDateTime stop) {
        dvr->JobList().AddJob(0, "u", "EPG", stop, clock.Now());
        dvr->SetState(DVR_ST_UpdatingEpg);
        guide->StartUpdate();
    }

    std::unique_ptr<test::ScriptedSource> guide;
};

using Titles = std::vector<std::string>;

TEST_F(EpgTest, ChannelDayQueriesFallBackToALooserChannelName) {
    MakeGuide();
    Store({InsertRow("ZDF ", At(21, 45), "30", "heute journal"),
           InsertRow("ZDF ", At(20, 15), "90", "Der Alte"),
           InsertRow("ZDF ", At(20, 15, 15), "90", "Next day"),
           InsertRow("Sat.1 Gold", At(20, 15), "60", "Gold"),
           InsertRow("Sat 1 Gold", At(21, 15), "60", "Also gold"),
           InsertRow("ZDFneo", At(20, 0), "60", "Neo")});
    EXPECT_EQ(TitlesOf("ZDF", At(0, 0)), (Titles{"Neo", "Der Alte", "heute journal"}));
    EXPECT_EQ(TitlesOf("Sat.1 Gold", At(0, 0)), Titles{"Gold"});
    EXPECT_EQ(TitlesOf("ARD", At(0, 0)), Titles{});
    EXPECT_EQ(ChannelLikePattern("Sat.1 Gold"), "'Sat%1%Gold%'");
}

TEST_F(EpgTest, RowsBecomeTelecasts) {
    MakeGuide();
    struct Case {
        std::string duration;
        int minutes;
    } cases[] = {{"0", 120}, {"45", 45}, {"NULL", 120}, {"'  75 Min.'", 75}, {"'lang'", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        guide->ExecuteSql("DELETE FROM TvProgram");
        Store({InsertRow("ARD", At(20, 15), c.duration, "Tatort", "a<br>b")});
        TTelecastList list;
        guide->FillTelecastList(list, {"SELECT * FROM TvProgram"});
        ASSERT_EQ(list.Count(), 1);
        const TTelecast& telecast = list.Telecast(0);
        EXPECT_NEAR(telecast.StartsAt, At(20, 15), kOneSecond);
        EXPECT_NEAR(telecast.EndsAt - telecast.StartsAt, c.minutes * kOneMinute, kOneSecond);
        EXPECT_EQ(telecast.Description, "a\r\nb");
        EXPECT_EQ(telecast.ShortDescription, "a\r\nb");
        EXPECT_EQ(telecast.ChannelName, "ARD");
        EXPECT_EQ(telecast.GetListText(), "20:15:00   Tatort");
    }
    TTelecastList list;
    guide->FillTelecastList(list, {});
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(EpgTest, AssignKeepsTheShortDescriptionAndListsGiveOneLineEach) {
    TTelecastList list;
    TTelecast& source = list.AddTelecast();
    source.Title = "Tatort";
    source.StartsAt = At(20, 15);
    source.ShortDescription = "new short";
    TTelecast& target = list.AddTelecast();
    target.ShortDescription = "kept";
    target.Assign(source);
    EXPECT_EQ(target.Title, "Tatort");
    EXPECT_EQ(target.ShortDescription, "kept");
    std::vector<std::string> lines{"old"};
    list.FillStrings(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"20:15:00   Tatort", "20:15:00   Tatort"}));
}

TEST_F(EpgTest, LastEntryTimeIsTheLastStoredRowButNeverBeforeNow) {
    MakeGuide();
    EXPECT_DOUBLE_EQ(guide->GetLastEntryTime(), At(19, 0));
    Store({InsertRow("ARD", At(23, 0), "30", "late"), InsertRow("ARD", At(21, 0), "30", "last")});
    EXPECT_NEAR(guide->GetLastEntryTime(), At(21, 0), kOneSecond);
    clock.Set(At(22, 0));
    EXPECT_DOUBLE_EQ(guide->GetLastEntryTime(), At(22, 0));
}

/// Counts the engine's steps on every connection opened while it exists, in thousands: a
/// statement that reads a table row by row takes several steps a row.
class EngineSteps {
  public:
    EngineSteps() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Install)); }
    ~EngineSteps() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Install)); }
    EngineSteps(const EngineSteps&) = delete;
    EngineSteps& operator=(const EngineSteps&) = delete;

    static inline std::atomic<int> thousands = 0;

  private:
    static int Install(sqlite3* db, char**, const sqlite3_api_routines*) {
        sqlite3_progress_handler(
            db, 1000,
            [](void*) {
                ++thousands;
                return 0;
            },
            nullptr);
        return SQLITE_OK;
    }
};

TEST_F(EpgTest, AnUpdatesLookAtTheFirstAndLastStoredRowsReadsThemAloneHoweverLongTheTable) {
    const EngineSteps steps;
    dvr->Settings.EpgExpireDays = 7;
    MakeGuide();
    Store({InsertRow("ARD", At(20, 0, 10), "30", "first")});
    for (int i = 0; i < 14; ++i)
        guide->ExecuteSql("INSERT INTO TvProgram SELECT * FROM TvProgram");
    Store({InsertRow("ARD", At(21, 0, 20), "30", "last")});
    ASSERT_EQ(StoredRows(), (1 << 14) + 1);

    EngineSteps::thousands = 0;
    EXPECT_NEAR(guide->GetLastEntryTime(), At(21, 0, 20), kOneSecond);
    guide->ExpireOldEntries();  // the first row is younger than the limit: nothing to do
    EXPECT_EQ(EngineSteps::thousands, 0) << "a table of 16,385 rows was read through";
    EXPECT_EQ(StoredRows(), (1 << 14) + 1);
}

TEST_F(EpgTest, ExpiryDeletesOnlyPastTheLimitAndThenCompacts) {
    struct Case {
        int expireDays;
        TDateTime oldest;
        int rowsLeft;
        bool compacted;
    } cases[] = {
        {0, At(20, 0, 1), 3, false},  // the value of a missing key: never delete
        {7, At(20, 0, 8), 3, false},  // the oldest entry is younger than the limit
        {7, At(20, 0, 6), 2, true},
        {-1, At(20, 0, 1), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expireDays);
        dvr->Settings.EpgExpireDays = c.expireDays;
        std::filesystem::remove(GuideFile());
        MakeGuide();
        guide->ExpireOldEntries();  // an empty table: nothing
        Store({InsertRow("ARD", c.oldest, "30", "old"), InsertRow("ARD", At(20, 0, 13), "30", "a"),
               InsertRow("ARD", At(20, 0, 14), "30", "b")});
        test::WriteBytes(env.Dir().File("data/EPG.$$$"), "stale");
        guide->ExpireOldEntries();
        EXPECT_EQ(StoredRows(), c.rowsLeft);
        EXPECT_EQ(!std::filesystem::exists(env.Dir().File("data/EPG.$$$")), c.compacted);
        guide.reset();
    }
}

TEST_F(EpgTest, UpdateRunCancelledInTheMiddleKeepsNoneOfItsRowsAndEndsWithTheNotification) {
    dvr->Settings.EpgExpireDays = 3;
    MakeGuide();
    Store({InsertRow("ARD", At(20, 0, 1), "30", "expired")});
    for (int i = 0; i < 200; ++i)
        guide->rows.push_back(InsertRow("ARD", At(20, 0) + i * kOneMinute, "1", "row"));
    guide->holdBefore = 120;
    StartUpdateJob(At(19, 30));
    guide->AwaitHold();
    EXPECT_EQ(guide->SecondsLeft(), 1800);
    EXPECT_THROW(guide->StartUpdate(), std::logic_error);  // the first run goes on
    EXPECT_TRUE(guide->IsUpdating());
    EXPECT_EQ(dispatcher.posts, 0);
    TTelecastList finished;  // what other readers see meanwhile: the guide before the run
    guide->FillTelecastList(finished, {"SELECT * FROM TvProgram"}, SqlOrigin::User);
    EXPECT_EQ(finished.Count(), 1);

    guide->CancelUpdate();
    AwaitEndOfRun(1);
    EXPECT_TRUE(guide->waitWasCut);
    // Half an import would pass for a whole one with the next: the run's rows went, and so did
    // the expired row.
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_TRUE(env.HasError("Import nicht vollständig"));
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_TRUE(dvr->JobList().Job(0).HasFlag('d'));
    EXPECT_TRUE(calls.Has("CheckFilters"));
    EXPECT_EQ(guide->SecondsLeft(), 0);

    guide->holdBefore = -1;  // a second run imports everything
    guide->ExecuteSql("DELETE FROM TvProgram");
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(2);
    EXPECT_EQ(StoredRows(), 200);
}

TEST_F(EpgTest, ErrorInsideARunIsLoggedAndTheRunEndsWithTheGuideAsBefore) {
    MakeGuide();
    guide->rows = {InsertRow("ARD", At(20, 0), "30", "kept"), "INSERT INTO Nowhere VALUES (1)"};
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(1);
    guide->rows = {InsertRow("ARD", At(21, 0), "30", "kept too")};
    guide->throwAfterRows = true;
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(2);
    EXPECT_EQ(StoredRows(), 0);
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);
    EXPECT_TRUE(env.HasError("no such table: Nowhere"));
    EXPECT_TRUE(env.HasError("source broke"));
    guide->throwAfterRows = false;
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(3);
    EXPECT_EQ(StoredRows(), 1);
}

TEST_F(EpgTest, DestroyingTheGuideCutsAWaitingRunShort) {
    MakeGuide();
    guide->rows = {InsertRow("ARD", At(20, 0), "30", "a"), InsertRow("ARD", At(21, 0), "30", "b")};
    guide->holdBefore = 1;
    StartUpdateJob(At(19, 30));
    guide->AwaitHold();
    dvr->SetEpg(nullptr);  // not ours to install: destroy it directly
    guide.reset();
    EXPECT_EQ(dispatcher.posts, 0);  // nobody waits for an end notification
    EXPECT_EQ(StoredRows(), 0);      // the cut run's row is not kept
}

TEST_F(EpgTest, FileThatIsNoDatabaseIsKeptAsideAndTheGuideGoesOnWithANewOne) {
    std::filesystem::create_directories(env.Dir().File("data"));
    test::WriteBytes(GuideFile(), "Standard Jet DB");
    ASSERT_NO_THROW(MakeGuide());
    EXPECT_EQ(test::ReadBytes(GuideFile() + ".unreadable"), "Standard Jet DB");
    EXPECT_TRUE(env.HasError("ist keine Datenbank - sie wurde in " + GuideFile() +
                             ".unreadable umbenannt"));
    EXPECT_EQ(StoredRows(), 0);

    // The update job due at once runs in this same run and stores its rows.
    guide->rows = {InsertRow("ARD", At(20, 0), "30", "Tatort")};
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(1);
    EXPECT_EQ(StoredRows(), 1);
}

TEST_F(EpgTest, FileThatIsNoDatabaseFailsAGuideThatMayNotCreateOne) {
    std::filesystem::create_directories(env.Dir().File("data"));
    test::WriteBytes(GuideFile(), "Standard Jet DB");
    try {
        test::ScriptedSource readOnly(dvr.get(), false, "data/EPG.mdb", Services());
        ADD_FAILURE() << "opened";
    } catch (const EOdbcInitError& error) {
        EXPECT_STREQ(error.what(), "Fehler bei DB-Treiber Initialisierung (EPG)");
    }
    EXPECT_FALSE(std::filesystem::exists(GuideFile()));
}

TEST(EpgSetUpTest, ABadGuideFileTurnsOnlyTheGuideOff) {
    // The guide's file lies in a "folder" that is a plain file: it cannot be made.
    class BadFileGuides : public GuideFactory {
      public:
        explicit BadFileGuides(EpgServices services) : services_(services) {}
        std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource) override {
            return std::make_unique<test::ScriptedSource>(&owner, true, "kein Ordner/EPG.mdb",
                                                          services_);
        }

      private:
        EpgServices services_;
    };
    test::GuideTestRecorder r;
    test::WriteBytes(r.env.Dir().File("kein Ordner"), "x");
    test::WriteBytes(r.env.Dir().File("guide.xml"), "<tv/>");
    test::WriteBytes(r.env.Dir().File("lino.ini"),
                     "[DVR_SETUP]\r\nEPG=XmlTv\r\nXmlTvFile=guide.xml\r\n");
    BadFileGuides guides(r.Services());
    r.MakeRecorder(&guides);
    EXPECT_EQ(r.dvr->Epg(), nullptr);
    EXPECT_TRUE(
        r.env.HasError("Fehler bei DB-Treiber Initialisierung (EPG) - EPG wurde deaktiviert"));
    EXPECT_TRUE(IsDatabaseUseEnabled());  // the recordings catalogue stays in use
}

TEST_F(EpgTest, TheWorkerLowersItsOwnPriorityFirst) {
    std::promise<std::thread::id> lowered;
    EpgServices services = Services();
    services.lowerWorkerPriority = [&lowered] { lowered.set_value(std::this_thread::get_id()); };
    test::ScriptedSource lowGuide(dvr.get(), true, "data/EPG.mdb", services);
    std::future<std::thread::id> worker = lowered.get_future();
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(worker.get(), std::this_thread::get_id());
}

/// The file is mapped into this process (scans read the guide through a mapping).
bool MappedIntoProcess(const std::string& file) {
    const std::string path = std::filesystem::canonical(file).string();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with(" " + path))
            return true;
    return false;
}

TEST_F(EpgTest, ScansLeaveNothingResidentOnceAnUpdateRunOrACheckEnds) {
    int handedBack = 0;
    EpgServices services = Services();
    services.returnFreedMemory = [&handedBack] { ++handedBack; };
    guide = std::make_unique<test::ScriptedSource>(dvr.get(), true, "data/EPG.mdb", services);
    Store({InsertRow("ARD", At(20, 0), "30", "Tatort")});
    const auto scan = [this] {
        TTelecastList list;
        guide->FillTelecastList(list, {"SELECT * FROM TvProgram"});
        ASSERT_EQ(list.Count(), 1);
    };

    scan();
    ASSERT_TRUE(MappedIntoProcess(GuideFile()));
    guide->ReleaseMemory();  // as the auto-recording check does at its end
    EXPECT_FALSE(MappedIntoProcess(GuideFile()));
    EXPECT_EQ(handedBack, 1);

    scan();
    StartUpdateJob(At(19, 30));
    AwaitEndOfRun(1);
    EXPECT_FALSE(MappedIntoProcess(GuideFile()));
    EXPECT_EQ(handedBack, 2);
    scan();  // the next scan maps the file again
    EXPECT_TRUE(MappedIntoProcess(GuideFile()));
}

TEST_F(EpgTest, UserSqlRunsReadOnly) {
    MakeGuide();
    Store({InsertRow("ARD", At(20, 0), "30", "Tatort")});
    TTelecastList list;
    EXPECT_THROW(guide->FillTelecastList(
                     list, {"SELECT * FROM TvProgram WHERE (1=1); DROP TABLE TvProgram; --)"},
                     SqlOrigin::User),
                 DbError);
    EXPECT_THROW(guide->FillTelecastList(list, {"DELETE FROM TvProgram"}, SqlOrigin::User),
                 DbError);
    guide->FillTelecastList(list, {"SELECT * FROM TvProgram", "WHERE Title LIKE 'tat%'"},
                            SqlOrigin::User);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(StoredRows(), 1);
}

}  // namespace
}  // namespace recolino
