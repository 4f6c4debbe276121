#include "app/addon_registration.h"

#include <cstdlib>
#include <optional>

namespace recolino {

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

WineClickFinder WineClickFinderFor(platform::CommandRunner& runner,
                                   const std::string& executablePath) {
    const std::string prefix =
        WinePrefixFolder(Environment("WINEPREFIX"), Environment("HOME").value_or(""));
    return WineClickFinder(runner, prefix, executablePath);
}

}  // namespace recolino
