#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/child_runner.h"

namespace recolino::platform {

/// Runs the work in the calling process (a throw becomes Failed with its text), or, when
/// `answer` is set, skips the work and answers that, e.g. a child killed for its time.
/// Records the limits and the calling thread of every call; may be called from any thread.
class FakeChildRunner : public ChildRunner {
  public:
    ChildResult Run(const std::function<void()>& work, const ChildLimits& limits) override;

    /// Waits up to the time given until at least count calls were made; their number.
    std::size_t AwaitCalls(std::size_t count,
                           std::chrono::milliseconds time = std::chrono::seconds(10));
    std::vector<ChildLimits> Calls() const;
    std::vector<std::thread::id> Threads() const;

    std::optional<ChildResult> answer;  ///< set before the runner is used

  private:
    mutable std::mutex lock_;
    std::condition_variable called_;
    std::vector<ChildLimits> calls_;
    std::vector<std::thread::id> threads_;
};

}  // namespace recolino::platform
