#pragma once

#include <string>
#include <utility>
#include <vector>

namespace recolino::platform {

/// Variables set for a started program, as name and value.
using StartEnvironment = std::vector<std::pair<std::string, std::string>>;

/// The desktop's entry that starts the program when the user logs in.
class Autostart {
  public:
    virtual ~Autostart() = default;

    virtual bool IsPresent() const = 0;
    /// Creates or replaces the entry so that the session starts programPath with the arguments
    /// and the variables set; false (and a log line) on failure.
    virtual bool Write(const std::string& programPath, const std::vector<std::string>& arguments,
                       const StartEnvironment& environment) = 0;
    /// Removes the entry; false (and a log line) when it could not be removed.
    virtual bool Delete() = 0;
};

}  // namespace recolino::platform
