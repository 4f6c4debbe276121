#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace recolino::bench {

/// A line of /proc/self/status in kB ("VmRSS", "VmHWM", "RssAnon", "RssFile"); -1 if absent.
inline long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

}  // namespace recolino::bench
