#include "control/mount_points.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace recolino {

namespace {

bool IsOctalEscape(const std::string& text, std::size_t at) {
    if (text[at] != '\\' || at + 3 >= text.size()) {
        return false;
    }
    for (std::size_t i = at + 1; i <= at + 3; ++i) {
        if (text[i] < '0' || text[i] > '7') {
            return false;
        }
    }
    return true;
}

/// The fifth field of a mountinfo line, with the octal escapes (\040 for a blank) decoded.
std::string MountPointField(const std::string& line) {
    std::istringstream fields(line);
    std::string field;
    for (int n = 0; n < 5 && fields >> field; ++n) {
    }
    std::string decoded;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (IsOctalEscape(field, i)) {
            decoded += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

bool Contains(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/") {
        return true;
    }
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

}  // namespace

std::string MountPointOf(const std::string& path, const std::vector<std::string>& mountInfo) {
    if (path.empty() || path.front() != '/') {
        return "";
    }
    std::error_code error;
    const std::string normal = std::filesystem::weakly_canonical(path, error).string();
    const std::string& wanted = error ? path : normal;
    std::string best;
    for (const std::string& line : mountInfo) {
        const std::string mountPoint = MountPointField(line);
        if (!mountPoint.empty() && mountPoint.size() >= best.size() &&
            Contains(mountPoint, wanted)) {
            best = mountPoint;
        }
    }
    return best;
}

std::string SystemMountPointOf(const std::string& path) {
    std::ifstream file("/proc/self/mountinfo");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return MountPointOf(path, lines);
}

}  // namespace recolino
