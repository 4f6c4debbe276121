#pragma once

#include "platform/boot_clock.h"

namespace recolino::platform {

/// The kernel's boot-time clock (CLOCK_BOOTTIME), which keeps counting while suspended, so
/// now minus it is the moment the machine was switched on even after several resumes.
class KernelBootClock : public BootClock {
  public:
    std::int64_t SecondsSinceBoot() const override;
};

}  // namespace recolino::platform
