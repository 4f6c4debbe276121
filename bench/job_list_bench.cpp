// Job list speed: reading and writing a job file of 10,000 jobs, reading one of 10,000 bad
// lines (each reported in the program and error logs), and adding 1,000 jobs one by one, each
// through the collision check and the re-sort. The load also tells the heap a loaded list
// holds per job (glibc's count of bytes in use); the program's first load costs more than
// these warm repeats, as its heap pages are new.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/dvr_job_list.h"
#include "platform/fake/fake_clock.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "shell/text_file.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

constexpr TDateTime kFirstStart = 38097.8;  // 20.04.2004 19:12

/// Non-colliding jobs an hour apart on five channels, in a fixed shuffled order.
struct PlannedJob {
    int channel;
    TDateTime start;
    TDateTime stop;
};
std::vector<PlannedJob> PlanJobs(int count) {
    std::vector<PlannedJob> jobs;
    for (int i = 0; i < count; ++i) {
        const TDateTime start = kFirstStart + i * kOneHour;
        jobs.push_back({i % 5 + 1, start, start + 50 * kOneMinute});
    }
    std::shuffle(jobs.begin(), jobs.end(), std::mt19937(42));
    return jobs;
}

void Fill(TDvrJobList& list, const std::vector<PlannedJob>& jobs) {
    for (const PlannedJob& job : jobs) {
        list.AddJob(job.channel, "rcs1", "Tatort; Teil 2", job.stop, job.start);
    }
}

class JobFile {
  public:
    explicit JobFile(int jobs) {
        SetCurrentFormat(FormatSettings::German());
        TDvrJobList writer(nullptr, true, path_);
        writer.BeginUpdate();  // one sort at the end
        Fill(writer, PlanJobs(jobs));
        writer.EndUpdate();
    }
    ~JobFile() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }

  private:
    std::string path_ =
        (std::filesystem::temp_directory_path() / "recolino-bench-joblist.lst").string();
};

/// Heap bytes in use for each job of a list loaded from the file.
double HeapBytesPerJob(const std::string& path) {
    const std::size_t before = mallinfo2().uordblks;
    const TDvrJobList list(nullptr, true, path);
    return static_cast<double>(mallinfo2().uordblks - before) / list.Count();
}

void BM_LoadJobFile(benchmark::State& state) {
    const JobFile file(10000);
    state.counters["heap_bytes_per_job"] = HeapBytesPerJob(file.Path());
    state.counters["job_object_bytes"] = sizeof(TDvrJob);
    for (auto _ : state) {
        auto list = std::make_unique<TDvrJobList>(nullptr, true, file.Path());
        benchmark::DoNotOptimize(list->Count());
        state.PauseTiming();
        list.reset();  // saves; measured apart
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadJobFile)->Unit(benchmark::kMillisecond);

/// A damaged job file: a full first line, then 10,000 lines without a date. The logs go to a
/// fresh program folder below TMPDIR.
void BM_LoadTenThousandBadLines(benchmark::State& state) {
    SetCurrentFormat(FormatSettings::German());
    const test::TempDir dir;
    SetProgramFolder(dir.Path());
    std::vector<std::string> lines{"38097,8;38097,9;1;1;Gut;;"};
    for (int i = 0; i < 10000; ++i) {
        lines.push_back("kein;Datum;1;1;Zeile " + std::to_string(i));
    }
    const std::string file = dir.File("joblist.lst");
    platform::FakeClock clock(kFirstStart);
    auto log = std::make_shared<TDvrLog>(clock, "lino.log", "Errors.log");
    log->SetMaxErrorEntries(400);
    SetProgramLog(log);
    for (auto _ : state) {
        state.PauseTiming();
        WriteTextLines(file, lines);
        state.ResumeTiming();
        TDvrJobList list(nullptr, true, file);
        benchmark::DoNotOptimize(list.Count());
    }
    SetProgramLog(nullptr);
}
BENCHMARK(BM_LoadTenThousandBadLines)->Unit(benchmark::kMillisecond);

void BM_SaveJobFile(benchmark::State& state) {
    const JobFile file(10000);
    TDvrJobList list(nullptr, true, file.Path());
    for (auto _ : state) {
        list.SaveJobs();
    }
}
BENCHMARK(BM_SaveJobFile)->Unit(benchmark::kMillisecond);

void BM_AddJobsWithCollisionChecks(benchmark::State& state) {
    SetCurrentFormat(FormatSettings::German());
    const std::vector<PlannedJob> jobs = PlanJobs(1000);
    for (auto _ : state) {
        TDvrJobList list(nullptr, true, "");
        Fill(list, jobs);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_AddJobsWithCollisionChecks)->Unit(benchmark::kMillisecond);

/// One more job into a list of 10,000 (no file: the save is measured above), then removed
/// again, so every iteration meets the same list.
void BM_AddOneJobAtTenThousand(benchmark::State& state) {
    SetCurrentFormat(FormatSettings::German());
    TDvrJobList list(nullptr, true, "");
    list.BeginUpdate();
    Fill(list, PlanJobs(10000));
    list.EndUpdate();
    // In the ten free minutes after the 5,000th job, a minute away from both neighbours.
    const TDateTime start = kFirstStart + 5000 * kOneHour + 52 * kOneMinute;
    for (auto _ : state) {
        const int index = list.AddJob(3, "rcs1", "Neu", start + 6 * kOneMinute, start);
        state.PauseTiming();
        if (index < 0) {
            state.SkipWithError("the job collided");
            break;
        }
        list.Delete(index);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddOneJobAtTenThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace recolino

BENCHMARK_MAIN();
