#pragma once

#include <string>
#include <vector>

namespace recolino {

/// The folder command-line captures run in: the first of the catalogue's recording folders
/// (resolved against the program folder), else the user's videos folder.
std::string RecordingFolder(const std::vector<std::string>& rawRecSearchPaths,
                            const std::string& videosFolder);

/// The user's videos folder as the XDG user directories name it: XDG_VIDEOS_DIR in
/// configHome/user-dirs.dirs ("$HOME/..." or an absolute path), else home/Videos.
std::string XdgVideosFolder(const std::string& home, const std::string& configHome);
/// XdgVideosFolder of this process's user: HOME, and XDG_CONFIG_HOME or HOME/.config.
std::string UserVideosFolder();

}  // namespace recolino
