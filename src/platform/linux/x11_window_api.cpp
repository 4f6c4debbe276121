#include "platform/linux/x11_window_api.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

#include <algorithm>

namespace recolino::platform {

namespace {

constexpr long kSourcePager = 2;  ///< EWMH source indication: a pager or a tool acting for the user
constexpr long kStateRemove = 0;
constexpr long kIconicState = 3;  ///< ICCCM WM_STATE

}  // namespace

bool X11WindowApi::HasWindowManager() {
    const auto check =
        connection_.ReadLongs(connection_.Root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) {
        return false;
    }
    const auto self = connection_.ReadLongs(check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.empty() && self.front() == check.front();
}

std::vector<::Window> X11WindowApi::StackedWindows(bool managed) {
    if (managed) {
        auto stacked =
            connection_.ReadLongs(connection_.Root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
        if (stacked.empty()) {
            stacked = connection_.ReadLongs(connection_.Root(), "_NET_CLIENT_LIST", XA_WINDOW);
        }
        return {stacked.begin(), stacked.end()};
    }
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    std::vector<::Window> windows;
    if (XQueryTree(connection_.Get(), connection_.Root(), &root, &parent, &children, &count)) {
        windows.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return windows;
}

std::vector<WindowInfo> X11WindowApi::TopLevelWindows() {
    if (!connection_.IsOpen()) {
        return {};
    }
    X11ErrorTrap trap(connection_.Get());
    const bool managed = HasWindowManager();
    std::vector<::Window> windows = StackedWindows(managed);
    std::reverse(windows.begin(), windows.end());
    std::vector<WindowInfo> infos;
    for (::Window window : windows) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(connection_.Get(), window, &attributes)) {
            continue;
        }
        // Menus and tool tips bypass the window manager; they are no program windows.
        if (!managed && attributes.override_redirect) {
            continue;
        }
        WindowInfo info = Describe(window);
        info.visible = attributes.map_state == IsViewable;
        infos.push_back(info);
    }
    return infos;
}

WindowInfo X11WindowApi::Describe(::Window window) {
    WindowInfo info;
    info.id = window;
    ::Window owner = None;
    info.owned = XGetTransientForHint(connection_.Get(), window, &owner) != 0 && owner != None;
    info.minimized = IsIconic(window);
    info.processId = PidOf(window);
    return info;
}

bool X11WindowApi::IsIconic(::Window window) {
    const Atom wmState = connection_.Intern("WM_STATE");
    const auto state = connection_.ReadLongs(window, "WM_STATE", wmState);
    if (!state.empty() && static_cast<long>(state.front()) == kIconicState) {
        return true;
    }
    const Atom hidden = connection_.Intern("_NET_WM_STATE_HIDDEN");
    const auto netState = connection_.ReadLongs(window, "_NET_WM_STATE", XA_ATOM);
    return std::find(netState.begin(), netState.end(), hidden) != netState.end();
}

int X11WindowApi::PidOf(::Window window) {
    const auto pid = connection_.ReadLongs(window, "_NET_WM_PID", XA_CARDINAL);
    return pid.empty() ? ClientPid(window) : static_cast<int>(pid.front());
}

/// The pid of the client that created the window, as the X server knows it.
int X11WindowApi::ClientPid(::Window window) {
    XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* values = nullptr;
    int pid = 0;
    if (XResQueryClientIds(connection_.Get(), 1, &spec, &count, &values) == Success) {
        for (long i = 0; i < count && pid <= 0; ++i) {
            pid = XResGetClientPid(&values[i]);
        }
        XResClientIdsDestroy(count, values);
    }
    return std::max(pid, 0);
}

bool X11WindowApi::IsWindow(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return false;
    }
    X11ErrorTrap trap(connection_.Get());
    XWindowAttributes attributes{};
    return XGetWindowAttributes(connection_.Get(), window, &attributes) != 0 && !trap.Failed();
}

int X11WindowApi::ProcessIdOf(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return 0;
    }
    X11ErrorTrap trap(connection_.Get());
    return PidOf(window);
}

std::string X11WindowApi::Title(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return "";
    }
    X11ErrorTrap trap(connection_.Get());
    const std::string title =
        connection_.ReadText(window, "_NET_WM_NAME", connection_.Intern("UTF8_STRING"));
    return title.empty() ? connection_.ReadText(window, "WM_NAME", XA_STRING) : title;
}

