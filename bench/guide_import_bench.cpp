// Imports the reference guide three ways and prints each time (wall clock and CPU) and its
// ratio to the first:
//   - a raw prepared-statement loop over the rows,
//   - the database layer, one INSERT text per broadcast as the guide sources write them,
//   - the teletext collector's dumps through TNxTvEpg's update, the collector played by
//     tests/epg/fake_nxtvepg.sh serving the generated dumps (the dumps, reading them and the
//     inserts; the expiry after the run is left out),
//   - the same update again over the full table with the dumps empty: what an update costs
//     that imports nothing (the collector's runs and the look at the stored rows).
// Run by hand:
//   python3 ../shared/bench/gen_guide.py --forms tsv,nx --out /tmp/guide/guide
//   build-rel/bench/guide_import_bench /tmp/guide/guide
#include <sqlite3.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "epg/db_connection.h"
#include "epg/db_utilities.h"
#include "epg/nxtvepg.h"
#include "epg/sql_literals.h"
#include "platform/fake/fake_child_runner.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "platform/linux/posix_process_api.h"
#include "raw_guide_insert.h"
#include "shell/date_time.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "support/settings_test_environment.h"

namespace {

using namespace recolino;

constexpr const char* kCreate =
    "CREATE TABLE TvProgram(ChannelName string(50),StartDate date,StartTime time,"
    "Duration integer,Title string,Description memo)";

struct Row {
    std::string channel, title, description;
    int day = 0;
    double time = 0;
    int minutes = 0;
    std::string insert;  ///< the statement a source executes for it
};

int Minutes(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

/// "0." and the first ten digits of the day fraction, as the sources write the time.
std::string TimeDigits(double fraction) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10f", fraction);
    std::string digits = std::string(buffer).substr(2, 10);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return "0." + digits;
}

std::vector<Row> ReadGuide(const std::string& tsv) {
    std::vector<Row> rows;
    std::ifstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() < 6)
            continue;
        Row row;
        row.channel = f[0];
        row.day =
            static_cast<int>(EncodeDate(std::stoi(f[1].substr(0, 4)), std::stoi(f[1].substr(5, 2)),
                                        std::stoi(f[1].substr(8, 2))));
        const int start = Minutes(f[2]);
        row.time = start / 1440.0;
        row.minutes = (Minutes(f[3]) - start + 1440) % 1440;
        row.title = f[4];
        row.description = f[5];
        row.insert =
            "INSERT INTO TvProgram (ChannelName,StartDate,StartTime,Duration,Title,"
            "Description) VALUES ('" +
            SqlEscape(row.channel) + "'," + std::to_string(row.day) + "," + TimeDigits(row.time) +
            "," + std::to_string(row.minutes) + ",'" + SqlEscape(row.title) + "','" +
            SqlEscape(row.description) + "');";
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Wall-clock and CPU seconds of one import.
struct Span {
    double wall = 0;
    double cpu = 0;
    double programsCpu = 0;  ///< of cpu, what the outside programs used
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// CPU seconds of the ended child processes waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Measures the calling thread from construction to Stop().
class Stopwatch {
  public:
    Span Stop() const {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
                ThreadCpuSeconds() - cpu_};
    }

