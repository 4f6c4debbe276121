// Sudden death and full disks: whatever moment a running copy is killed at, its job file and
// settings file stay readable and keep every job whose forward it answered; a save that cannot
// be written keeps the old file and says so. A guide import killed at any moment leaves a
// guide that the next import makes whole.
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_job.h"
#include "epg/db_connection.h"
#include "program_copies.h"
#include "shell/date_time.h"
#include "shell/fields.h"
#include "shell/format_date_time.h"
#include "shell/ini_file.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Eventually;

constexpr int kMaxKills = 30;
constexpr auto kKillTestTime = 45s;
/// A later start that ends this soon got its answer: giving up on the start lock takes longer.
constexpr auto kAnswerPatience = 3s;

/// The -add arguments of the n-th job: a day of its own in 2099, so that no two collide.
std::string AddArguments(int n) {
    const TDateTime day = EncodeDate(2099, 1, 1) + n;
    const std::string date = FormatDateTime("dd.mm.yyyy", day);
    return date + ";20:15;" + date + ";21:45;ZDF;Killed" + std::to_string(n);
}

/// The names of the jobs in the job file; a line that does not read as a job fails the test.
std::vector<std::string> JobNames(const std::string& path) {
    std::vector<std::string> names;
    if (!fs::exists(path))
        return names;
    const auto lines = ReadTextLines(path);
    EXPECT_TRUE(lines.has_value()) << path;
    for (const std::string& line : lines.value_or(std::vector<std::string>{})) {
        TDvrJob job;
        EXPECT_TRUE(job.FromText(line) && FieldCount(line) >= 5) << "job file line: " << line;
        names.push_back(job.JobName);
    }
    return names;
}

/// The settings file holds what the test wrote into it, whole.
void ExpectSettingsRead(const test::ProgramCopies& copies) {
    const auto lines = ReadTextLines(copies.File("lino.ini"));
    ASSERT_TRUE(lines.has_value());
    const IniFile ini(*lines);
    EXPECT_EQ(ini.ReadString("DVR_SETUP", "UseTunerSoftware", "missing"), "0");
    EXPECT_EQ(ini.ReadInteger("DVR_SETUP", "StopLater", -1), 5);
}

class KillTest : public ::testing::Test, protected test::ProgramCopies {
  protected:
    /// Hands the n-th job to the running copy; true when the copy answered.
    bool Forward(int n) {
        const std::string arguments = AddArguments(n);
        const pid_t later = Start({"-add", arguments});
        std::optional<int> code = ExitCode(later, kAnswerPatience);
        const bool answered = code == 0 && Logged("Parameter \"-add " + arguments +
                                                  "\" an laufende Recolino-Instanz weitergeleitet");
        if (!code && !ExitCode(later, 15s))
            Kill(later);  // it found no running copy and became the running copy itself
        return answered;
    }

    std::mt19937 random_{20040420};
};

TEST_F(KillTest, AKilledCopyKeepsItsFilesReadableAndEveryAnsweredJob) {
    WriteTunerlessSettings();
    std::vector<std::string> answered;
    int next = 0;
    const auto end = std::chrono::steady_clock::now() + kKillTestTime;
    for (int kill = 0; kill < kMaxKills && std::chrono::steady_clock::now() < end; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int started = CountLinesStartingWith("Initialisierung abgeschlossen.");
        const pid_t running = Start({});
        // Every third kill lands in the start-up, every third in the shut-down's save.
        const int moment = kill % 3;
        if (moment == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(random_() % 400));
        } else {
            ASSERT_TRUE(Eventually([&] {
                return CountLinesStartingWith("Initialisierung abgeschlossen.") > started;
            }));
            for (int jobs = 1 + static_cast<int>(random_() % 3); jobs > 0; --jobs, ++next) {
                if (Forward(next))
                    answered.push_back("Killed" + std::to_string(next));
            }
            if (moment == 2) {
                ::kill(running, SIGTERM);
                std::this_thread::sleep_for(std::chrono::microseconds(random_() % 30000));
            }
        }
        Kill(running);

        ExpectSettingsRead(*this);
        const std::vector<std::string> names = JobNames(File("joblist.lst"));
        for (const std::string& name : answered)
            EXPECT_THAT(names, ::testing::Contains(name)) << "answered, but not in the job file";
        if (HasFailure())
            break;
    }
    EXPECT_FALSE(answered.empty()) << "no forward was answered: the test proved nothing";
}

