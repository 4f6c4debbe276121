#include "control/program_setting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "shell/strings.h"

namespace recolino {

namespace {

constexpr std::string_view kExtensions[] = {".exe", ".com", ".bat", ".vbs", ".cmd"};

bool IsExecutableFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & exec) != fs::perms::none;
}

/// Position of the first blank whose text before it is an executable file, or npos.
std::size_t ExecutablePrefixEnd(const std::string& text, std::string_view searchPath) {
    for (std::size_t blank = text.find(' '); blank != std::string::npos;
         blank = text.find(' ', blank + 1)) {
        if (!ExecutableFor(text.substr(0, blank), searchPath).empty()) {
            return blank;
        }
    }
    return std::string::npos;
}

/// End of the earliest extension whose first occurrence is followed by a blank or the end of
/// the text, or npos.
std::size_t ExtensionEnd(const std::string& text) {
    std::size_t best = std::string::npos;
    for (std::string_view extension : kExtensions) {
        const std::size_t at = FindIgnoreCase(text, extension);
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t end = at + extension.size();
        if (end == text.size() || text[end] == ' ') {
            best = std::min(best, end);
        }
    }
    return best;
}

}  // namespace

std::string ExecutableFor(const std::string& name, std::string_view searchPath) {
    if (name.find('/') != std::string::npos) {
        return IsExecutableFile(name) ? name : std::string();
    }
    for (const std::string& folder : Split(searchPath, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (!name.empty() && IsExecutableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

ProgramSetting SplitProgramSetting(std::string_view setting) {
    const char* searchPath = std::getenv("PATH");
    return SplitProgramSetting(setting, searchPath != nullptr ? searchPath : "");
}

ProgramSetting SplitProgramSetting(std::string_view setting, std::string_view searchPath) {
    const std::string text = Trim(setting);
    std::size_t end =
        text.find(' ') == std::string::npos ? text.size() : ExecutablePrefixEnd(text, searchPath);
    if (end == std::string::npos) {
        end = ExtensionEnd(text);
    }
    if (end == std::string::npos) {
        end = text.size();
    }
    ProgramSetting split{text.substr(0, end), text.substr(end)};
    // A bare command name ("vlc") means the program a shell would start for it.
    if (split.program.find('/') == std::string::npos) {
        const std::string found = ExecutableFor(split.program, searchPath);
        if (!found.empty()) {
            split.program = found;
        }
    }
    return split;
}

}  // namespace recolino
