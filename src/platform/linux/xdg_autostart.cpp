#include "platform/linux/xdg_autostart.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/linux/instance_socket.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

constexpr std::string_view kReservedCharacters = " \t\n\"'\\><~|&;$*?#()`";

bool NeedsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(kReservedCharacters) != std::string::npos;
}

std::string QuotedArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

std::string EscapeFieldCodes(std::string_view text) {
    return ReplaceAll(text, "%", "%%");
}

/// The escapes every string value of a desktop file gets, applied after the Exec quoting.
std::string EscapeDesktopString(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

std::string DesktopFile(const std::string& execLine) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Recolino\n"
           "Exec=" +
           execLine +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

/// Writes a temporary file beside the target and renames it over, so a crash never leaves
/// half an entry.
bool ReplaceFile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    const bool written =
        fd.Valid() &&
        ::write(fd.Get(), content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
        ::fsync(fd.Get()) == 0;
    fd.Reset();
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

void LogFailure(std::string_view key, std::string_view germanDefault, const std::string& path) {
    LogError(FormatText(TL(key, germanDefault), {path, ErrnoText()}));
}

}  // namespace

XdgAutostart::XdgAutostart(std::string configFolder) : configFolder_(std::move(configFolder)) {}

bool XdgAutostart::IsPresent() const {
    return ::access(FilePath().c_str(), F_OK) == 0;
}

bool XdgAutostart::Write(const std::string& programPath, const std::vector<std::string>& arguments,
                         const StartEnvironment& environment) {
    std::error_code ignored;
    std::filesystem::create_directories(configFolder_ + "/autostart", ignored);
    if (ReplaceFile(FilePath(), DesktopFile(DesktopExecLine(programPath, arguments, environment))))
        return true;
    LogFailure("LogError.Autostart.Write", "Autostart-Eintrag %s nicht geschrieben: %s",
               FilePath());
    return false;
}

bool XdgAutostart::Delete() {
    if (::unlink(FilePath().c_str()) == 0 || errno == ENOENT)
        return true;
    LogFailure("LogError.Autostart.Delete", "Autostart-Eintrag %s nicht gelöscht: %s", FilePath());
    return false;
}

std::string DefaultConfigFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/')
        return configHome;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return std::string(home) + "/.config";
}

std::string DesktopExecLine(const std::string& programPath,
                            const std::vector<std::string>& arguments,
                            const StartEnvironment& environment) {
    const auto word = [](const std::string& text) {
        return NeedsQuotes(text) ? QuotedArgument(text) : text;
    };
    std::string line;
    if (!environment.empty()) {
        // A desktop entry cannot set variables itself.
        line = "env ";
        for (const auto& [name, value] : environment)
            line += word(name + "=" + value) + " ";
    }
    line += QuotedArgument(programPath);
    for (const std::string& argument : arguments)
        line += " " + word(argument);
    return EscapeDesktopString(EscapeFieldCodes(line));
}

}  // namespace recolino::platform
