#include "platform/fake/fake_child_runner.h"

#include <exception>

namespace recolino::platform {

ChildResult FakeChildRunner::Run(const std::function<void()>& work, const ChildLimits& limits) {
    ChildResult result{ChildOutcome::Finished, ""};
    if (answer) {
        result = *answer;
    } else {
        try {
            work();
        } catch (const std::exception& error) {
            result = {ChildOutcome::Failed, error.what()};
        }
    }
    // Recorded once done, so that a waiting test sees the work's effects.
    {
        std::lock_guard<std::mutex> lock(lock_);
        calls_.push_back(limits);
        threads_.push_back(std::this_thread::get_id());
    }
    called_.notify_all();
    return result;
}

std::size_t FakeChildRunner::AwaitCalls(std::size_t count, std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> lock(lock_);
    called_.wait_for(lock, time, [&] { return calls_.size() >= count; });
    return calls_.size();
}

std::vector<ChildLimits> FakeChildRunner::Calls() const {
    std::lock_guard<std::mutex> lock(lock_);
    return calls_;
}

std::vector<std::thread::id> FakeChildRunner::Threads() const {
    std::lock_guard<std::mutex> lock(lock_);
    return threads_;
}

}  // namespace recolino::platform
