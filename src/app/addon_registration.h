#pragma once

#include <string>

#include "epg/wine_clickfinder.h"

namespace recolino {

/// The guide program's add-on registration in the Wine prefix of this user's environment
/// ($WINEPREFIX, else ~/.wine), for this program file.
WineClickFinder WineClickFinderFor(platform::CommandRunner& runner,
                                   const std::string& executablePath);

}  // namespace recolino
