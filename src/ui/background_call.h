#pragma once

#include <functional>

namespace recolino {

/// Runs work on a thread of its own while the user-interface thread keeps painting (its events
/// are processed, user input to the window's widgets excluded) under a busy cursor; returns
/// when the work is done and rethrows what it threw. For long database queries started from a
/// dialog, whose steps go on in order afterwards.
void RunWhileUiWaits(const std::function<void()>& work);

}  // namespace recolino
