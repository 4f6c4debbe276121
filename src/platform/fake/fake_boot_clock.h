#pragma once

#include "platform/boot_clock.h"

namespace recolino::platform {

/// The time since boot as the test sets it.
class FakeBootClock : public BootClock {
  public:
    std::int64_t SecondsSinceBoot() const override { return seconds; }

    std::int64_t seconds = 0;
};

}  // namespace recolino::platform
