#include "platform/linux/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/linux/instance_socket.h"

namespace recolino::platform {

namespace {

bool IsOwnFolder(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

bool IsUsableXdgFolder(const char* folder) {
    struct stat info {};
    return folder != nullptr && folder[0] == '/' && ::stat(folder, &info) == 0 && IsOwnFolder(info);
}

std::string EnsurePrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + folder + ": " + ErrnoText());
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        throw std::runtime_error("cannot examine " + folder + ": " + ErrnoText());
    if (!IsOwnFolder(info) || (info.st_mode & 0077) != 0)
        throw std::runtime_error(folder +
                                 " is not a private folder of this user (mode 0700 expected)");
    return folder;
}

char SafeNameCharacter(char c) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    return plain ? c : '_';
}

}  // namespace

std::string PrivateRuntimeFolder(const char* xdgRuntimeDir, const std::string& tmpBase) {
    if (IsUsableXdgFolder(xdgRuntimeDir))
        return xdgRuntimeDir;
    return EnsurePrivateFolder(tmpBase + "/recolino-" + std::to_string(::getuid()));
}

std::string DefaultRuntimeFolder() {
    return PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"));
}

std::string CurrentDisplayName() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0')
            return value;
    }
    return {};
}

std::string NormalizedDisplayName(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || display.starts_with('/'))
        return display;
    std::string host = display.substr(0, colon);
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "unix")
        host.clear();
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    return host + ":" + number;
}

std::string InstanceBaseName(const std::string& display) {
    std::string name = "recolino-" + std::to_string(::getuid()) + "-";
    for (char c : NormalizedDisplayName(display))
        name.push_back(SafeNameCharacter(c));
    return name;
}

}  // namespace recolino::platform
