#pragma once

#include <map>

#include "platform/file_size_probe.h"

namespace recolino::platform {

/// File sizes set by the test; counts the questions so a test sees how often files are asked.
class FakeFileSizes : public FileSizeProbe {
  public:
    std::optional<std::int64_t> SizeOf(const std::string& path) override {
        ++probes;
        const auto found = sizes.find(path);
        if (found == sizes.end())
            return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::int64_t> sizes;
    int probes = 0;
};

}  // namespace recolino::platform
