#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/date_time.h"

namespace recolino {

/// Size and change time of a plain file; nothing for a missing file, a folder or a file that
/// cannot be read.
std::optional<std::int64_t> PlainFileSize(const std::string& path);
std::optional<TDateTime> PlainFileTime(const std::string& path);

}  // namespace recolino
