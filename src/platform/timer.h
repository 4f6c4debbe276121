#pragma once

#include <functional>

namespace recolino::platform {

/// A repeating timer on the UI thread (the recorder's one-second tick).
class Timer {
  public:
    virtual ~Timer() = default;

    /// Calls onTick every intervalMilliseconds until Stop(); replaces an earlier handler.
    virtual void Start(int intervalMilliseconds, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace recolino::platform
