#pragma once

#include "platform/file_size_probe.h"

namespace recolino::platform {

/// One stat() per question.
class StatFileSizeProbe : public FileSizeProbe {
  public:
    std::optional<std::int64_t> SizeOf(const std::string& path) override;
};

}  // namespace recolino::platform