WindowId X11WindowApi::ForegroundWindow() {
    if (!connection_.IsOpen()) {
        return 0;
    }
    X11ErrorTrap trap(connection_.Get());
    if (HasWindowManager()) {
        const auto active =
            connection_.ReadLongs(connection_.Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        if (!active.empty() && active.front() != None) {
            // The manager names the window it activates before the keyboard has moved there
            // on a busy machine; keys typed meanwhile would reach the window before.
            return KeyboardReaches(active.front()) ? active.front() : 0;
        }
    }
    const ::Window focus = FocusedWindow();
    return focus == None || focus == PointerRoot ? 0 : TopLevelOf(focus);
}

::Window X11WindowApi::FocusedWindow() {
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(connection_.Get(), &focus, &revert);
    return focus;
}

bool X11WindowApi::KeyboardReaches(::Window window) {
    const ::Window focus = FocusedWindow();
    if (focus == PointerRoot) {
        return true;  // keys go to the window under the pointer: nothing to wait for
    }
    // The focus may be on the window, on a child of it, or on the manager's frame around it.
    return focus != None && (IsAncestorOrSelf(window, focus) || IsAncestorOrSelf(focus, window));
}

bool X11WindowApi::IsAncestorOrSelf(::Window ancestor, ::Window window) {
    for (::Window current = window; current != None; current = ParentOf(current)) {
        if (current == ancestor) {
            return true;
        }
    }
    return false;
}

/// The parent of the window; None for the root window or a window that is gone.
::Window X11WindowApi::ParentOf(::Window window) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(connection_.Get(), window, &root, &parent, &children, &count)) {
        return None;
    }
    if (children != nullptr) {
        XFree(children);
    }
    return window == root ? None : parent;
}

/// The ancestor of the window that is a child of the root window.
::Window X11WindowApi::TopLevelOf(::Window window) {
    const ::Window root = connection_.Root();
    for (::Window parent = ParentOf(window); parent != None && parent != root;
         parent = ParentOf(window)) {
        window = parent;
    }
    return window;
}

bool X11WindowApi::SupportsProtocol(::Window window, Atom protocol) {
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(connection_.Get(), window, &protocols, &count)) {
        found = std::find(protocols, protocols + count, protocol) != protocols + count;
        XFree(protocols);
    }
    return found;
}

void X11WindowApi::Close(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return;
    }
    X11ErrorTrap trap(connection_.Get());
    const Atom deleteWindow = connection_.Intern("WM_DELETE_WINDOW");
    if (SupportsProtocol(window, deleteWindow)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = connection_.Intern("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(connection_.Get(), window, False, NoEventMask, &event);
    } else if (HasWindowManager()) {
        connection_.SendRootMessage(window, "_NET_CLOSE_WINDOW", {CurrentTime, kSourcePager});
    }
}

void X11WindowApi::BringToForeground(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return;
    }
    X11ErrorTrap trap(connection_.Get());
    if (HasWindowManager()) {
        connection_.SendRootMessage(window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
        return;
    }
    XRaiseWindow(connection_.Get(), window);
    XSetInputFocus(connection_.Get(), window, RevertToParent, CurrentTime);
}

/// Only a minimised window is shown again: mapping it is the ICCCM way back to normal state.
void X11WindowApi::Restore(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return;
    }
    X11ErrorTrap trap(connection_.Get());
    if (!IsIconic(window)) {
        return;
    }
    XMapWindow(connection_.Get(), window);
    if (HasWindowManager()) {
        const long hidden = static_cast<long>(connection_.Intern("_NET_WM_STATE_HIDDEN"));
        connection_.SendRootMessage(window, "_NET_WM_STATE",
                                    {kStateRemove, hidden, 0, kSourcePager});
    }
}

void X11WindowApi::Minimize(WindowId window) {
    if (!connection_.IsOpen() || window == 0) {
        return;
    }
    X11ErrorTrap trap(connection_.Get());
    XIconifyWindow(connection_.Get(), window, DefaultScreen(connection_.Get()));
}

}  // namespace recolino::platform
