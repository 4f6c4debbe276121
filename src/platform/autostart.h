#pragma once

#include <string>
#include <vector>

namespace recolino::platform {

/// The desktop's entry that starts the program when the user logs in.
class Autostart {
  public:
    virtual ~Autostart() = default;

    virtual bool IsPresent() const = 0;
    /// Creates or replaces the entry so that the session starts programPath with the arguments;
    /// false (and a log line) on failure.
    virtual bool Write(const std::string& programPath,
                       const std::vector<std::string>& arguments) = 0;
    /// Removes the entry; false (and a log line) when it could not be removed.
    virtual bool Delete() = 0;
};

}  // namespace recolino::platform
