#pragma once

#include "platform/command_runner.h"

namespace recolino::platform {

/// Runs programs with posix_spawnp (no shell), standard input from /dev/null, and collects
/// their standard output and standard error until they end.
class PosixCommandRunner : public CommandRunner {
  public:
    CommandResult Run(const std::vector<std::string>& arguments) override;
};

}  // namespace recolino::platform
