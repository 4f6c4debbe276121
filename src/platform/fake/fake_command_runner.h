#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/command_runner.h"

namespace recolino::platform {

/// Records every command; answers through `respond` (exit code 0 and no output when unset).
class FakeCommandRunner : public CommandRunner {
  public:
    CommandResult Run(const std::vector<std::string>& arguments) override;

    /// The recorded commands as "program arg1 arg2 ..." lines.
    std::vector<std::string> CommandLines() const;

    std::function<CommandResult(const std::vector<std::string>&)> respond;
    std::vector<std::vector<std::string>> calls;
};

}  // namespace recolino::platform
