#pragma once

#include "platform/clock.h"

namespace recolino {

/// The GUI's clock: the moment comes from the given clock, and a wait runs a nested event loop
/// for its duration, so the window keeps painting and the recorder's ticks keep arriving
/// (they return at once while the recorder is busy).
class QtClock : public platform::Clock {
  public:
    /// base: where the present moment comes from (the system clock); not owned.
    explicit QtClock(const platform::Clock& base) : base_(base) {}

    double Now() const override { return base_.Now(); }
    void Wait(int milliseconds) override;

  private:
    const platform::Clock& base_;
};

}  // namespace recolino
