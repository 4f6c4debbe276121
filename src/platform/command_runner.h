#pragma once

#include <string>
#include <vector>

namespace recolino::platform {

struct CommandResult {
    int ExitCode = -1;   ///< -1 when the program could not be started or was killed
    std::string Output;  ///< standard output
    std::string Errors;  ///< standard error

    bool Succeeded() const { return ExitCode == 0; }
};

/// Runs an outside program to its end without a shell: arguments[0] is the program (looked up
/// on PATH unless it contains "/"), the rest are passed as they are.
class CommandRunner {
  public:
    virtual ~CommandRunner() = default;
    virtual CommandResult Run(const std::vector<std::string>& arguments) = 0;
};

}  // namespace recolino::platform
