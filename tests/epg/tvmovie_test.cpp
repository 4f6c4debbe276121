#include "epg/tvmovie.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "core/odbc_init_error.h"
#include "epg/db_connection.h"
#include "epg/nxtvepg_insert.h"
#include "filter_test_support.h"
#include "guide_test_support.h"
#include "platform/fake/fake_child_runner.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;
using platform::KeyEvent;
using test::At;

constexpr int kEnter = 13;

/// PATH for the test: a folder that holds a "wine" (or none).
class ScopedPath {
  public:
    explicit ScopedPath(const std::string& folder) {
        if (const char* previous = std::getenv("PATH"))
            previous_ = previous;
        setenv("PATH", folder.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", previous_.c_str(), 1); }

  private:
    std::string previous_;
};

struct TvDatenRow {
    TDateTime start;
    std::string channel;
    std::string title;
    std::string dauer;
    std::string description;
    std::string shortDescription = "kurz &amp; gut";
    std::string cast = "";
};

class TvMovieTest : public ::testing::Test, public test::GuideTestRecorder {
  protected:
    TvMovieTest() : path(env.Dir().File("bin")) {
        MakeRecorder();
        fs::create_directories(TvMovieFolder());
        fs::create_directories(env.Dir().File("bin"));
        test::WriteBytes(env.Dir().File("bin/wine"), "");
        test::WriteBytes(AccessFile(), "stands for ClickFinder's database");
    }
    ~TvMovieTest() override {
        guide.reset();
        dvr.reset();
    }

    std::string TvMovieFolder() const { return env.Dir().File("tvm"); }
    std::string AccessFile() const { return TvMovieFolder() + "/tvdaten.mdb"; }

    /// The copy of tvdaten, made current for the Access file as it is.
    void FillCache(const std::vector<TvDatenRow>& rows) {
        const std::string cache = TvMovieCacheFile("data/EPG.mdb");
        TvMovieCache::Create(cache, TvMovieCache::StampOf(AccessFile()));
        DbConnection db(cache, DbAccess::ReadWrite);
        for (const TvDatenRow& row : rows)
            db.Execute(
                "INSERT INTO tvdaten (Datum,Uhrzeit,SenderKennung,Sendung,Dauer,"
                "Beschreibung,KurzBeschreibung,Darsteller) VALUES (" +
                std::to_string(static_cast<int>(row.start)) + ",0." +
                TimeDigits(TimeOf(row.start)) + ",'" + row.channel + "','" + row.title + "','" +
                row.dauer + "','" + row.description + "','" + row.shortDescription + "','" +
                row.cast + "')");
    }
    void MakeGuide(bool directMode) {
        guide = std::make_unique<TTvMovie>(
            dvr.get(), directMode, AccessFile(), "data/EPG.mdb", Services(),
            GuideProgramServices{desktop, desktop, keyboard, clock, children});
    }
    void RunUpdate() {
        const int runs = dispatcher.finished + 1;
        dvr->Settings.PassiveEpgUpdate = passive;
        dvr->SetState(DVR_ST_UpdatingEpg);
        guide->StartUpdate();
        for (int i = 0; i < 20000 && (dispatcher.finished < runs || guide->IsUpdating()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(dispatcher.finished, runs);
    }
    std::vector<std::string> TitlesOf(const TDvrFilter& filter) {
        return test::TitlesOf(*guide, filter);
    }
    void Broadcasts(TTelecastList& list, const std::string& channel) {
        guide->GetTCLByChannel(list, channel, At(0, 0));
    }
    int OwnRows() {
        DbConnection db(GuideFile(), DbAccess::ReadOnly);
        DbQuery query = db.Query("SELECT Count(*) AS N FROM TvProgram");
        return query.Next() ? static_cast<int>(query.Field("N").AsInteger()) : -1;
    }

    ScopedPath path;
    bool passive = false;
    platform::FakeDesktop desktop;
    platform::FakeChildRunner children;
    platform::FakeKeyboard keyboard;
    std::unique_ptr<TTvMovie> guide;
};

const std::vector<TvDatenRow> kRows{
    {At(20, 15), "ZDF ", "Tom &amp;amp; Jerry", "95 Min.", "a<br>b &foo; c"},
    {At(21, 50), "ZDF ", "Krimi", "", "&bdquo;Wer?&ldquo;"},
    {At(20, 0), "ARD", "Tagesschau", "15", ""},
};

TEST_F(TvMovieTest, DirectModeAnswersFromTvDatenDecodingItsTexts) {
    FillCache(kRows);
    MakeGuide(true);
    TTelecastList list;
    Broadcasts(list, "ZDF");
    ASSERT_EQ(list.Count(), 2);
    const TTelecast& film = list.Telecast(0);
    EXPECT_EQ(film.Title, "Tom & Jerry");
    EXPECT_EQ(film.Description, "a\r\nb  c");
    EXPECT_EQ(film.ShortDescription, "kurz & gut");
    EXPECT_EQ(film.ChannelName, "ZDF ");
    EXPECT_NEAR(film.EndsAt - film.StartsAt, 95 * kOneMinute, kOneSecond);
    EXPECT_NEAR(list.Telecast(1).EndsAt - list.Telecast(1).StartsAt, 120 * kOneMinute, kOneSecond);
    EXPECT_EQ(list.Telecast(1).Description, "\"Wer?\"");
}

TEST_F(TvMovieTest, OnlyTheWorkerReadsTheChangedFileAndAFailureIsTriedOncePerChange) {
    FillCache(kRows);
    test::WriteBytes(AccessFile(), "ClickFinder's database, changed");
    children.answer = platform::ChildResult{platform::ChildOutcome::TimedOut, ""};
    passive = true;
    MakeGuide(true);
    RunUpdate();  // the worker has done what it had to by its end
    ASSERT_EQ(children.Calls().size(), 1u);
    EXPECT_NE(children.Threads()[0], std::this_thread::get_id());
    EXPECT_EQ(children.Calls()[0].time, std::chrono::minutes(10));
    EXPECT_TRUE(
        env.HasError("TV Movie: " + AccessFile() + " could not be read (no answer after 600 s)"));
    for (int question = 0; question < 2; ++question) {
        TTelecastList list;
        Broadcasts(list, "ZDF");
        EXPECT_EQ(list.Count(), 2);  // from the old copy
    }

    // The next start remembers the failed file; an update does not try it either.
    guide.reset();
    MakeGuide(true);
    RunUpdate();
    EXPECT_EQ(children.Calls().size(), 1u);
    // A change of the file is read (tried) again.
    test::WriteBytes(AccessFile(), "ClickFinder's database, changed again");
    RunUpdate();
    EXPECT_EQ(children.Calls().size(), 2u);
    for (const std::thread::id thread : children.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(TvMovieTest, TheGuideIsMadeAtOnceWhileTheAccessFileIsStillBeingRead) {
    /// A read that hangs until the program ends (or, on a guide that reads at set-up, 5 s).
    class HangingRead : public platform::ChildRunner {
      public:
        platform::ChildResult Run(const std::function<void()>&,
                                  const platform::ChildLimits& limits) override {
            started = true;
            for (int i = 0; i < 5000 && !(limits.stop != nullptr && *limits.stop); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const bool stopped = limits.stop != nullptr && *limits.stop;
            return {stopped ? platform::ChildOutcome::Stopped : platform::ChildOutcome::TimedOut,
                    ""};
        }
        std::atomic<bool> started = false;
    } hanging;
    auto made = std::make_unique<TTvMovie>(
        dvr.get(), true, AccessFile(), "data/EPG.mdb", Services(),
        GuideProgramServices{desktop, desktop, keyboard, clock, hanging});
    TTelecastList list;
    made->GetTCLByChannel(list, "ZDF", At(0, 0));
    EXPECT_EQ(list.Count(), 0);  // no guide yet
    for (int i = 0; i < 5000 && !hanging.started; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(hanging.started);
    made.reset();  // ends the read
    // Stopped by the end of the program, not by the file: no error, the next start reads it.
    EXPECT_TRUE(env.Errors().empty());
    EXPECT_FALSE(fs::exists(TvMovieCacheFile("data/EPG.mdb") + ".failed"));
}

TEST_F(TvMovieTest, DirectModeUpdateRunsTvUpdateAndAnswersDatumQuestions) {
    FillCache(kRows);
    test::WriteBytes(TvMovieFolder() + "/tvupdate.exe", "");
    test::WriteBytes(TvMovieFolder() + "/tvghost.exe", "");
    test::WriteBytes(TvMovieFolder() + "/updatesogehts.html", "");
    const std::string accessBytes = test::ReadBytes(AccessFile());
    platform::FakeProgram wine;
    wine.takesForeground = false;
    desktop.SetProgram(env.Dir().File("bin/wine"), wine);
    MakeGuide(true);
    const platform::WindowId question =
        desktop.AddWindow({0, 4711, false, true, false}, "Bitte Datum bestaetigen");
    desktop.SetForegroundWindow(question);
    const long long waitedBefore = clock.WaitedMilliseconds();
    RunUpdate();

    const platform::FakeProcess& updater = desktop.LastSpawned();
    EXPECT_EQ(updater.request.program, env.Dir().File("bin/wine"));
    EXPECT_EQ(updater.request.arguments,
              std::vector<std::string>{TvMovieFolder() + "/tvupdate.exe"});
    EXPECT_EQ(updater.request.workingDirectory, TvMovieFolder());
    EXPECT_FALSE(updater.running);
    EXPECT_FALSE(fs::exists(TvMovieFolder() + "/updatesogehts.html"));
    // No Control+U for tvupdate; one Enter per half-second check, 90 s without a change.
    const long long checks = (clock.WaitedMilliseconds() - waitedBefore) / 500;
    EXPECT_GE(checks, 180);
    EXPECT_EQ(keyboard.Events().size(), static_cast<std::size_t>(2 * checks));
    for (const KeyEvent& event : keyboard.Events())
        EXPECT_EQ(event.virtualKey, kEnter);
    EXPECT_EQ(test::ReadBytes(AccessFile()), accessBytes);
    DbConnection cache(guide->DbFile(), DbAccess::ReadOnly);
    EXPECT_THROW(cache.Query("SELECT * FROM TvProgram"), std::exception);
}

TEST_F(TvMovieTest, TvGhostGetsControlU) {
    FillCache({});
    test::WriteBytes(TvMovieFolder() + "/tvghost.exe", "");
    MakeGuide(true);
    RunUpdate();
    EXPECT_EQ(desktop.LastSpawned().request.arguments,
              std::vector<std::string>{TvMovieFolder() + "/tvghost.exe"});
    const std::vector<KeyEvent> controlU{{17, false}, {85, false}, {85, true}, {17, true}};
    EXPECT_EQ(keyboard.Events(), controlU);
}

TEST_F(TvMovieTest, CopyModeCopiesNewRowsUndecodedOnlyAfterAnUpdateProgramRan) {
    FillCache(kRows);
    MakeGuide(false);
    RunUpdate();  // no update program: nothing copied
    EXPECT_TRUE(env.HasError("Kein Update-Programm gefunden"));
    EXPECT_EQ(OwnRows(), 0);

    passive = true;  // copies without running the update program
    RunUpdate();
    EXPECT_EQ(OwnRows(), 3);
    TTelecastList list;
    Broadcasts(list, "ZDF");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Telecast(0).Title, "Tom &amp;amp; Jerry");
    EXPECT_EQ(list.Telecast(0).Description, "a\r\nb &foo; c");
    EXPECT_NEAR(list.Telecast(0).EndsAt - list.Telecast(0).StartsAt, 95 * kOneMinute, kOneSecond);
    RunUpdate();  // nothing after the last stored start
    EXPECT_EQ(OwnRows(), 3);
    EXPECT_EQ(desktop.SpawnCount(), 0);
}

TEST_F(TvMovieTest, WithoutWineTheUpdateEndsWithAnError) {
    FillCache({});
    fs::remove(env.Dir().File("bin/wine"));
    test::WriteBytes(TvMovieFolder() + "/tvupdate.exe", "");
    MakeGuide(true);
    RunUpdate();
    EXPECT_TRUE(env.HasError("wine nicht gefunden"));
    EXPECT_EQ(desktop.SpawnCount(), 0);
}

const std::vector<TvDatenRow> kFilterRows{
    {At(20, 15), "ARD", "Tatort", "90", "Kommissare ermitteln", "Krimi", "Til Schweiger"},
    {At(18, 0), "ARD", "Tatort: begun", "90", "", "Krimi", "Til Schweiger"},
    {At(21, 50), "ZDF", "Keinohrhasen", "110", "Eine Komödie", "Film", "Nora Tschirner"},
    {At(22, 0), "ZDF", "heute journal", "30", "Nachrichten", "Nachrichten", ""},
};

TEST_F(TvMovieTest, DirectModeFiltersSearchTvDatenColumnsFromNowOn) {
    FillCache(kFilterRows);
    MakeGuide(true);
    const TDvrFilter castAndAny = test::Phrases({{2, "Schweiger"}, {4, "x"}});
    std::vector<std::string> query;
    guide->BuildFilterQuery(castAndAny, query);
    EXPECT_EQ(query, (std::vector<std::string>{
                         kTvDatenSelectLine, "FROM tvdaten",
                         "WHERE (Datum+Uhrzeit > #12/14/2026 19:00:00#) AND",
                         "(Darsteller LIKE '%Schweiger%') AND ",
                         "(SenderKennung LIKE '%x%' OR Sendung LIKE '%x%' OR KurzBeschreibung "
                         "LIKE '%x%' OR Beschreibung LIKE '%x%' OR Darsteller LIKE '%x%' OR "
                         "Originaltitel LIKE '%x%' OR Regie LIKE '%x%' OR KurzKritik LIKE '%x%')",
                         "ORDER BY Datum, Uhrzeit"}));

    const struct {
        const char* what;
        TDvrFilter filter;
        std::vector<std::string> titles;
    } cases[] = {
        {"cast", test::Phrases({{2, "schweiger"}}), {"Tatort"}},
        {"short description", test::Phrases({{1, "krimi"}}), {"Tatort"}},
        {"long description", test::Phrases({{1, "komödie"}}), {"Keinohrhasen"}},
        {"any field reaches the cast", test::Phrases({{4, "tschirner"}}), {"Keinohrhasen"}},
        {"channel and title",
         test::Phrases({{3, "zdf"}, {0, "e"}}),
         {"Keinohrhasen", "heute journal"}},
        {"tvdaten SQL",
         TDvrFilter(fkTvMovieSql, {"Darsteller LIKE '%Tschirner%'"}),
         {"Keinohrhasen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TitlesOf(c.filter), c.titles);
    }
    // The check asks for all generic filters at once; tvdaten answers them one by one.
    std::vector<const TDvrFilter*> generic;
    std::vector<std::vector<std::string>> expected;
    for (const auto& c : cases) {
        if (c.filter.FilterKind == fkGeneric) {
            generic.push_back(&c.filter);
            expected.push_back(c.titles);
        }
    }
    const auto lists = test::OnePassLists(*guide, generic);
    for (std::size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(test::TitlesIn(*lists[i]), expected[i]) << i;
}

TEST_F(TvMovieTest, FilterSupportFollowsTheTableTheModeReads) {
    FillCache(kFilterRows);
    const struct {
        const char* what;
        TDvrFilter filter;
        bool direct;
        bool copy;
    } cases[] = {
        {"cast phrase", test::Phrases({{0, "Tatort"}, {2, "Schweiger"}}), true, false},
        {"unknown search type", test::Phrases({{7, "x"}}), false, false},
        {"TvProgram SQL", TDvrFilter(fkSql, {"Title='Tatort'"}), false, true},
        {"tvdaten SQL", TDvrFilter(fkTvMovieSql, {"Sendung='Tatort'"}), true, false},
    };
    for (const bool directMode : {true, false}) {
        SCOPED_TRACE(directMode ? "direct mode" : "copy mode");
        guide.reset();
        MakeGuide(directMode);
        EXPECT_EQ(guide->SqlFilterKind(), directMode ? fkTvMovieSql : fkSql);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const bool supported = directMode ? c.direct : c.copy;
            EXPECT_EQ(guide->IsFilterSupported(c.filter), supported);
            if (!supported) {
                EXPECT_THROW(TitlesOf(c.filter), std::runtime_error);
            }
        }
    }
    // Copy mode asks its own table the way every guide does.
    passive = true;
    RunUpdate();
    EXPECT_EQ(TitlesOf(TDvrFilter(fkSql, {"Title='Tatort'"})), std::vector<std::string>{"Tatort"});
}

TEST_F(TvMovieTest, AFileThatIsNoTvMovieDatabaseIsLoggedAndTheGuideStays) {
    const std::string fixture = RECOLINO_SOURCE_DIR "/../shared/fixtures/mdb/access97-types.mdb";
    struct Case {
        std::string file;
        std::string logged;
    } const cases[] = {{AccessFile(), "not an Access database"}, {fixture, "no table tvdaten"}};
    passive = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!fs::exists(c.file)) {
            GTEST_SKIP() << "Access fixtures not found: " << c.file;
        }
        for (const bool directMode : {true, false}) {
            SCOPED_TRACE(directMode ? "direct mode" : "copy mode");
            guide.reset();
            fs::remove(TvMovieCacheFile("data/EPG.mdb") + ".failed");
            env.Log().DeleteError(-1);
            guide = std::make_unique<TTvMovie>(
                dvr.get(), directMode, c.file, "data/EPG.mdb", Services(),
                GuideProgramServices{desktop, desktop, keyboard, clock, children});
            RunUpdate();
            EXPECT_TRUE(env.HasError(c.logged));
        }
    }
}

}  // namespace
}  // namespace recolino
