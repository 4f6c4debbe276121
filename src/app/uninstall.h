#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace recolino {

namespace platform {
class InstanceChannel;
}  // namespace platform

/// A catalogue file below this size (bytes) holds no recordings and is deleted at uninstall.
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

/// The catalogue rule: a file larger than kEmptyCatalogueBytes would be compacted first, which
/// needs the database layer (logged and skipped); a file that is then smaller is deleted.
void CleanUpCatalogue(const std::string& catalogueFile);

}  // namespace recolino
