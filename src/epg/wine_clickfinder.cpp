#include "epg/wine_clickfinder.h"

#include <algorithm>
#include <cctype>

#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"

namespace recolino {

namespace {

/// system.reg writes a key as "[path] timestamp" with its backslashes doubled.
bool ListsKey(const std::string& line, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    return StartsWithIgnoreCase(line, "[" + escaped + "]");
}

bool HasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           std::isalpha(static_cast<unsigned char>(path[0])) != 0;
}

}  // namespace

std::string WinePrefixFolder(const std::optional<std::string>& winePrefix,
                             const std::string& home) {
    if (winePrefix && !winePrefix->empty()) {
        return *winePrefix;
    }
    return home + "/.wine";
}

std::string WinePathOf(std::string_view linuxPath) {
    std::string path = "Z:" + std::string(linuxPath);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string LinuxPathOf(const std::string& prefix, std::string_view winePath) {
    if (!HasDriveLetter(winePath)) {
        return {};
    }
    std::string rest(winePath.substr(2));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return prefix + "/dosdevices/" + ToLower(winePath.substr(0, 1)) + ":" + rest;
}

std::optional<std::string> GuideKeyInSystemReg(const std::vector<std::string>& systemReg) {
    for (const char* key : {kClickFinderKey, kClickFinderKey32}) {
        const bool listed =
            std::any_of(systemReg.begin(), systemReg.end(),
                        [key](const std::string& line) { return ListsKey(line, key); });
        if (listed) {
            return std::string(key);
        }
    }
    return std::nullopt;
}

WineClickFinder::WineClickFinder(platform::CommandRunner& runner, std::string prefix,
                                 std::string linuxProgramPath)
    : registry_(runner), prefix_(std::move(prefix)), programPath_(std::move(linuxProgramPath)) {}

void WineClickFinder::Check() {
    if (std::optional<ClickFinderSite> site = Site()) {
        CheckClickFinderPlugin(*site);
    }
}

void WineClickFinder::Remove() {
    if (std::optional<ClickFinderSite> site = Site()) {
        RemoveClickFinderPlugin(*site);
    }
}

std::optional<ClickFinderSite> WineClickFinder::Site() {
    const std::optional<std::vector<std::string>> systemReg =
        ReadTextLines(prefix_ + "/system.reg");
    const std::optional<std::string> key =
        systemReg ? GuideKeyInSystemReg(*systemReg) : std::nullopt;
    if (!key) {
        return std::nullopt;
    }
    return ClickFinderSite{registry_, *key, WinePathOf(programPath_),
                           [prefix = prefix_](const std::string& winePath) {
                               const std::string path = LinuxPathOf(prefix, winePath);
                               return !path.empty() && FileExists(path);
                           }};
}

}  // namespace recolino
