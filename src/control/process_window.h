#pragma once

#include <functional>
#include <string>

#include "control/process_services.h"

namespace recolino {

/// Steps of the polling waits below, in milliseconds.
inline constexpr int kPollIntervalMs = 50;

/// Waits through the clock until done() holds or timeoutMs have passed; true when it holds.
bool WaitUntil(platform::Clock& clock, int timeoutMs, const std::function<bool()>& done);

/// The first top-level window (top first) of the process that is not owned by another window
/// and is visible or minimised; 0 when there is none or processId is 0.
platform::WindowId FindProcessWindow(platform::WindowApi& windows, int processId);

/// The window's caption, at most 255 bytes.
std::string GetWindowTitle(platform::WindowApi& windows, platform::WindowId window);

/// "Idle for input": a window of the process has appeared. False when the time ran out or the
/// process ended first.
bool WaitForInputIdle(const ProcessServices& services, int processId, int timeoutMs);

/// Brings the window to the front and restores it; true when the foreground window belongs to
/// the process within a short time (window managers activate windows asynchronously).
bool ActivateProcessWindow(const ProcessServices& services, platform::WindowId window,
                           int processId);

/// The foreground window belongs to the process.
bool IsForegroundProcess(platform::WindowApi& windows, int processId);

}  // namespace recolino
