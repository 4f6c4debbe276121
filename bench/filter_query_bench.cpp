// The query work of the auto-recording check on the reference guide, run by hand:
//   python3 ../shared/bench/gen_guide.py --forms tsv --out /tmp/guide/guide
//   build-rel/bench/filter_query_bench /tmp/guide/guide.tsv
// Imports the broadcasts through the guide's own INSERT statements (in one update run), sets
// "now" to the first day + 1.5 days and times the ten reference filters as the auto-recording
// check runs them (GetTCLByFilters, one pass for all, and the repeat rule), each filter's own
// query (GetTCLByFilter, as the filter dialog's test runs it), and the same queries with
// SQLite's own ASCII-only LIKE. CPU time of the thread is the figure that counts on a shared
// machine; each is the best of three runs, the plain LIKE runs once.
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
    int expectedHits;  ///< on the full reference guide, with Unicode case folding
};
const Reference kReferenceFilters[] = {
    {0, "tatort", 194},       {0, "soko", 3048},      {0, "bergdoktor", 171},
    {0, "tom & jerry", 205},  {1, "hitchcock", 321},  {1, "zugspitze", 1289},
    {1, "raumstation", 1258}, {4, "königssee", 1241}, {4, "übermütig", 1232},
    {4, "eurosport", 786},
};

TDvrFilter FilterOf(const Reference& reference) {
    return TDvrFilter(fkGeneric,
                      {JoinFields({std::to_string(reference.searchType), reference.phrase})});
}

/// The same broadcasts in the same order.
bool SameBroadcasts(const TTelecastList& a, const TTelecastList& b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        const TTelecast& x = a.Telecast(i);
        const TTelecast& y = b.Telecast(i);
        if (x.StartsAt != y.StartsAt || x.ChannelName != y.ChannelName || x.Title != y.Title ||
            x.Description != y.Description || x.EndsAt != y.EndsAt)
            return false;
    }
    return true;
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

/// SQLite's plan of the query, one line per step.
std::string QueryPlan(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string plan;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            plan += std::string(plan.empty() ? "" : "; ") +
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
    }
    sqlite3_finalize(statement);
    return plan;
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

/// Wall-clock and CPU milliseconds of the calling thread.
struct Timing {
    double wall = 1e9;
    double cpu = 1e9;
};

/// The best of three runs of the work.
template <class Work>
Timing BestOfThree(const Work& work) {
    Timing best;
    for (int round = 0; round < 3; ++round) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        work();
        best.cpu = std::min(best.cpu, ThreadCpuMilliseconds() - cpuStart);
        best.wall = std::min(best.wall, MillisecondsSince(start));
    }
    return best;
}

/// One filter on its own, as the filter dialog's test runs it.
struct OwnQuery {
    int hits = 0;
    int kept = 0;  ///< after the repeat rule
    Timing timing;
};

OwnQuery RunOwnQuery(TEPG& guide, const TDvrFilter& filter) {
    OwnQuery result;
    result.timing = BestOfThree([&] {
        TTelecastList list;
        guide.GetTCLByFilter(list, filter);
        result.hits = list.Count();
        list.RemoveRepeats();
        result.kept = list.Count();
    });
    return result;
}

/// The check's query work: all filters from one pass, then the repeat rule on each list. The
/// lists are left for comparison.
Timing RunOnePass(TEPG& guide, const std::vector<TDvrFilter>& filters,
                  std::vector<TTelecastList>& lists) {
    std::vector<const TDvrFilter*> filterPointers;
    std::vector<TTelecastList*> listPointers;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        filterPointers.push_back(&filters[i]);
        listPointers.push_back(&lists[i]);
    }
    return BestOfThree([&] {
        guide.GetTCLByFilters(filterPointers, listPointers);
        for (TTelecastList& list : lists)
            list.RemoveRepeats();
    });
}

