// The query work of the auto-recording check on the reference guide, run by hand:
//   python3 ../shared/bench/gen_guide.py --forms tsv --out /tmp/guide/guide
//   build-rel/bench/filter_query_bench /tmp/guide/guide.tsv
// Imports the broadcasts through the guide's own INSERT statements (in one update run), sets
// "now" to the first day + 1.5 days and times the ten reference filters (GetTCLByFilter and
// the repeat rule), then the same conditions with SQLite's own ASCII-only LIKE.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/dvr_filter.h"
#include "epg/epg.h"
#include "epg/sql_literals.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_ui_dispatcher.h"
#include "shell/date_time.h"
#include "shell/fields.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// CPU time of this thread: the machine is shared, so wall time alone says little.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// "YYYY-MM-DD" and "HH:MM" as a day number.
TDateTime DayTime(const std::string& date, const std::string& time) {
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    const int day = std::stoi(date.substr(8, 2));
    return EncodeDateTime(year, month, day, std::stoi(time.substr(0, 2)),
                          std::stoi(time.substr(3, 2)), 0);
}

/// A guide whose update stores the rows of a tab-separated dump, each through an INSERT text.
class DumpGuide : public TEPG {
  public:
    DumpGuide(const std::string& file, EpgServices services, std::vector<std::string> rows)
        : TEPG(nullptr, true, file, services), rows_(std::move(rows)) {}
    ~DumpGuide() override { StopWorker(); }
    int Imported() const { return imported_; }

  protected:
    bool DoUpdate() override {
        for (const std::string& row : rows_) {
            const std::vector<std::string> f = Split(row, '\t');
            if (f.size() < 6)
                continue;
            const TDateTime start = DayTime(f[1], f[2]);
            TDateTime stop = DayTime(f[1], f[3]);
            if (stop < start)
                stop += 1;
            const int minutes = static_cast<int>((stop - start) * 1440 + 0.5);
            ExecuteSql(
                "INSERT INTO TvProgram "
                "(ChannelName,StartDate,StartTime,Duration,Title,Description) VALUES ('" +
                SqlEscape(f[0]) + "'," + std::to_string(static_cast<int>(start)) + "," +
                std::to_string(TimeOf(start)) + "," + std::to_string(minutes) + ",'" +
                SqlEscape(f[4]) + "','" + SqlEscape(f[5]) + "')");
            ++imported_;
        }
        return true;
    }

  private:
    std::vector<std::string> rows_;
    int imported_ = 0;
};

struct Reference {
    int searchType;
    const char* phrase;
};
const Reference kReferenceFilters[] = {
    {0, "tatort"},    {0, "soko"},        {0, "bergdoktor"}, {0, "tom & jerry"}, {1, "hitchcock"},
    {1, "zugspitze"}, {1, "raumstation"}, {4, "königssee"},  {4, "übermütig"},   {4, "eurosport"},
};

TDvrFilter FilterOf(const Reference& reference) {
    return TDvrFilter(fkGeneric,
                      {JoinFields({std::to_string(reference.searchType), reference.phrase})});
}

/// Runs the query with SQLite's built-in LIKE; the number of rows.
int PlainLikeCount(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::printf("plain query failed: %s\n", sqlite3_errmsg(db));
        return -1;
    }
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(statement);
    return rows;
}

/// The guide's query with the Jet date literal written as a day number, for plain SQLite.
std::string PlainQuery(TEPG& guide, const TDvrFilter& filter, TDateTime now) {
    std::vector<std::string> lines;
    guide.BuildFilterQuery(filter, lines);
    lines[2] = "WHERE (StartDate+StartTime > " + std::to_string(now) + ") AND";
    std::string sql;
    for (const std::string& line : lines)
        sql += line + "\n";
    return sql;
}

int Run(const std::string& dumpFile) {
    std::ifstream in(dumpFile);
    if (!in) {
        std::printf("cannot read %s (make it with gen_guide.py --forms tsv)\n", dumpFile.c_str());
        return 1;
    }
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    const TDateTime firstDay = DayTime(Split(rows.front(), '\t')[1], "00:00");
    const TDateTime now = firstDay + 1.5;

    test::TempDir dir;
    SetProgramFolder(dir.Path());
    platform::FakeClock clock;
    clock.Set(now);
    platform::FakeUiDispatcher ui;
    DumpGuide guide(dir.File("data/EPG.mdb"), {clock, ui}, std::move(rows));

    auto start = Clock::now();
    guide.StartUpdate();
    while (ui.posts < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf("import: %d broadcasts in %.0f ms\n", guide.Imported(), MillisecondsSince(start));

    std::vector<int> hits, kept;
    double best = 1e9;
    double bestCpu = 1e9;
    for (int round = 0; round < 3; ++round) {
        hits.clear();
        kept.clear();
        start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        for (const Reference& reference : kReferenceFilters) {
            TTelecastList list;
            guide.GetTCLByFilter(list, FilterOf(reference));
            hits.push_back(list.Count());
            list.RemoveRepeats();
            kept.push_back(list.Count());
        }
        best = std::min(best, MillisecondsSince(start));
        bestCpu = std::min(bestCpu, ThreadCpuMilliseconds() - cpuStart);
    }

    sqlite3* db = nullptr;
    sqlite3_open_v2(guide.DbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<int> plainHits;
    start = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    for (const Reference& reference : kReferenceFilters)
        plainHits.push_back(PlainLikeCount(db, PlainQuery(guide, FilterOf(reference), now)));
    const double plain = MillisecondsSince(start);
    const double plainCpu = ThreadCpuMilliseconds() - cpuStart;
    sqlite3_close(db);

    std::printf("%-3s %-30s %8s %8s %10s\n", "#", "phrase", "hits", "kept", "plain LIKE");
    int total = 0;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        std::printf("%-3zu %-30s %8d %8d %10d\n", i + 1, kReferenceFilters[i].phrase, hits[i],
                    kept[i], plainHits[i]);
        total += hits[i];
    }
    std::printf("total hits %d\n", total);
    std::printf("ten filters with the repeat rule: %.0f ms wall, %.0f ms CPU (best of 3)\n", best,
                bestCpu);
    std::printf("plain SQLite LIKE, same queries:  %.0f ms wall, %.0f ms CPU; CPU ratio %.2f\n",
                plain, plainCpu, bestCpu / plainCpu);
    return 0;
}

}  // namespace
}  // namespace recolino

int main(int argc, char** argv) {
    return recolino::Run(argc > 1 ? argv[1] : "/tmp/guide/guide.tsv");
}
