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

/// When the machine last booted, as a local day number (the present moment less the time the
/// boot clock has run, suspends included); 0 when it cannot be told.
double MachineStartMoment();

}  // namespace recolino::platform
