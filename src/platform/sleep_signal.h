#pragma once

#include <functional>

namespace recolino::platform {

/// Tells when the machine goes to sleep (suspend or hibernation) and when it is back.
class SleepSignal {
  public:
    virtual ~SleepSignal() = default;

    /// handler(true) just before the machine sleeps, handler(false) right after it resumed.
    /// Replaces an earlier handler. Called on the UI thread.
    virtual void Watch(std::function<void(bool sleeping)> handler) = 0;
};

}  // namespace recolino::platform
