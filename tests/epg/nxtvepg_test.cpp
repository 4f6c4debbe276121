#include "epg/nxtvepg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "guide_test_support.h"
#include "platform/fake/fake_child_runner.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/linux/posix_process_api.h"
#include "shell/text_file.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;
using test::At;

/// A clock for real programs: each wait sleeps a fiftieth of its time, so a 60-second time-out
/// passes in a little over a second while the programs run at their own speed.
class FastClock : public platform::Clock {
  public:
    explicit FastClock(double now) : now_(now) {}
    double Now() const override { return now_; }
    void Wait(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::microseconds(milliseconds * 20));
        now_ = now_ + milliseconds / 86400000.0;
    }

  private:
    std::atomic<double> now_;
};

/// Summer time starts on 28 March 2027 at 2:00 in this zone.
class CentralEuropeanTime {
  public:
    CentralEuropeanTime() {
        if (const char* previous = std::getenv("TZ"))
            previous_ = previous;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~CentralEuropeanTime() {
        if (previous_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous_.c_str(), 1);
        tzset();
    }

  private:
    std::string previous_;
};

/// One line of the programme dump: 24 tab-separated fields, the read ones filled.
std::string DumpLine(const std::string& key, const std::string& date, const std::string& start,
                     const std::string& stop, const std::string& title,
                     const std::string& description = "text") {
    std::string line = key + "\t" + date + "\t" + start + "\t" + stop;
    for (int field = 5; field <= 22; ++field)
        line += "\t";
    return line + "\t" + title + "\t" + description;
}

std::string ChannelLine(const std::string& key, const std::string& name) {
    return key + "\t\t\t\t\t\t" + name;
}

/// Cancels the run when it asks for the last stored entry, right before the import.
class CancelBeforeImport : public TNxTvEpg {
  public:
    using TNxTvEpg::TNxTvEpg;
    TDateTime GetLastEntryTime() override {
        CancelUpdate();
        return TNxTvEpg::GetLastEntryTime();
    }
};

class NxTvEpgTest : public ::testing::Test, public test::GuideTestRecorder {
  protected:
    NxTvEpgTest() {
        MakeRecorder();
        ForceDirectories(CollectorFolder());
        WriteProvider("abcd1234.epg", 60);
    }
    ~NxTvEpgTest() override {
        guide.reset();
        dvr.reset();
    }

    std::string CollectorFolder() const { return env.Dir().File("nx"); }
    std::string Collector() const { return CollectorFolder() + "/nxtvepg"; }
    std::string WorkFile(const std::string& name) const { return env.Dir().File("data/" + name); }

