#include <stdexcept>
#include <utility>

#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "epg/epg.h"
#include "platform/ui_dispatcher.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

// The guide's worker thread. Destroying a guide waits for it: a run notices the request at
// its next check between rows (each row is one statement of milliseconds), and sources wait
// for outside programs only through WaitUnlessCancelled, which wakes at once. So destruction
// takes at most one statement, bounded by the engine's busy time-out of five seconds.

namespace recolino {

/// The end of a run handed to the user-interface thread, which runs it or gives it up.
struct TEPG::EndHandOver {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
};

bool TEPG::StartUpdate() {
    if (updating_)
        throw std::logic_error("Error in TEpg.StartUpdate: Already Updating");
    ReadOwnerSettings();
    updating_ = true;
    {
        std::lock_guard<std::mutex> lock(workerLock_);
        runRequested_ = true;
    }
    wake_.notify_all();
    return true;
}

void TEPG::CancelUpdate() {
    {
        std::lock_guard<std::mutex> lock(workerLock_);
        updating_ = false;
    }
    wake_.notify_all();
}

void TEPG::ReadOwnerSettings() {
    passiveUpdate_ = owner_ == nullptr || owner_->Settings.PassiveEpgUpdate;
    expireDays_ = owner_ == nullptr ? 0 : owner_->Settings.EpgExpireDays;
    const bool updateJob =
        owner_ != nullptr && owner_->JobList().Count() > 0 && owner_->JobList().Job(0).HasFlag('u');
    updateStop_ = updateJob ? owner_->JobList().Job(0).StopTime : 0;
}

bool TEPG::WaitUnlessCancelled(std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> lock(workerLock_);
    return !wake_.wait_for(lock, time, [this] { return IsUpdateCancelled(); });
}

void TEPG::StopWorker() {
    {
        std::lock_guard<std::mutex> lock(workerLock_);
        terminating_ = true;
        if (pendingEnd_) {
            std::lock_guard<std::mutex> handOverLock(pendingEnd_->lock);
            pendingEnd_->abandoned = true;
            pendingEnd_->done.notify_all();
        }
    }
    wake_.notify_all();
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
        worker_.join();
}

void TEPG::RequestIdleWork() {
    {
        std::lock_guard<std::mutex> lock(workerLock_);
        idleWorkRequested_ = true;
        idleWorkOn_ = true;
    }
    wake_.notify_all();
}

void TEPG::Execute() {
    // The guide's work waits for the recorder's tick and the user, never the other way round.
    if (services_.lowerWorkerPriority)
        services_.lowerWorkerPriority();
    std::unique_lock<std::mutex> lock(workerLock_);
    while (WaitForWork(lock)) {
        const bool run = std::exchange(runRequested_, false);
        idleWorkRequested_ = false;
        lock.unlock();
        if (run)
            RunOnce();
        else
            RunLogged("IdleWork", [this] { IdleWork(); });
        lock.lock();
    }
}

bool TEPG::WaitForWork(std::unique_lock<std::mutex>& lock) {
    constexpr auto kQuietInterval = std::chrono::minutes(1);
    const auto due = [this] { return runRequested_ || idleWorkRequested_ || terminating_; };
    if (idleWorkOn_) {
        if (!wake_.wait_for(lock, kQuietInterval, due))
            idleWorkRequested_ = true;
    } else {
        wake_.wait(lock, due);
    }
    return !terminating_;
}

void TEPG::RunOnce() {
    {
        std::lock_guard<std::mutex> lock(dbLock_);
        importing_ = true;
        importLost_ = false;
    }
    bool completed = false;
    RunLogged("DoUpdate", [this, &completed] { completed = DoUpdate(); });
    RunLogged("DoUpdate", [this, completed] { EndImport(completed); });
    if (!terminating_)
        RunLogged("ExpireOldEntries", [this] { ExpireOldEntries(); });
    ReleaseMemory();
    updating_ = false;
    HandEndToUi();
}

void TEPG::EndImport(bool completed) {
    std::lock_guard<std::mutex> lock(dbLock_);
    importing_ = false;
    if (completed)
        CommitLocked();  // a failed commit rolls back and throws
    if (!batchOpen_)
        return;
    RollBackLocked();
    LogError(TL("Dvr.Error.EpgImportDiscarded",
                "EPG Update: Import nicht vollständig - die Programmdaten bleiben wie vor dem "
                "Update"));
}

void TEPG::RunLogged(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogError(FormatText(TL("Dvr.Error.EpgUpdateStepFailed", "EPG Update: Fehler in %s: %s"),
                            {what, error.what()}));
    }
}

void TEPG::HandEndToUi() {
    auto handOver = std::make_shared<EndHandOver>();
    {
        std::lock_guard<std::mutex> lock(workerLock_);
        if (terminating_)
            return;
        pendingEnd_ = handOver;
    }
    services_.ui.Post([this, handOver] {
        {
            std::lock_guard<std::mutex> lock(handOver->lock);
            if (handOver->abandoned)
                return;  // the guide is gone or going
        }
        NotifyOwner();
        std::lock_guard<std::mutex> lock(handOver->lock);
        handOver->finished = true;
        handOver->done.notify_all();
    });
    std::unique_lock<std::mutex> lock(handOver->lock);
    handOver->done.wait(lock, [&] { return handOver->finished || handOver->abandoned; });
    lock.unlock();
    std::lock_guard<std::mutex> workerLock(workerLock_);
    pendingEnd_.reset();
}

void TEPG::NotifyOwner() {
    if (owner_ == nullptr)
        return;
    try {
        owner_->NotifyEpgEndUpdate();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

}  // namespace recolino