/// The filters whose one-pass lists differ from their own queries' lists.
int CountDifferences(TEPG& guide, const std::vector<TDvrFilter>& filters,
                     const std::vector<TTelecastList>& onePass) {
    int differing = 0;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        TTelecastList own;
        guide.GetTCLByFilter(own, filters[i]);
        own.RemoveRepeats();
        if (!SameBroadcasts(own, onePass[i])) {
            std::printf("filter %zu: one pass and its own query differ\n", i + 1);
            ++differing;
        }
    }
    return differing;
}

/// The same queries with SQLite's own LIKE on a second connection: rows per filter and plans.
Timing RunPlainLike(TEPG& guide, const std::vector<TDvrFilter>& filters, TDateTime now,
                    std::vector<int>& hits, std::vector<std::string>& plans) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(guide.DbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const TDvrFilter& filter : filters)
        plans.push_back(QueryPlan(db, PlainQuery(guide, filter, now)));
    Timing timing;
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    for (const TDvrFilter& filter : filters)
        hits.push_back(PlainLikeCount(db, PlainQuery(guide, filter, now)));
    timing.wall = MillisecondsSince(start);
    timing.cpu = ThreadCpuMilliseconds() - cpuStart;
    sqlite3_close(db);
    return timing;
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
    const TDateTime now = DayTime(Split(rows.front(), '\t')[1], "00:00") + 1.5;

    test::TempDir dir;
    SetProgramFolder(dir.Path());
    platform::FakeClock clock;
    clock.Set(now);
    platform::FakeUiDispatcher ui;
    DumpGuide guide(dir.File("data/EPG.mdb"), {clock, ui}, std::move(rows));
    const auto start = Clock::now();
    guide.StartUpdate();
    while (ui.posts < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf("import: %d broadcasts in %.0f ms\n", guide.Imported(), MillisecondsSince(start));

    std::vector<TDvrFilter> filters;
    for (const Reference& reference : kReferenceFilters)
        filters.push_back(FilterOf(reference));
    std::vector<OwnQuery> own;
    for (const TDvrFilter& filter : filters)
        own.push_back(RunOwnQuery(guide, filter));
    std::vector<TTelecastList> onePassLists(filters.size());
    const Timing onePass = RunOnePass(guide, filters, onePassLists);
    const int differing = CountDifferences(guide, filters, onePassLists);
    std::vector<int> plainHits;
    std::vector<std::string> plans;
    const Timing plain = RunPlainLike(guide, filters, now, plainHits, plans);

    std::printf("%-3s %-14s %6s %6s %10s %7s  %s\n", "#", "phrase", "hits", "kept", "plain LIKE",
                "own CPU", "plain LIKE plan");
    int total = 0;
    double ownCpu = 0;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const Reference& reference = kReferenceFilters[i];
        std::printf("%-3zu %-14s %6d %6d %10d %7.0f  %s%s\n", i + 1, reference.phrase, own[i].hits,
                    own[i].kept, plainHits[i], own[i].timing.cpu, plans[i].c_str(),
                    own[i].hits == reference.expectedHits ? "" : "  (differs from the reference)");
        total += own[i].hits;
        ownCpu += own[i].timing.cpu;
    }
    std::printf("total hits %d\n", total);
    std::printf(
        "the check (one pass, repeat rule): %5.0f ms wall %5.0f ms CPU (best of 3), "
        "CPU ratio to plain LIKE %.2f; %s\n",
        onePass.wall, onePass.cpu, onePass.cpu / plain.cpu,
        differing == 0 ? "same broadcasts as the own queries" : "RESULTS DIFFER");
    std::printf(
        "each filter's own query, summed:             %5.0f ms CPU (best of 3 each), "
        "CPU ratio to plain LIKE %.2f\n",
        ownCpu, ownCpu / plain.cpu);
    std::printf("plain SQLite LIKE, the same queries: %5.0f ms wall %5.0f ms CPU\n", plain.wall,
                plain.cpu);
    return differing == 0 ? 0 : 1;
}

}  // namespace
}  // namespace recolino

int main(int argc, char** argv) {
    return recolino::Run(argc > 1 ? argv[1] : "/tmp/guide/guide.tsv");
}