    void InstallStandIn() {
        fs::copy_file(RECOLINO_SOURCE_DIR "/tests/epg/fake_nxtvepg.sh", Collector());
    }
    /// A provider file whose time lies the given seconds in the past.
    void WriteProvider(const std::string& name, int ageSeconds) {
        const std::string path = CollectorFolder() + "/" + name;
        test::WriteBytes(path, "epg");
        fs::last_write_time(path,
                            fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    }
    void WriteDump(const std::string& kind, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        test::WriteBytes(CollectorFolder() + "/" + kind + "-1234.txt", text);
    }

    template <class Guide = TNxTvEpg>
    void MakeGuide(GuideProgramServices programs) {
        guide =
            std::make_unique<Guide>(dvr.get(), Collector(), "data/EPG.mdb", Services(), programs);
    }
    GuideProgramServices RealPrograms() { return {posix, desktop, keyboard, fastClock, children}; }
    GuideProgramServices FakePrograms() { return {desktop, desktop, keyboard, clock, children}; }

    /// Runs one update as an update job that has secondsLeft to go, and waits for its end.
    void RunUpdate(int secondsLeft = 100) {
        const int runs = dispatcher.finished + 1;
        dvr->JobList().AddJob(0, "u", "EPG", clock.Now() + secondsLeft * kOneSecond, clock.Now());
        dvr->SetState(DVR_ST_UpdatingEpg);
        guide->StartUpdate();
        AwaitEnd(runs);
    }
    void AwaitEnd(int runs) {
        for (int i = 0; i < 20000 && (dispatcher.finished < runs || guide->IsUpdating()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(dispatcher.finished, runs);
    }
    std::vector<test::GuideRow> Rows() { return test::StoredGuideRows(GuideFile()); }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const test::GuideRow& row : Rows())
            titles.push_back(row.title);
        return titles;
    }

    FastClock fastClock{At(19, 0)};
    platform::PosixProcessApi posix;
    platform::FakeDesktop desktop;
    platform::FakeChildRunner children;
    platform::FakeKeyboard keyboard;
    std::unique_ptr<TNxTvEpg> guide;
};

TEST_F(NxTvEpgTest, ImportsTheDumpsOfTheCollector) {
    CentralEuropeanTime zone;
    InstallStandIn();
    WriteDump("ai", {ChannelLine("ard.de", "Das Erste"), ChannelLine("ZDF.de", "ZDF"),
                     ChannelLine("ard.de", "Second name of ard")});
    WriteDump("pi", {DumpLine("ard.de", "2026-12-14", "18:00", "19:30", "Before now"),
                     DumpLine("ard.de", "2026-12-14", "19:00", "19:30", "At now"),
                     DumpLine("zdf.de", "2026-12-14", "19:01", "20:15", "Tom's \"Film\""),
                     DumpLine("ard.de", "2026-12-14", "23:30", "00:15", "Late", "M\xfcnchen"),
                     DumpLine("unknown", "2026-12-15", "0:00", "1:00", "Nobody's"),
                     DumpLine("ard.de", "2027-03-28", "01:30", "03:30", "Spring night"),
                     DumpLine("ard.de", "2027-10-31", "01:30", "03:30", "Autumn night"),
                     DumpLine("ard.de", "2027-11-01", "20:30", "21:00", "Last")});
    MakeGuide(RealPrograms());
    RunUpdate();

    test::ExpectGuideRows(
        Rows(),
        {
            {"ZDF", At(19, 1), 74, "Tom's Film", "text"},  // quotes group, as in separated fields
            {"Das Erste", At(23, 30), 45, "Late", "M\xc3\xbcnchen"},
            {"", At(0, 0, 15), 60, "Nobody's", "text"},
            {"Das Erste", EncodeDateTime(2027, 3, 28, 1, 30), 60, "Spring night", "text"},
            {"Das Erste", EncodeDateTime(2027, 10, 31, 1, 30), 180, "Autumn night", "text"},
            {"Das Erste", EncodeDateTime(2027, 11, 1, 20, 30), 30, "Last", "text"},
        });
    EXPECT_FALSE(fs::exists(WorkFile("Channels.txt")));
    EXPECT_FALSE(fs::exists(WorkFile("TvProgram.txt")));
    EXPECT_EQ(dvr->State(), DVR_ST_Idle);

    // The next run starts after the last stored start, to the second.
    WriteDump("pi", {DumpLine("ard.de", "2027-11-01", "20:30", "21:00", "Last again"),
                     DumpLine("ard.de", "2027-11-01", "20:31", "21:00", "A minute later")});
    RunUpdate();
    EXPECT_EQ(Titles().back(), "A minute later");
    EXPECT_EQ(Rows().size(), 7U);
}

TEST_F(NxTvEpgTest, AnUnreadableLineEndsTheUpdateWithTheGuideAsBeforeAndNoWorkFiles) {
    InstallStandIn();
    WriteDump("ai", {ChannelLine("ard.de", "Das Erste"), ChannelLine("zdf.de", "ZDF")});
    // The dump lists channel after channel: the second one's broadcasts start earlier.
    const std::vector<std::string> whole = {
        DumpLine("ard.de", "2026-12-14", "21:00", "22:00", "ARD"),
        DumpLine("zdf.de", "2026-12-14", "20:00", "21:00", "ZDF")};
    const std::string bad[] = {"2026-13-40\t20:00\t21:00", "2026-12-14\t25:00\t21:00",
                               "2026-12-14\t20:00\tlate", "2026-12-14"};
    for (const std::string& fields : bad) {
        SCOPED_TRACE(fields);
        WriteDump("pi", {whole[0], "ard.de\t" + fields, whole[1]});
        MakeGuide(RealPrograms());
        RunUpdate();
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(env.HasError("TvProgram.txt, line 2"));
        EXPECT_FALSE(fs::exists(WorkFile("Channels.txt")));
        EXPECT_FALSE(fs::exists(WorkFile("TvProgram.txt")));
        EXPECT_EQ(dvr->State(), DVR_ST_Idle);

        // The next whole dump is taken as if the broken one had never been.
        WriteDump("pi", whole);
        RunUpdate();
        EXPECT_EQ(Titles(), (std::vector<std::string>{"ARD", "ZDF"}));
        guide.reset();
        fs::remove(GuideFile());
    }
}

TEST_F(NxTvEpgTest, OverlongLinesAreRefusedAndLongFieldsCutAtWholeCharacters) {
    InstallStandIn();
    WriteDump("ai", {ChannelLine("ard.de", std::string(60, 'K'))});
    const std::string title = std::string(254, 'T') + "\xc3\x84\xc3\x84";  // 256 characters
    const std::string description = std::string(64 * 1024 - 1, 'd') + "\xc3\xa4 und mehr";
    WriteDump("pi", {DumpLine("ard.de", "2026-12-14", "20:00", "21:00", title, description),
                     DumpLine("ard.de", "2026-12-14", "21:00", "22:00", "Riesig",
                              std::string(300 * 1024, '\t')),
                     DumpLine("ard.de", "2026-12-14", "22:00", "23:00", "Danach")});
    MakeGuide(RealPrograms());
    RunUpdate();

    const std::vector<test::GuideRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].channel, std::string(50, 'K'));
    EXPECT_EQ(rows[0].title, std::string(254, 'T') + "\xc3\x84");
    EXPECT_EQ(rows[0].description, std::string(64 * 1024 - 1, 'd'));
    EXPECT_EQ(rows[1].title, "Danach");
    EXPECT_TRUE(env.HasError("TvProgram.txt, Zeile 2: länger als 262144 Bytes - übergangen"));
}

