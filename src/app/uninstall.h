#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace recolino {

namespace platform {
class InstanceChannel;
}  // namespace platform

/// A catalogue file above this size (bytes) is compacted at uninstall.
inline constexpr std::uintmax_t kEmptyCatalogueBytes = 78824;

/// What the uninstall clean-up removes from the system; a step is empty when this build has
/// nothing of that kind to remove.
struct UninstallSteps {
    std::function<void()> removeAddOnRegistration;  ///< the guide program's add-on button
    std::function<void()> removeIoDriver;           ///< the CMOS port access
};

/// -uninstall: removes the add-on registration and the port driver, then, only while no copy
/// of the program runs, the empty recordings catalogue at catalogueFile (resolved).
void RunUninstall(const UninstallSteps& steps, platform::InstanceChannel& channel,
                  const std::string& catalogueFile);

/// The catalogue rule: a file larger than kEmptyCatalogueBytes is compacted first; then the
/// file is deleted when it holds no recordings. A file that is no catalogue stays (logged).
void CleanUpCatalogue(const std::string& catalogueFile);

}  // namespace recolino
