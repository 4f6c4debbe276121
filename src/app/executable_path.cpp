#include "app/executable_path.h"

#include <filesystem>
#include <system_error>

#include "platform/linux/helper_command.h"

namespace recolino {

std::string ExecutablePath(const char* argv0) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return path.string();
    return std::filesystem::absolute(argv0, error).string();
}

std::string HelperPathFor(const std::string& executablePath) {
    const std::filesystem::path prefix = std::filesystem::path(executablePath).parent_path();
    const std::filesystem::path beside = prefix.parent_path() / "libexec" / "recolino-helper";
    std::error_code error;
    if (prefix.filename() == "bin" && std::filesystem::is_regular_file(beside, error)) {
        return beside.string();
    }
    return platform::kInstalledHelperPath;
}

}  // namespace recolino
