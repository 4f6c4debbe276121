#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recolino::platform {

struct BootEntry {
    std::string Key;          ///< what the settings PrimaryOS / SecondaryOS store
    std::string Description;  ///< what the user sees
};

/// The boot loader's menu: which systems can be started and which starts next.
class BootMenu {
  public:
    virtual ~BootMenu() = default;

    /// The entries in menu order (empty when the menu cannot be read).
    virtual std::vector<BootEntry> Entries() = 0;
    /// An entry of that key exists (ignoring case).
    virtual bool IsBootEntry(std::string_view key) = 0;
    /// Makes the entry the one booted next; false (menu unchanged) when it is unknown or the
    /// change failed.
    virtual bool SetBootDefault(std::string_view key) = 0;
    /// Whether the running system was started from that entry; nothing when the running
    /// system cannot be told.
    virtual std::optional<bool> IsRunning(std::string_view key) = 0;
};

}  // namespace recolino::platform
