#include "platform/linux/stat_file_size_probe.h"

#include <sys/stat.h>

namespace recolino::platform {

std::optional<std::int64_t> StatFileSizeProbe::SizeOf(const std::string& path) {
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(facts.st_size);
}

}  // namespace recolino::platform
