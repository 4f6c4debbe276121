#include "recdb/raw_rec_scan.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/dvr_job_list.h"
#include "core/fake_job_list_owner.h"
#include "recdb/rec_db.h"
#include "shell/format_date_time.h"
#include "support/settings_test_environment.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

const TDateTime kStart = EncodeDateTime(2026, 12, 14, 20, 15);
const TDateTime kEnd = EncodeDateTime(2026, 12, 14, 21, 46);

/// A folder whose file system never answers until the test lets it go.
class HangingFolder {
  public:
    ~HangingFolder() { Release(); }
    FolderLister Lister() {
        return [gate = gate_](const std::string&, const std::string&) {
            std::unique_lock lock(gate->mutex);
            gate->released.wait(lock, [&gate] { return gate->open; });
            return std::vector<FoundFile>{{"/mnt/spät.avi", 1}};
        };
    }
    void Release() {
        const std::lock_guard lock(gate_->mutex);
        gate_->open = true;
        gate_->released.notify_all();
    }

  private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

class RawRecScanTest : public ::testing::Test {
  protected:
    RawRecScanTest() : jobs(&owner, true, env.Dir().File("joblist.lst")) {
        owner.channelNames[2] = "ZDF";
        owner.captureFileMask = "$jobname.avi";
        jobs.AddJob(2, "s1", "Film", kEnd, kStart);
        std::filesystem::create_directories(Folder("eins"));
        std::filesystem::create_directories(Folder("zwei"));
    }
    std::string Folder(const std::string& name) const { return env.Dir().File(name); }
    void Write(const std::string& path, std::size_t bytes) const {
        test::WriteBytes(path, std::string(bytes, 'x'));
    }
    TRecording& ScanOnce(const RawRecScan& scan) {
        AddNewRawRec(catalogue, jobs.Job(0), scan, kEnd);
        EXPECT_EQ(catalogue.Count(), 1);
        return catalogue.Recording(catalogue.Count() - 1);
    }

