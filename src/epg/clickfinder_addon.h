#pragma once

#include <functional>
#include <string>

#include "platform/registry.h"

namespace recolino {

/// The guide program's own key below HKEY_LOCAL_MACHINE; it lists its add-ons in "AddOns".
inline constexpr const char* kClickFinderKey = "Software\\EWE\\TVGhost\\TVGhost";
/// The same key as a 32-bit program's writes land in a 64-bit Windows registry.
inline constexpr const char* kClickFinderKey32 = "Software\\Wow6432Node\\EWE\\TVGhost\\TVGhost";

/// Where and as what this program registers itself as an add-on of the guide program, whose
/// button then starts it for the broadcast on screen.
struct ClickFinderSite {
    platform::Registry& registry;
    std::string guideKey = kClickFinderKey;  ///< below HKEY_LOCAL_MACHINE
    /// This program's file as the guide program names it (ExeDateiname).
    std::string programPath;
    /// Whether a file named as the guide program names files exists.
    std::function<bool(const std::string&)> fileExists;
};

/// At start: registers the program unless the guide program is missing or an add-on key already
/// names an existing program file (possibly another copy, which then keeps it).
void CheckClickFinderPlugin(const ClickFinderSite& site);
/// Adds "Recolino" to the add-on list and writes the add-on key's nine values.
void InstallClickFinderPlugin(const ClickFinderSite& site);
/// At uninstall: removes the add-on key and its list entry, unless another existing copy of the
/// program owns the registration.
void RemoveClickFinderPlugin(const ClickFinderSite& site);

/// The add-on list with "Recolino" added when it does not hold it yet.
std::string AddOnsWithRecolino(const std::string& addOns);
/// The add-on list without its first "Recolino" and the comma right after it, if any.
std::string AddOnsWithoutRecolino(const std::string& addOns);

}  // namespace recolino
