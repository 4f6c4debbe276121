// One simulated year of recorder ticks over a list of 200 and of 1,000 jobs (weekly and daily
// series plus once-jobs), on the fake clock and fake steps. Reports ticks per second of real time.
// Then the first tick after weeks off: 1,000 missed jobs reported to the program and error logs and
// cleared. The job and log files go to /dev/shm (memory) unless TMPDIR names another folder;
// the output's label says where they were.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_timer.h"
#include "shell/date_time.h"
#include "shell/dvr_log.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "support/fake_recorder_steps.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

constexpr int kSeriesWeekly = 60;
constexpr int kSeriesDaily = 20;
constexpr int kOnceJobs = 120;
constexpr int kJobsPerPlan = kSeriesWeekly + kSeriesDaily + kOnceJobs;

/// A job's start: the day plus its slot, five minutes a slot from 06:00 on (past midnight into
/// the next morning).
TDateTime SlotStart(TDateTime day, int slot) {
    return day + (6 * 60 + slot * 5) * kOneMinute;
}

/// 200 jobs for each plan: weekly and daily series and once-jobs, at times that keep every
/// job clear of every other, so none is refused as a collision. Weekly jobs share a slot only
/// on different weekdays, once-jobs only on different days; the daily series need a slot each.
void PlanJobs(TDvrJobList& jobs, TDateTime yearStart, int plans) {
    auto add = [&](const char* flags, TDateTime day, int slot) {
        const TDateTime start = SlotStart(day, slot);
        jobs.AddJob(1 + (jobs.Count() % 7), flags, "Bench", start + 4 * kOneMinute, start);
    };
    for (int i = 0; i < kSeriesWeekly * plans; ++i)
        add("2", yearStart + i % 7, i % kSeriesWeekly);
    const int dailySlots = kSeriesWeekly;
    for (int i = 0; i < kSeriesDaily * plans; ++i)
        add("4", yearStart, dailySlots + i);
    const int onceSlots = dailySlots + kSeriesDaily * plans;
    for (int i = 0; i < kOnceJobs * plans; ++i)
        add("1", yearStart + 3 * (i % kOnceJobs) + i / kOnceJobs, onceSlots + i % kOnceJobs);
}

/// The program folder for a benchmark's files: in memory unless TMPDIR says otherwise.
std::unique_ptr<test::TempDir> ProgramFolderForBench(benchmark::State& state) {
    SetCurrentFormat(FormatSettings::German());
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error)) {
        setenv("TMPDIR", "/dev/shm", 0);
    }
    auto dir = std::make_unique<test::TempDir>();
    state.SetLabel("files in " + dir->Path());
    SetProgramFolder(dir->Path());
    return dir;
}

/// The fake capture steps without a note for each second's hard-disk wake-up, which would
/// otherwise be most of what the fakes do in a year of recordings.
class BenchCaptureSteps : public test::FakeCaptureSteps {
  public:
    using FakeCaptureSteps::FakeCaptureSteps;
    void HddWakeUp() override {}
};

/// A recorder on the fake clock and steps, counting down no seconds.
struct BenchRecorder {
    BenchRecorder(const test::TempDir& dir, TDateTime now) : clock(now) {
        dvr = std::make_unique<TDVR>(
            dir.File("lino.ini"),
            RecorderServices{clock, timer, capture, power, wakeUp, autostart, bios});
        dvr->Settings.WaitStartRec = 0;
    }

    platform::FakeClock clock;
    platform::FakeTimer timer;
    test::StepCalls calls;
    BenchCaptureSteps capture{calls};
    test::FakePowerSteps power{calls};
    test::FakeWakeUpSteps wakeUp{calls};
    test::FakeAutostartSteps autostart{calls};
    test::FakeBiosSteps bios;
    std::unique_ptr<TDVR> dvr;
};

/// The list's length is the argument: 200 jobs for each plan.
void BM_RecorderYear(benchmark::State& state) {
    const auto dir = ProgramFolderForBench(state);
    const int jobCount = static_cast<int>(state.range(0));
    const int plans = jobCount / kJobsPerPlan;
    long long ticks = 0;
    for (auto _ : state) {
        const TDateTime yearStart = EncodeDate(2027, 1, 1);
        BenchRecorder recorder(*dir, yearStart);
        std::vector<std::string>& calls = recorder.calls.calls;
        PlanJobs(recorder.dvr->JobList(), yearStart, plans);
        if (recorder.dvr->JobList().Count() != jobCount) {
            state.SkipWithError("a planned job collided");
            break;
        }
        // The fake steps note their calls; cleared often, the list stays in the cache.
        constexpr std::size_t kCallsKept = 1024;
        calls.reserve(2 * kCallsKept);
        for (int second = 0; second < 365 * 86400; ++second) {
            recorder.clock.AdvanceSeconds(1);
            recorder.timer.Fire();
            if (calls.size() > kCallsKept)
                calls.clear();
        }
        ticks += 365LL * 86400;
        benchmark::DoNotOptimize(recorder.dvr->JobList().Count());
    }
    state.counters["ticks_per_second"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecorderYear)
    ->Arg(kJobsPerPlan)
    ->Arg(5 * kJobsPerPlan)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

/// The PC was off for a month: the first tick reports 1,000 missed once-jobs (40 minutes
/// apart) in both logs, deletes them and writes the job file and Errors.log.
void BM_FirstTickAfterAMonthOff(benchmark::State& state) {
    const auto dir = ProgramFolderForBench(state);
    const TDateTime now = EncodeDate(2027, 2, 1);
    platform::FakeClock logClock(now);
    auto log = std::make_shared<TDvrLog>(logClock, "lino.log", "Errors.log");
    log->SetMaxErrorEntries(400);
    SetProgramLog(log);
    for (auto _ : state) {
        state.PauseTiming();
        BenchRecorder recorder(*dir, now);
        TDvrJobList& jobs = recorder.dvr->JobList();
        jobs.BeginUpdate();
        for (int i = 0; i < 1000; ++i) {
            const TDateTime start = now - 30 + i * 40 * kOneMinute;
            jobs.AddJob(1 + i % 5, "1", "Verpasst", start + 30 * kOneMinute, start);
        }
        jobs.EndUpdate();
        state.ResumeTiming();
        recorder.clock.AdvanceSeconds(1);
        recorder.timer.Fire();
        benchmark::DoNotOptimize(jobs.Count());
    }
    SetProgramLog(nullptr);
}
BENCHMARK(BM_FirstTickAfterAMonthOff)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace recolino

BENCHMARK_MAIN();
