#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/ui_dispatcher.h"

namespace recolino::platform {

/// Runs posted work at once on the posting thread, one piece at a time, and counts it.
class FakeUiDispatcher : public UiDispatcher {
  public:
    void Post(std::function<void()> fn) override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++posts;
        fn();
    }

    std::atomic<int> posts = 0;

  private:
    std::mutex mutex_;
};

}  // namespace recolino::platform
