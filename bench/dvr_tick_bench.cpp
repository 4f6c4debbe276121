// One simulated year of recorder ticks over a list of 200 jobs (weekly and daily series plus
// once-jobs), on the fake clock and fake steps. Reports ticks per second of real time. The job
// and log files go to /dev/shm (memory) unless TMPDIR names another folder; the output's label
// says where they were.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_timer.h"
#include "shell/date_time.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "support/fake_recorder_steps.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

constexpr int kSeriesWeekly = 60;
constexpr int kSeriesDaily = 20;
constexpr int kOnceJobs = 120;

/// Jobs at distinct times of day, so none are refused as collisions.
void PlanJobs(TDvrJobList& jobs, TDateTime yearStart) {
    int slot = 0;
    auto add = [&](const char* flags, TDateTime day) {
        const TDateTime start = day + (6 * 60 + (slot % 200) * 5) * kOneMinute;
        jobs.AddJob(1 + slot % 7, flags, "Bench", start + 4 * kOneMinute, start);
        ++slot;
    };
    for (int i = 0; i < kSeriesWeekly; ++i)
        add("2", yearStart + i % 7);
    for (int i = 0; i < kSeriesDaily; ++i)
        add("4", yearStart);
    for (int i = 0; i < kOnceJobs; ++i)
        add("1", yearStart + 3 * i);
}

void BM_RecorderYear(benchmark::State& state) {
    SetCurrentFormat(FormatSettings::German());
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error)) {
        setenv("TMPDIR", "/dev/shm", 0);
    }
    test::TempDir dir;
    state.SetLabel("files in " + dir.Path());
    SetProgramFolder(dir.Path());
    long long ticks = 0;
    for (auto _ : state) {
        const TDateTime yearStart = EncodeDate(2027, 1, 1);
        platform::FakeClock clock(yearStart);
        platform::FakeTimer timer;
        test::StepCalls calls;
        test::FakeCaptureSteps capture(calls);
        test::FakePowerSteps power(calls);
        test::FakeWakeUpSteps wakeUp(calls);
        test::FakeAutostartSteps autostart(calls);
        test::FakeBiosSteps bios;
        auto dvr = std::make_unique<TDVR>(
            dir.File("lino.ini"),
            RecorderServices{clock, timer, capture, power, wakeUp, autostart, bios});
        dvr->Settings.WaitStartRec = 0;
        PlanJobs(dvr->JobList(), yearStart);
        calls.calls.reserve(1 << 20);
        for (int second = 0; second < 365 * 86400; ++second) {
            clock.AdvanceSeconds(1);
            timer.Fire();
            if (calls.calls.size() > (1u << 19))
                calls.calls.clear();
        }
        ticks += 365LL * 86400;
        benchmark::DoNotOptimize(dvr->JobList().Count());
    }
    state.counters["ticks_per_second"] =
        benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecorderYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace recolino

BENCHMARK_MAIN();
