#pragma once

#include <functional>
#include <utility>

#include "platform/timer.h"

namespace recolino::platform {

/// A timer that ticks only when the test calls Fire().
class FakeTimer : public Timer {
  public:
    void Start(int intervalMilliseconds, std::function<void()> onTick) override {
        interval_ = intervalMilliseconds;
        onTick_ = std::move(onTick);
        active_ = true;
    }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }

    int Interval() const { return interval_; }
    /// Runs the handler once when the timer is active; false when it is not.
    bool Fire() {
        if (!active_ || !onTick_)
            return false;
        onTick_();
        return true;
    }

  private:
    std::function<void()> onTick_;
    int interval_ = 0;
    bool active_ = false;
};

}  // namespace recolino::platform