/// The process has a handler of its own for SIGTERM (before that the signal kills it anyway).
bool CatchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1u) != 0;
    }
    return false;
}

/// SIGTERM while the copy is still starting ends it through its close-down, never half made.
class EarlySigtermTest : public ::testing::Test, protected test::ProgramCopies {};

TEST_F(EarlySigtermTest, SigtermInTheFirstSecondRunsTheShutDown) {
    enum class Moment { StartLine, InitCompleted, Random };
    const struct {
        const char* name;
        bool firstStart;  ///< no lino.ini yet: the settings dialog is queued
        Moment moment;
    } cases[] = {
        {"at the start line", false, Moment::StartLine},
        {"at init completed", false, Moment::InitCompleted},
        {"at a random moment", false, Moment::Random},
        {"first start, at init completed", true, Moment::InitCompleted},
    };
    std::mt19937 random{20261214};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(File("lino.ini"));
        fs::remove(File("lino.log"));
        if (!c.firstStart)
            WriteTunerlessSettings();
        const pid_t running = Start({});
        if (c.moment == Moment::Random) {
            // Loading the libraries comes before the program's first line can catch anything.
            ASSERT_TRUE(Eventually([&] { return CatchesSigterm(running); }, 10s));
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1000));
        } else {
            const char* line = c.moment == Moment::StartLine ? "Recolino ohne Parameter gestartet."
                                                             : "Initialisierung abgeschlossen.";
            ASSERT_TRUE(Eventually([&] { return Logged(line); }, 10s));
        }
        ASSERT_EQ(::kill(running, SIGTERM), 0);
        EXPECT_EQ(ExitCode(running), 0);
        // The main-window settings are written only by the close-down.
        EXPECT_NE(Read("lino.ini").find("[Settings]"), std::string::npos);
        EXPECT_TRUE(fs::exists(File("joblist.lst")));
        const std::vector<std::string> texts = LogTexts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "Recolino beendet.");
    }
}

/// A guide file of many channels, each listing its broadcasts together, as grabbers write them:
/// a cut-off import reaches only the first channels.
std::string GeneratedGuide(int channels, int perChannel) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    const std::string description(200, 'x');
    for (int c = 0; c < channels; ++c) {
        const std::string id = "k" + std::to_string(c);
        xml += "<channel id=\"" + id + "\"><display-name>Kanal " + std::to_string(c) +
               "</display-name></channel>\n";
        for (int p = 0; p < perChannel; ++p) {
            const int minutes = p * 30;
            char start[32];
            std::snprintf(start, sizeof start, "202612%02d%02d%02d00 +0100", 15 + minutes / 1440,
                          minutes / 60 % 24, minutes % 60);
            xml += "<programme start=\"" + std::string(start) + "\" channel=\"" + id +
                   "\"><title>Sendung " + std::to_string(p) + "</title><desc>" + description +
                   "</desc></programme>\n";
        }
    }
    return xml + "</tv>\n";
}

/// Channel, start and title of every stored broadcast, in stored order. Opened as the program
/// opens its guide, which rolls back what a killed import left unfinished.
std::vector<std::string> GuideRows(const std::string& file) {
    std::vector<std::string> rows;
    DbConnection db(file, DbAccess::ReadWrite);
    DbQuery query = db.Query("SELECT * FROM TvProgram");
    while (query.Next())
        rows.push_back(query.Field("ChannelName").AsText() + "|" +
                       std::to_string(query.Field("StartDate").AsFloat() +
                                      query.Field("StartTime").AsFloat()) +
                       "|" + query.Field("Title").AsText());
    return rows;
}

