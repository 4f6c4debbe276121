#pragma once

#include "platform/linux/x11_connection.h"
#include "platform/window_api.h"

namespace recolino::platform {

/// Top-level windows through EWMH when a window manager offers it (_NET_CLIENT_LIST_STACKING,
/// _NET_ACTIVE_WINDOW, _NET_CLOSE_WINDOW), and on a bare X server through the root window's
/// children, XRaiseWindow and XSetInputFocus. A window's process is its _NET_WM_PID, or the X
/// Resource extension's client pid for programs that do not set it.
class X11WindowApi : public WindowApi {
  public:
    explicit X11WindowApi(X11Connection& connection) : connection_(connection) {}

    std::vector<WindowInfo> TopLevelWindows() override;
    bool IsWindow(WindowId window) override;
    int ProcessIdOf(WindowId window) override;
    std::string Title(WindowId window) override;
    WindowId ForegroundWindow() override;

    void Close(WindowId window) override;
    void BringToForeground(WindowId window) override;
    void Restore(WindowId window) override;
    void Minimize(WindowId window) override;

  private:
    /// The EWMH window manager's check window is there.
    bool HasWindowManager();
    /// Top-level windows from the bottom of the stack to the top.
    std::vector<::Window> StackedWindows(bool managed);
    WindowInfo Describe(::Window window);
    bool IsIconic(::Window window);
    int PidOf(::Window window);
    int ClientPid(::Window window);
    ::Window TopLevelOf(::Window window);
    ::Window ParentOf(::Window window);
    ::Window FocusedWindow();
    /// Keys typed now reach the window: the input focus is in it or on its frame.
    bool KeyboardReaches(::Window window);
    bool IsAncestorOrSelf(::Window ancestor, ::Window window);
    bool SupportsProtocol(::Window window, Atom protocol);

    X11Connection& connection_;
};

}  // namespace recolino::platform
