#pragma once

#include "platform/clock.h"

namespace recolino::platform {

/// A clock whose time is set by the test. Wait() advances it at once, so waits take no time.
class FakeClock : public Clock {
  public:
    explicit FakeClock(double now = 0.0) : now_(now) {}

    double Now() const override { return now_; }
    void Wait(int milliseconds) override {
        waited_ += milliseconds;
        AdvanceSeconds(milliseconds / 1000.0);
    }

    void Set(double now) { now_ = now; }
    void AdvanceSeconds(double seconds) { now_ += seconds / 86400.0; }

    /// Total milliseconds waited through Wait(), for tests that check waits happened.
    long long WaitedMilliseconds() const { return waited_; }

  private:
    double now_;
    long long waited_ = 0;
};

}  // namespace recolino::platform
