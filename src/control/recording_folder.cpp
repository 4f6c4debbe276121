#include "control/recording_folder.h"

#include <cstdlib>
#include <fstream>

#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {

namespace {

/// The value of an XDG_VIDEOS_DIR="..." line; empty for other lines.
std::string VideosLineValue(const std::string& line, const std::string& home) {
    constexpr std::string_view kKey = "XDG_VIDEOS_DIR=";
    const std::string text = Trim(line);
    if (!text.starts_with(kKey))
        return {};
    std::string value = text.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME"))
        value = home + value.substr(5);
    // Relative entries and the bare home folder mean "no videos folder" to the XDG tools.
    return value.starts_with("/") && value != home && value != home + "/" ? value : "";
}

}  // namespace

std::string RecordingFolder(const std::vector<std::string>& rawRecSearchPaths,
                            const std::string& videosFolder) {
    for (const std::string& path : rawRecSearchPaths) {
        if (!Trim(path).empty())
            return ResolvePath(path);
    }
    return videosFolder;
}

std::string XdgVideosFolder(const std::string& home, const std::string& configHome) {
    std::ifstream dirs(configHome + "/user-dirs.dirs");
    std::string found;
    for (std::string line; std::getline(dirs, line);) {
        const std::string value = VideosLineValue(line, home);
        if (!value.empty())
            found = value;
    }
    return found.empty() ? home + "/Videos" : found;
}

std::string UserVideosFolder() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string homeFolder = home != nullptr ? home : "";
    return XdgVideosFolder(homeFolder, config != nullptr && *config != '\0'
                                           ? std::string(config)
                                           : homeFolder + "/.config");
}

}  // namespace recolino
