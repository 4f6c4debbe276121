#include "shell/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/installed_files.h"
#include "shell/strings.h"

namespace fs = std::filesystem;

namespace recolino {

namespace {

/// Permission bits for a new folder: at most what the user's umask lets through.
constexpr mode_t kNewFolderMode = 0755;

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string WithSlashes(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

/// Drops trailing separators, keeping a lone root "/".
std::string WithoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && IsSeparator(folder.back())) {
        folder.pop_back();
    }
    return folder;
}

std::string& StoredProgramFolder() {
    static std::string folder;
    return folder;
}

/// Drops one pair of enclosing double quotes from a text longer than two characters.
std::string_view Unquoted(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

/// Drive letters ("C:...") and network names ("\\server") come from Windows settings; they
/// are kept as written and simply will not be found.
bool IsForeignAbsolute(std::string_view text) {
    return (text.size() >= 2 && text[1] == ':') || text.starts_with("\\\\");
}

/// The base folder up to and including its last separator (its parent, with a separator).
std::string ParentWithSeparator(std::string_view base) {
    const std::size_t last = base.find_last_of("/\\:");
    return last == std::string_view::npos ? std::string() : std::string(base.substr(0, last + 1));
}

std::string CreatedFolder(const std::string& folder) {
    return ForceDirectories(folder) ? WithoutTrailingSeparator(folder) : std::string();
}

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/recolino";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/recolino";
}

/// UTF-8 continuation bytes: "?" stands for a whole character, not a byte.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t NextCharacter(const std::string& text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && IsContinuationByte(text[pos])) {
        ++pos;
    }
    return pos;
}

}  // namespace

const std::string& ProgramFolder() {
    std::string& folder = StoredProgramFolder();
    if (folder.empty()) {
        // Before start-up chose a folder, the current folder stands in (it is made the program
        // folder at start anyway), never the file system root.
        std::error_code error;
        folder = fs::current_path(error).string();
    }
    return folder;
}

void SetProgramFolder(std::string folder) {
    StoredProgramFolder() = WithoutTrailingSeparator(WithSlashes(std::move(folder)));
}

std::string DetermineProgramFolder(const std::string& executablePath) {
    const char* home = std::getenv("RECOLINO_HOME");
    if (home != nullptr && *home != '\0') {
        std::string folder = CreatedFolder(home);
        if (!folder.empty()) {
            return folder;
        }
    }
    // The folder of an installed program is a system folder, even where root may write to it.
    if (!executablePath.empty() && InstalledDataFolderFor(executablePath).empty()) {
        std::error_code error;
        const fs::path executable = fs::absolute(executablePath, error);
        const std::string folder = executable.parent_path().string();
        if (!error && DirectoryExists(folder) && access(folder.c_str(), W_OK) == 0) {
            return WithoutTrailingSeparator(folder);
        }
    }
    return CreatedFolder(UserDataFolder());
}

std::string ResolvePath(std::string_view text, std::string_view base) {
    const std::string trimmed = Trim(text);
    const std::string_view path = Unquoted(trimmed);
    if (path.empty()) {
        return std::string(base);
    }
    if (IsForeignAbsolute(path)) {
        return std::string(path);
    }
    if (path.front() == '/') {
        return WithSlashes(std::string(path));
    }
    const std::string folder(base);
    if (path.starts_with(".\\") || path.starts_with("./")) {
        return WithSlashes(folder + "/" + std::string(path.substr(2)));
    }
    if (path.front() == '\\') {
        return WithSlashes(folder + std::string(path));
    }
    if (path.starts_with("..\\") || path.starts_with("../")) {
        return WithSlashes(ParentWithSeparator(folder) + std::string(path.substr(3)));
    }
    return WithSlashes(folder + "/" + std::string(path));
}

std::string ResolvePath(std::string_view text) {
    return ResolvePath(text, ProgramFolder());
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*.*" || mask == "*") {
        return true;
    }
    // Iterative wildcard match with one backtrack point: the position after the last "*".
    const std::string text = ToLower(name);
    const std::string pattern = ToLower(mask);
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            t = NextCharacter(text, t);
            ++p;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starText = t;
        } else if (starPattern != std::string::npos) {
            p = starPattern + 1;
            starText = NextCharacter(text, starText);
            t = starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view mask) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (MatchesMask(name, mask)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error) && !fs::is_directory(path, error);
}

bool DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // Made one level at a time with 0755 narrowed by the umask, like the files (0644):
    // std::filesystem would make them 0777 narrowed by the umask.
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        if (!DirectoryExists(made.string())) {
            ::mkdir(made.c_str(), kNewFolderMode);
        }
    }
    return DirectoryExists(path);
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string ExtractFileDir(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos) {
        return {};
    }
    return std::string(path.substr(0, last == 0 ? 1 : last));  // "/x" lies in "/"
}

}  // namespace recolino