/// /proc shows the process gone or ended (a zombie waits for its parent's next look).
bool HasEnded(int processId) {
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    std::string pid, name, state;
    return !(stat >> pid >> name >> state) || state == "Z";
}

TEST_F(NxTvEpgTest, ADumpThatNeverEndsIsEndedAndStoresNothing) {
    InstallStandIn();
    WriteDump("ai", {ChannelLine("ard.de", "Das Erste")});
    WriteDump("pi", {DumpLine("ard.de", "2026-12-14", "20:00", "21:00", "Printed")});
    test::WriteBytes(CollectorFolder() + "/hang-pi", "");
    MakeGuide(RealPrograms());
    RunUpdate();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(env.HasError("Timeout during update of " + WorkFile("TvProgram.txt")));
    EXPECT_TRUE(fs::exists(WorkFile("TvProgram.txt")));
    const std::string processId = test::ReadBytes(CollectorFolder() + "/hang-pi.pid");
    ASSERT_FALSE(processId.empty());
    EXPECT_TRUE(HasEnded(std::stoi(processId)));
}

TEST_F(NxTvEpgTest, ACancelDuringTheImportDeletesTheWorkFilesABreakBeforeKeepsThem) {
    InstallStandIn();
    WriteDump("ai", {ChannelLine("ard.de", "Das Erste")});
    WriteDump("pi", {DumpLine("ard.de", "2026-12-14", "20:00", "21:00", "Not stored")});
    MakeGuide<CancelBeforeImport>(RealPrograms());
    RunUpdate();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(fs::exists(WorkFile("Channels.txt")));
    EXPECT_FALSE(fs::exists(WorkFile("TvProgram.txt")));

    guide.reset();
    test::WriteBytes(CollectorFolder() + "/hang-pi", "");
    MakeGuide(RealPrograms());
    dvr->JobList().AddJob(0, "u", "EPG", clock.Now() + 100 * kOneSecond, clock.Now());
    dvr->SetState(DVR_ST_UpdatingEpg);
    const int runs = dispatcher.finished + 1;
    guide->StartUpdate();
    for (int i = 0; i < 5000 && test::ReadBytes(WorkFile("TvProgram.txt")).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    guide->CancelUpdate();
    AwaitEnd(runs);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(fs::exists(WorkFile("Channels.txt")));
    EXPECT_FALSE(test::ReadBytes(WorkFile("TvProgram.txt")).empty());
}

TEST_F(NxTvEpgTest, CollectsOnlyWithMoreThanTwoMinutesLeftThenDumpsTheNewestProvider) {
    WriteProvider("wxyz9999.epg", 3600);
    WriteProvider("efgh5678.epg", 10);
    test::WriteBytes(Collector(), "");
    struct Case {
        int secondsLeft;
        std::vector<std::string> firstArguments;
    } const cases[] = {{100, {"-dump", "ai", "-prov", "5678"}}, {600, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        MakeGuide(FakePrograms());
        const int spawnsBefore = desktop.SpawnCount();
        RunUpdate(c.secondsLeft);
        guide.reset();
        ASSERT_GT(desktop.SpawnCount(), spawnsBefore);
        const platform::FakeProcess* first = desktop.Process(1000 + spawnsBefore);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->request.arguments, c.firstArguments);
        // The fake dump never ends: the update stops at the channel dump's time-out.
        EXPECT_EQ(desktop.LastSpawned().request.arguments,
                  (std::vector<std::string>{"-dump", "ai", "-prov", "5678"}));
        EXPECT_FALSE(desktop.LastSpawned().running);
    }
    EXPECT_TRUE(Rows().empty());
}

TEST_F(NxTvEpgTest, MissingProgramOrProviderFileEndsTheUpdate) {
    test::WriteBytes(Collector(), "");
    fs::remove(CollectorFolder() + "/abcd1234.epg");
    MakeGuide(FakePrograms());
    RunUpdate();
    EXPECT_TRUE(env.HasError("Keine gültige NxTvEpg Provider-Datei gefunden"));
    fs::remove(Collector());
    RunUpdate();
    EXPECT_TRUE(env.HasError("Nxtvepg.exe nicht gefunden !"));
    EXPECT_EQ(desktop.SpawnCount(), 0);
}

}  // namespace
}  // namespace recolino
