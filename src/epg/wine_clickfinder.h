#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "epg/clickfinder_addon.h"
#include "epg/wine_registry.h"

namespace recolino {

/// The prefix Wine uses: $WINEPREFIX when set and not empty, else ~/.wine.
std::string WinePrefixFolder(const std::optional<std::string>& winePrefix, const std::string& home);
/// A Linux path as programs under Wine name it: drive Z:, which Wine maps to "/".
std::string WinePathOf(std::string_view linuxPath);
/// A path named by a program under Wine, on this machine: the drive's link in the prefix's
/// dosdevices folder, then the rest. Empty for a path without a drive letter.
std::string LinuxPathOf(const std::string& prefix, std::string_view winePath);
/// The guide program's key (either registry view) as the machine part of a prefix's registry,
/// system.reg, lists it; nothing when it is not there.
std::optional<std::string> GuideKeyInSystemReg(const std::vector<std::string>& systemReg);

/// The guide program installed in a Wine prefix, whose add-on button starts this Linux program
/// directly. Without the guide program's key in the prefix nothing runs Wine and nothing is
/// written: running Wine on a missing prefix would create one.
class WineClickFinder {
  public:
    WineClickFinder(platform::CommandRunner& runner, std::string prefix,
                    std::string linuxProgramPath);

    void Check();
    void Remove();

  private:
    std::optional<ClickFinderSite> Site();

    WineRegistry registry_;
    std::string prefix_;
    std::string programPath_;
};

}  // namespace recolino