pid_t StartImport(const std::string& guide, const std::string& database) {
    const std::string program = GUIDE_IMPORT_CHILD;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(guide.c_str()),
                    const_cast<char*>(database.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(GuideImportKillTest, AnImportKilledAtAnyMomentIsMadeWholeByTheNextOne) {
    test::TempDir dir;
    const std::string guide = dir.File("guide.xml");
    {
        std::ofstream(guide, std::ios::binary) << GeneratedGuide(200, 300);  // 60,000 broadcasts
    }
    const auto started = std::chrono::steady_clock::now();
    const int status = WaitFor(StartImport(guide, dir.File("whole/EPG.mdb")));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto uncut = std::chrono::steady_clock::now() - started;
    const std::vector<std::string> whole = GuideRows(dir.File("whole/EPG.mdb"));
    ASSERT_EQ(whole.size(), 60000u);

    const std::string killed = dir.File("killed/EPG.mdb");
    for (const int percent : {20, 45, 70, 90, 98}) {
        SCOPED_TRACE(percent);
        const pid_t import = StartImport(guide, killed);
        std::this_thread::sleep_for(uncut * percent / 100);
        ::kill(import, SIGKILL);
        WaitFor(import);
        if (fs::exists(killed)) {
            const std::size_t kept = GuideRows(killed).size();  // readable, and all or nothing
            EXPECT_TRUE(kept == 0 || kept == whole.size()) << kept << " rows";
        }
    }
    ASSERT_EQ(WaitFor(StartImport(guide, killed)), 0);
    EXPECT_EQ(GuideRows(killed), whole);
}

/// A small memory file system of its own; needs root (or the right to mount).
class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to mount a small tmpfs";
        if (::mount("tmpfs", disk_.Path().c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_)
            ::umount2(disk_.Path().c_str(), MNT_DETACH);
    }

    /// Fills the file system and then frees the given amount again.
    void FillLeaving(std::uintmax_t freeBytes) const {
        const std::string filler = disk_.Path() + "/filler";
        std::FILE* file = std::fopen(filler.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
               std::fflush(file) == 0) {
        }
        std::fclose(file);
        const std::uintmax_t size = fs::file_size(filler);
        fs::resize_file(filler, size > freeBytes ? size - freeBytes : 0);
    }

    test::TempDir disk_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, ASaveThatCannotBeWrittenKeepsTheOldFileAndIsLogged) {
    test::ProgramCopies copies(disk_.Path() + "/home");
    fs::create_directories(disk_.Path() + "/home");
    copies.WriteTunerlessSettings();
    // A job file far larger than the room left, so its replacement cannot be written.
    std::vector<std::string> lines;
    for (int n = 0; n < 3000; ++n) {
        TDvrJob job;
        job.SetStartTime(EncodeDateTime(2099, 1, 1, 20, 0) + n);
        job.StopTime = job.StartTime() + kOneHour;
        job.SetFlags("1");
        job.JobName = "Old job " + std::to_string(n);
        lines.push_back(job.AsText());
    }
    ASSERT_TRUE(WriteTextLines(copies.File("joblist.lst"), lines));
    const std::string before = copies.Read("joblist.lst");
    const pid_t running = copies.StartFirstCopy();
    FillLeaving(64 * 1024);
    // A new job to save; its answer also shows that the copy handles signals by now.
    EXPECT_EQ(copies.ExitCode(copies.Start({"-add", AddArguments(0)})), 0);

    ASSERT_EQ(::kill(running, SIGTERM), 0);
    EXPECT_EQ(copies.ExitCode(running), 0);
    EXPECT_EQ(copies.Read("joblist.lst"), before);
    EXPECT_TRUE(copies.Logged("Job-Datei " + copies.File("joblist.lst") +
                              " konnte nicht gespeichert werden."))
        << copies.Read("lino.log");
    for (const auto& entry : fs::directory_iterator(disk_.Path() + "/home"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "left behind: " << entry.path();
}

}  // namespace
}  // namespace recolino
