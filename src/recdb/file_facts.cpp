#include "recdb/file_facts.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace recolino {

namespace {

bool IsPlainFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::int64_t> PlainFileSize(const std::string& path) {
    std::error_code error;
    if (!IsPlainFile(path)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(size);
}

std::optional<TDateTime> PlainFileTime(const std::string& path) {
    std::error_code error;
    if (!IsPlainFile(path)) {
        return std::nullopt;
    }
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(written).time_since_epoch());
    return FromUnixSeconds(seconds.count());
}

}  // namespace recolino
