#pragma once

#include "platform/clock.h"

namespace recolino::platform {

/// The real clock: the system time as a local day number; Wait() blocks the calling thread.
/// The GUI has its own clock whose waits keep the event loop running.
class SystemClock : public Clock {
  public:
    double Now() const override;
    void Wait(int milliseconds) override;
};

}  // namespace recolino::platform
