#pragma once

#include <string>

#include "platform/boot_menu.h"
#include "platform/linux/grub_config.h"
#include "platform/linux/helper_client.h"

namespace recolino::platform {

struct GrubPaths {
    std::string grubConfig = "/boot/grub/grub.cfg";
    std::string defaultGrub = "/etc/default/grub";
    std::string kernelCommandLine = "/proc/cmdline";
};

/// The GRUB menu. Keys are entry ids (titles for entries without one), submenu entries
/// "Parent>Child". The next boot is chosen through the helper: grub-set-default when GRUB
/// boots the saved entry (GRUB_DEFAULT=saved), otherwise grub-reboot for the next boot only.
class GrubBootMenu : public BootMenu {
  public:
    explicit GrubBootMenu(HelperClient& helper, GrubPaths paths = {});

    std::vector<BootEntry> Entries() override;
    bool IsBootEntry(std::string_view key) override;
    /// Writes the entry's key as grub.cfg spells it: GRUB compares ids exactly.
    bool SetBootDefault(std::string_view key) override;
    /// Nothing when the kernel command line fits no entry (booted by another loader).
    std::optional<bool> IsRunning(std::string_view key) override;

  private:
    std::vector<GrubEntry> ReadEntries() const;
    const GrubEntry* Find(const std::vector<GrubEntry>& entries, std::string_view key) const;
    bool BootsSavedEntry() const;

    HelperClient& helper_;
    GrubPaths paths_;
};

}  // namespace recolino::platform
