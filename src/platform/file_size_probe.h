#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace recolino::platform {

/// Asks a file's size; one cheap system call, no reading.
class FileSizeProbe {
  public:
    virtual ~FileSizeProbe() = default;
    /// The size in bytes; none when the file does not exist or cannot be asked.
    virtual std::optional<std::int64_t> SizeOf(const std::string& path) = 0;
};

}  // namespace recolino::platform
