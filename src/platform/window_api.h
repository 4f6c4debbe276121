#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace recolino::platform {

/// A top-level window of the desktop; 0 is no window.
using WindowId = std::uint64_t;

struct WindowInfo {
    WindowId id = 0;
    int processId = 0;       ///< 0 when the owning process is unknown
    bool owned = false;      ///< has an owner window (a transient dialog)
    bool visible = false;    ///< shown on the screen
    bool minimized = false;  ///< iconified
};

/// The desktop's top-level windows and the few things done to them.
class WindowApi {
  public:
    virtual ~WindowApi() = default;

    /// Top-level windows, the one on top first.
    virtual std::vector<WindowInfo> TopLevelWindows() = 0;
    virtual bool IsWindow(WindowId window) = 0;
    virtual int ProcessIdOf(WindowId window) = 0;
    virtual std::string Title(WindowId window) = 0;
    /// The window that has the keyboard focus, or 0.
    virtual WindowId ForegroundWindow() = 0;

    /// Asks the window to close, as its close button does.
    virtual void Close(WindowId window) = 0;
    virtual void BringToForeground(WindowId window) = 0;
    virtual void Restore(WindowId window) = 0;
    virtual void Minimize(WindowId window) = 0;
};

}  // namespace recolino::platform