  private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    double cpu_ = ThreadCpuSeconds();
};

Span ImportThroughLayer(const std::vector<Row>& rows, const std::string& file) {
    CreateAccessDatabase("EPG-DataBase", "bench", file);
    DbConnection db(file, DbAccess::ReadWrite);
    db.Execute(kCreate);
    const Stopwatch watch;
    db.BeginBatch();
    for (const Row& row : rows)
        db.Execute(row.insert);
    db.CommitBatch();
    return watch.Stop();
}

Span ImportRaw(const std::vector<Row>& rows, const std::string& file) {
    return bench::InsertRowsRaw<Stopwatch>(rows, file);
}

/// Real waits, but "now" lies long before the generated guide, so every broadcast is new.
class BenchClock : public platform::Clock {
  public:
    double Now() const override {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - started_;
        return EncodeDate(2000, 1, 1) + since.count() * kOneSecond;
    }
    void Wait(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

  private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

/// The teletext guide whose run is timed on its worker thread: from the start of the update to
/// the commit of the last imported rows, which comes right before the expiry. The expiry (and
/// its compaction of the file) is skipped.
class TimedNxTvEpg : public TNxTvEpg {
  public:
    using TNxTvEpg::TNxTvEpg;
    ~TimedNxTvEpg() override { StopWorker(); }

    void ExpireOldEntries() override { span = watch_.Stop(); }
    Span span;

  protected:
    bool DoUpdate() override {
        watch_ = Stopwatch();
        return TNxTvEpg::DoUpdate();
    }

  private:
    Stopwatch watch_;
};

/// The stand-in collector in the program folder, serving the dumps prefix.ai.txt and
/// prefix.pi.txt; its path.
std::filesystem::path CollectorServing(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path collector = fs::path(ProgramFolder()) / "nx";
    fs::create_directories(collector);
    fs::copy_file(RECOLINO_SOURCE_DIR "/tests/epg/fake_nxtvepg.sh", collector / "nxtvepg");
    std::ofstream(collector / "nxtv0001.epg") << "provider";
    fs::create_symlink(fs::absolute(prefix + ".ai.txt"), collector / "ai-0001.txt");
    fs::create_symlink(fs::absolute(prefix + ".pi.txt"), collector / "pi-0001.txt");
    return collector / "nxtvepg";
}

/// From now on the collector's dumps are empty: an update imports nothing.
void ServeEmptyDumps(const std::filesystem::path& collector) {
    for (const char* dump : {"ai-0001.txt", "pi-0001.txt"}) {
        const std::filesystem::path file = collector.parent_path() / dump;
        std::filesystem::remove(file);
        std::ofstream(file).flush();
    }
}

/// One update of the guide in the program folder through the collector; its time and the rows
/// stored afterwards.
Span RunUpdate(const std::filesystem::path& collector, long long& stored) {
    BenchClock clock;
    platform::FakeUiDispatcher dispatcher;
    platform::PosixProcessApi processes;
    platform::FakeDesktop desktop;
    platform::FakeKeyboard keyboard;
    platform::FakeChildRunner children;
    TimedNxTvEpg guide(nullptr, collector.string(), "data/EPG.mdb", {clock, dispatcher},
                       {processes, desktop, keyboard, clock, children});
    const double childrenBefore = ChildrenCpuSeconds();
    guide.StartUpdate();
    while (dispatcher.posts == 0 || guide.IsUpdating())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Span span = guide.span;
    span.programsCpu = ChildrenCpuSeconds() - childrenBefore;
    span.cpu += span.programsCpu;

    DbConnection db(guide.DbFile(), DbAccess::ReadOnly);
    DbQuery count = db.Query("SELECT Count(*) AS N FROM TvProgram");
    stored = count.Next() ? count.Field("N").AsInteger() : -1;
    return span;
}

void Print(const char* what, const Span& span, const Span& raw) {
    std::printf("%-40s %7.0f ms wall %7.0f ms CPU   ratio to raw: %5.2f wall %5.2f CPU", what,
                span.wall * 1000, span.cpu * 1000, span.wall / raw.wall, span.cpu / raw.cpu);
    if (span.programsCpu > 0)
        std::printf("   (collector: %.0f ms CPU)", span.programsCpu * 1000);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "/tmp/guide/guide";
    const std::vector<Row> rows = ReadGuide(prefix + ".tsv");
    if (rows.empty() || !std::filesystem::exists(prefix + ".pi.txt")) {
        std::fprintf(stderr, "no guide at %s (see the comment at the top)\n", prefix.c_str());
        return 1;
    }
    test::SettingsTestEnvironment env;  // a temporary program folder and an in-memory log
    const Span raw = ImportRaw(rows, env.Dir().File("raw.db"));
    const Span layer = ImportThroughLayer(rows, env.Dir().File("layer.mdb"));
    const std::filesystem::path collector = CollectorServing(prefix);
    long long stored = 0;
    const Span dumps = RunUpdate(collector, stored);
    ServeEmptyDumps(collector);
    long long storedAfterNothing = 0;
    const Span nothing = RunUpdate(collector, storedAfterNothing);

    std::printf("broadcasts: %zu, stored from the dumps: %lld, after an empty update: %lld\n",
                rows.size(), stored, storedAfterNothing);
    Print("raw prepared insert loop", raw, raw);
    Print("database layer, INSERT text per row", layer, raw);
    Print("collector dumps through the update", dumps, raw);
    Print("the update again, importing nothing", nothing, raw);
    for (const std::string& error : env.Errors())
        std::printf("logged error: %s\n", error.c_str());
    return stored == static_cast<long long>(rows.size()) && storedAfterNothing == stored ? 0 : 1;
}
