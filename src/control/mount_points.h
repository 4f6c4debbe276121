#pragma once

#include <string>
#include <vector>

namespace recolino {

/// The mount point holding an absolute path, from the lines of a mountinfo file (the longest
/// mount point that contains the path); empty for a relative path.
std::string MountPointOf(const std::string& path, const std::vector<std::string>& mountInfo);

/// MountPointOf with the running system's /proc/self/mountinfo.
std::string SystemMountPointOf(const std::string& path);

}  // namespace recolino
