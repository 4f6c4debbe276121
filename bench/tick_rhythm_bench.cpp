// Whether the recorder's one-second tick keeps its rhythm while the guide works beside it: a
// guide update storing a fortnight of broadcasts (3,642 on ten channels), a TV Movie guide
// reading an Access file the library never finishes (its child process busy all along), and
// the auto-recording check of a filter that matches every broadcast (hundreds of jobs,
// thousands of collision lines), which runs on the tick's own thread as in the program.
// A timed program run by hand: the tick loop and the hand-over of the update's end are the
// program's own (one thread runs both); it prints the largest gap between two ticks and ends
// with exit code 1 when that is over two seconds.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/dvr.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "epg/auto_recording.h"
#include "epg/epg.h"
#include "epg/nxtvepg_insert.h"
#include "epg/tvmovie.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_keyboard.h"
#include "platform/fake/fake_message_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "platform/linux/fork_child_runner.h"
#include "platform/linux/system_clock.h"
#include "platform/linux/thread_priority.h"
#include "platform/ui_dispatcher.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/fields.h"
#include "shell/format_settings.h"
#include "shell/paths.h"
#include "support/fake_recorder_steps.h"
#include "support/temp_dir.h"

namespace recolino {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChannels = 10;
constexpr int kBroadcasts = 3642;
constexpr int kBroadcastMinutes = 45;
constexpr auto kRunTime = std::chrono::seconds(20);
constexpr auto kLargestGapAllowed = std::chrono::seconds(2);
const std::string kDamagedAccessFile =
    RECOLINO_SOURCE_DIR "/tests/fixtures/mdb/damaged-catalog.mdb";

/// The user-interface thread's queue: what the guide's worker hands over runs here, between
/// ticks, as in the program's event loop.
class LoopDispatcher : public platform::UiDispatcher {
  public:
    void Post(std::function<void()> fn) override {
        {
            std::lock_guard<std::mutex> lock(lock_);
            posted_.push_back(std::move(fn));
        }
        wake_.notify_all();
    }

    /// Runs what is posted until the moment has come.
    void RunUntil(Clock::time_point until) {
        std::unique_lock<std::mutex> lock(lock_);
        while (wake_.wait_until(lock, until, [this] { return !posted_.empty(); })) {
            std::function<void()> fn = std::move(posted_.front());
            posted_.pop_front();
            lock.unlock();
            fn();
            lock.lock();
        }
    }

  private:
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> posted_;
};

std::string ChannelName(int number) {
    return "Sender " + std::to_string(number);
}

/// A guide whose update stores the same hours on every channel, one broadcast after another.
class FortnightGuide : public TEPG {
  public:
    using TEPG::TEPG;
    ~FortnightGuide() override { StopWorker(); }

  protected:
    bool DoUpdate() override {
        const TDateTime first = Now() + 1.0 / 24;
        for (int i = 0; i < kBroadcasts && !IsUpdateCancelled(); ++i) {
            const TDateTime start = first + (i / kChannels) * kBroadcastMinutes * kOneMinute;
            ExecuteSql(TvProgramInsert(ChannelName(i % kChannels + 1), start, kBroadcastMinutes,
                                       "Sendung " + std::to_string(i), "Beschreibung"));
        }
        return true;
    }
};

struct Rhythm {
    int ticks = 0;
    Clock::duration largestGap{};
};

/// Ticks once a second for the run time, running the handed-over work in between.
Rhythm TickFor(TDVR& dvr, LoopDispatcher& ui) {
    Rhythm rhythm;
    Clock::time_point last = Clock::now();
    const Clock::time_point end = last + kRunTime;
    for (Clock::time_point next = last + std::chrono::seconds(1); next <= end;
         next += std::chrono::seconds(1)) {
        ui.RunUntil(next);
        const Clock::time_point now = Clock::now();
        rhythm.largestGap = std::max(rhythm.largestGap, now - last);
        last = now;
        dvr.Tick();
        ++rhythm.ticks;
    }
    return rhythm;
}

int Run() {
    SetCurrentFormat(FormatSettings::German());
    test::TempDir dir;
    SetProgramFolder(dir.Path());
    platform::SystemClock clock;
    auto log = std::make_shared<TDvrLog>(clock, "lino.log", "Errors.log");
    SetProgramLog(log);
    platform::FakeMessageDialogs dialogs;
    const ScopedMessageDialogs attachedDialogs(dialogs);

    platform::FakeTimer timer;
    test::StepCalls calls;
    test::FakeCaptureSteps capture{calls};
    test::FakePowerSteps power{calls};
    test::FakeWakeUpSteps wakeUp{calls};
    test::FakeAutostartSteps autostart{calls};
    test::FakeBiosSteps bios;
    LoopDispatcher ui;
    const EpgServices services{clock, ui, kUserSqlLimits, &platform::LowerCurrentThreadPriority};

    TDVR dvr(dir.File("lino.ini"),
             RecorderServices{clock, timer, capture, power, wakeUp, autostart, bios});
    TAutoRecording autoRecording(dvr);
    dvr.SetAutoRecording(&autoRecording);
    for (int number = 1; number <= kChannels; ++number)
        dvr.Channels.SetChannel(number, ChannelName(number));
    dvr.Filters[0] = TDvrFilter(fkGeneric, {JoinFields({"0", "%"})});
    auto made = std::make_unique<FortnightGuide>(&dvr, true, "data/EPG.mdb", services);
    FortnightGuide& guide = *made;
    dvr.SetEpg(std::move(made));

    // Its worker starts reading the Access file at once, in a child process.
    platform::FakeDesktop desktop;
    platform::FakeKeyboard keyboard;
    platform::ForkChildRunner children;
    TTvMovie tvMovie(nullptr, true, kDamagedAccessFile, "data/TvMovie.mdb", services,
                     GuideProgramServices{desktop, desktop, keyboard, clock, children});

    dvr.JobList().AddJob(0, "u", "EPG", clock.Now() + 10 * kOneMinute, clock.Now());
    dvr.SetState(DVR_ST_UpdatingEpg);
    guide.StartUpdate();
    const Rhythm rhythm = TickFor(dvr, ui);

    const double largest = std::chrono::duration<double>(rhythm.largestGap).count();
    std::vector<std::string> errors;
    log->CopyErrorsTo(errors);
    std::printf("%d ticks in %lld s; largest gap between two ticks %.3f s (allowed %lld s)\n",
                rhythm.ticks, static_cast<long long>(kRunTime.count()), largest,
                static_cast<long long>(kLargestGapAllowed.count()));
    std::printf("check: %d jobs made, %zu error lines; recorder state %d at the end\n",
                dvr.JobList().Count(), errors.size(), dvr.State());
    SetProgramLog(nullptr);
    return rhythm.largestGap > kLargestGapAllowed ? 1 : 0;
}

}  // namespace
}  // namespace recolino

int main() {
    return recolino::Run();
}
