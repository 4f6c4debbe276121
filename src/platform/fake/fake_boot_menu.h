#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/boot_menu.h"

namespace recolino::platform {

/// A boot menu held in memory. `runningKey` empty means the running system is unknown.
class FakeBootMenu : public BootMenu {
  public:
    std::vector<BootEntry> Entries() override { return entries; }
    bool IsBootEntry(std::string_view key) override;
    bool SetBootDefault(std::string_view key) override;
    std::optional<bool> IsRunning(std::string_view key) override;

    std::vector<BootEntry> entries;
    std::string runningKey;
    std::vector<std::string> defaultsSet;  ///< every key SetBootDefault accepted, in order
};

}  // namespace recolino::platform
