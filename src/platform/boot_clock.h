#pragma once

#include <cstdint>

namespace recolino::platform {

/// How long the machine has been up, suspended time included: the present moment minus this
/// is the moment the machine was switched on.
class BootClock {
  public:
    virtual ~BootClock() = default;

    /// Whole seconds since the machine started; -1 when the system does not tell.
    virtual std::int64_t SecondsSinceBoot() const = 0;
};

}  // namespace recolino::platform
