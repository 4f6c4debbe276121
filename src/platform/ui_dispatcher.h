#pragma once

#include <functional>

namespace recolino::platform {

/// Hands work from another thread to the user-interface thread.
class UiDispatcher {
  public:
    virtual ~UiDispatcher() = default;

    /// Runs fn later on the user-interface thread; returns at once. A caller that must wait
    /// for it waits on its own signal, so that the user-interface thread can give up the wait
    /// (a guide being destroyed) instead of being waited for forever.
    virtual void Post(std::function<void()> fn) = 0;
};

}  // namespace recolino::platform
