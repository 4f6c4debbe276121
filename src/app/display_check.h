#pragma once

#include <functional>
#include <string>

namespace recolino {

/// What the start finds of a screen for its windows and of the X server for other programs'
/// windows and keys.
enum class DisplayReach {
    NoScreen,         ///< Qt would find no screen: the program cannot start
    X11,              ///< an X server (also Xwayland), or a platform chosen explicitly
    WaylandWithoutX,  ///< windows can be shown, other programs' windows and keys not
};

/// environment: a variable's value, empty when unset. xReachable: whether the X display that
/// DISPLAY names accepts a connection (asked only when DISPLAY is set).
DisplayReach FindDisplay(const std::function<std::string(const char*)>& environment,
                         const std::function<bool()>& xReachable);

}  // namespace recolino
