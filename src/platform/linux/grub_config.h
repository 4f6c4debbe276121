#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recolino::platform {

/// One bootable entry of grub.cfg. Entries inside a submenu carry the submenu's key and title
/// in front, joined by ">", as grub-reboot and grub-set-default expect them.
struct GrubEntry {
    std::string Key;  ///< the entry's id, or its title when it has none
    std::string Title;
    std::string KernelImage;  ///< from the entry's linux line; empty for other systems
    std::vector<std::string> KernelArguments;
};

/// The bootable entries of a grub.cfg, in menu order. Uses the standard library only, so the
/// privileged helper can check boot entries with it.
std::vector<GrubEntry> ParseGrubConfig(const std::vector<std::string>& lines);

/// The words of a GRUB script line: blanks separate, '...' and "..." quote, a backslash escapes,
/// "#" at a word's start begins a comment.
std::vector<std::string> SplitGrubWords(std::string_view line);

/// The entry whose key is exactly the given one, or none.
const GrubEntry* FindGrubEntryExact(const std::vector<GrubEntry>& entries, std::string_view key);

/// The entry the running kernel was started from: its image is the command line's BOOT_IMAGE
/// and all its literal arguments are on the command line (the most of them wins; the first
/// on a tie). None when no entry fits.
const GrubEntry* FindBootedEntry(const std::vector<GrubEntry>& entries,
                                 std::string_view kernelCommandLine);

/// The value of GRUB_DEFAULT in /etc/default/grub lines (the last assignment), without quotes.
std::string GrubDefaultSetting(const std::vector<std::string>& lines);

}  // namespace recolino::platform