    test::SettingsTestEnvironment env;
    test::FakeJobListOwner owner;
    TDvrJobList jobs;
    TRecDB catalogue{env.Dir().File("RecDB.mdb")};
};

TEST(CaptureFilePatternTest, StarBeforeTheLastDotOrAtTheEnd) {
    const struct {
        const char* name;
        const char* pattern;
    } cases[] = {
        {"Film.avi", "Film*.avi"},
        {"Film.Teil.2.mpg", "Film.Teil.2*.mpg"},
        {"Film", "Film*"},
        {".avi", ".avi*"},
        {"", "*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptureFilePattern(c.name), c.pattern) << c.name;
    }
}

TEST_F(RawRecScanTest, CataloguesTheMatchesOfEveryFolderWithTheirSizesSummed) {
    Write(Folder("eins") + "/Film.avi", 1500);
    Write(Folder("zwei") + "/Film.00.avi", 2600);
    Write(Folder("zwei") + "/Anderer Film.avi", 10);
    std::filesystem::create_directories(Folder("zwei") + "/Film.01.avi");  // a folder
    const RawRecScan scan{{Folder("eins") + "/", Folder("zwei"), Folder("fehlt")}, {}};

    const TRecording& recording = ScanOnce(scan);
    ASSERT_EQ(recording.Files().Count(), 2);
    EXPECT_EQ(recording.Files().FileNameAt(0), Folder("eins") + "/Film.avi");
    EXPECT_EQ(recording.Files().FileSizeAt(0), 1500);
    EXPECT_EQ(recording.Files().FileNameAt(1), Folder("zwei") + "/Film.00.avi");
    EXPECT_EQ(recording.SizekB(), 4);  // 4100 bytes
    EXPECT_EQ(recording.Title(), "Film");
    EXPECT_EQ(recording.ChannelName(), "ZDF");
    EXPECT_EQ(recording.RecStart(), kStart);
    EXPECT_EQ(recording.RecEnd(), kEnd);
    EXPECT_EQ(recording.Status(), kRecStatusUnprocessed);
    EXPECT_EQ(recording.Description(), "");  // no guide
    EXPECT_GE(recording.RecId(), 1);         // stored
    EXPECT_FALSE(catalogue.IsPending(recording));
}

TEST_F(RawRecScanTest, NamesWithLineBreaksAreCataloguedAndReadBackWhole) {
    jobs.Job(0).JobName = "Film\nTeil 2";
    const std::string first = Folder("eins") + "/Film\nTeil 2.avi";
    const std::string second = Folder("eins") + "/Film\nTeil 2.00.avi";
    Write(first, 15);
    Write(second, 26);
    ScanOnce(RawRecScan{{Folder("eins")}, {}});

    const TRecDB reopened(env.Dir().File("RecDB.mdb"));
    ASSERT_EQ(reopened.Count(), 1);
    const TRecording& read = reopened.Recording(0);
    ASSERT_EQ(read.Files().Count(), 2);
    EXPECT_EQ(read.Files().FileNameAt(0), second);  // in name order
    EXPECT_EQ(read.Files().FileNameAt(1), first);
    EXPECT_EQ(read.Files().FileSizeAt(0), 26);
    EXPECT_EQ(read.Status(), kRecStatusUnprocessed);  // not taken for damaged
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(RawRecScanTest, TakesTheGuidesDescriptionAndCataloguesEvenWithoutFiles) {
    std::string askedChannel;
    TDateTime askedStart = 0;
    const RawRecScan scan{{Folder("eins")}, [&](const std::string& channel, TDateTime start) {
                              askedChannel = channel;
                              askedStart = start;
                              return std::string("Ein Kommissar ermittelt.");
                          }};
    const TRecording& recording = ScanOnce(scan);
    EXPECT_EQ(askedChannel, "ZDF");
    EXPECT_EQ(askedStart, kStart);
    EXPECT_EQ(recording.Description(), "Ein Kommissar ermittelt.");
    EXPECT_EQ(recording.Files().Count(), 0);
    EXPECT_EQ(recording.SizekB(), 0);
}

TEST_F(RawRecScanTest, ARecordingWithGapsIsDamagedAndListsThemAfterTheDescription) {
    Write(Folder("eins") + "/Film.avi", 1500);
    Write(Folder("eins") + "/Film.01.avi", 2500);
    RawRecScan scan{{Folder("eins")}, [](const std::string&, TDateTime) {
                        return std::string("Ein Kommissar ermittelt.");
                    }};
    scan.gaps = {{kStart + 600 * kOneSecond, kStart + 640 * kOneSecond},
                 {kStart + 3600 * kOneSecond, kStart + 3605 * kOneSecond}};
    const std::string from = FormatDateTime("hh:nn:ss", kStart + 600 * kOneSecond);
    const std::string to = FormatDateTime("hh:nn:ss", kStart + 640 * kOneSecond);
    const std::string from2 = FormatDateTime("hh:nn:ss", kStart + 3600 * kOneSecond);
    const std::string to2 = FormatDateTime("hh:nn:ss", kStart + 3605 * kOneSecond);

    const TRecording& recording = ScanOnce(scan);
    EXPECT_EQ(recording.Status(), kRecStatusDamaged);
    EXPECT_EQ(recording.SizekB(), 4);
    EXPECT_EQ(recording.Description(), "Ein Kommissar ermittelt.\r\nAufnahmelücken: " + from + "-" +
                                           to + ", " + from2 + "-" + to2);
}

TEST_F(RawRecScanTest, WithoutRecordingFoldersNothingIsCatalogued) {
    AddNewRawRec(catalogue, jobs.Job(0), RawRecScan{}, kEnd);
    EXPECT_EQ(catalogue.Count(), 0);
}

TEST_F(RawRecScanTest, AFolderThatDoesNotAnswerIsGivenUpAndLogged) {
    Write(Folder("eins") + "/Film.avi", 1500);
    HangingFolder deadMount;
    const FolderLister hangingOrReal = [dead = deadMount.Lister()](const std::string& folder,
                                                                   const std::string& mask) {
        return folder.ends_with("/nfs") ? dead(folder, mask) : ListMatchingFiles(folder, mask);
    };
    const RawRecScan scan{
        {Folder("nfs"), Folder("eins")}, {}, hangingOrReal, std::chrono::milliseconds(50)};

    const TRecording& recording = ScanOnce(scan);
    ASSERT_EQ(recording.Files().Count(), 1);
    EXPECT_EQ(recording.Files().FileNameAt(0), Folder("eins") + "/Film.avi");
    EXPECT_TRUE(env.HasError("antwortet nicht")) << (env.Errors().empty() ? "" : env.Errors()[0]);
    deadMount.Release();  // the abandoned thread ends on its own
}

TEST(FolderScanTest, AnsweringListerIsWaitedForAndMissingFoldersGiveNothing) {
    test::TempDir dir;
    test::WriteBytes(dir.File("a.AVI"), "12345");
    test::WriteBytes(dir.File("b.mpg"), "1");
    const auto found =
        ListWithDeadline(ListMatchingFiles, dir.Path(), "*.avi", std::chrono::seconds(30));
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (std::vector<FoundFile>{{dir.File("a.AVI"), 5}}));
    EXPECT_EQ(ListMatchingFiles(dir.File("fehlt"), "*"), std::vector<FoundFile>{});
}

}  // namespace
}  // namespace recolino
