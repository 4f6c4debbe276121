#include "app/display_check.h"

namespace recolino {

DisplayReach FindDisplay(const std::function<std::string(const char*)>& environment,
                         const std::function<bool()>& xReachable) {
    const std::string chosen = environment("QT_QPA_PLATFORM");
    const bool chosenX = chosen.starts_with("xcb");
    const bool chosenWayland = chosen.starts_with("wayland");
    if (!chosen.empty() && !chosenX && !chosenWayland) {
        // offscreen, vnc and the like need no display
        return DisplayReach::X11;
    }
    const bool x = !environment("DISPLAY").empty() && xReachable();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    if (chosenWayland && !wayland) {
        return DisplayReach::NoScreen;
    }
    if (x) {
        return DisplayReach::X11;
    }
    return wayland && !chosenX ? DisplayReach::WaylandWithoutX : DisplayReach::NoScreen;
}

}  // namespace recolino
