#pragma once

#include <string>

#include "platform/boot_menu.h"
#include "shell/ini_file.h"

namespace recolino {

/// A boot menu in the boot.ini format: the entries are the keys of [Operating Systems] (a boot
/// path such as "multi(0)disk(0)rdisk(0)partition(1)\WINDOWS"), the default is [Boot Loader]
/// Default=. The file is read anew on every call, as another system may have changed it.
class TBootIniMenu : public platform::BootMenu {
  public:
    /// runningWindowsFolder: the running Windows' folder ("C:\WINDOWS"); empty when the running
    /// system is not a Windows of this menu.
    TBootIniMenu(std::string path, std::string runningWindowsFolder);

    std::vector<platform::BootEntry> Entries() override;
    bool IsBootEntry(std::string_view key) override;
    /// Writes the key as given, for an entry whose value is not empty.
    bool SetBootDefault(std::string_view key) override;
    /// Compares only the folder parts (from the first backslash), not disk or partition.
    std::optional<bool> IsRunning(std::string_view key) override;

  private:
    bool Load(IniFile& ini) const;

    std::string path_;
    std::string runningWindowsFolder_;
};

}  // namespace recolino
