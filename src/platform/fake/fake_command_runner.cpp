#include "platform/fake/fake_command_runner.h"

namespace recolino::platform {

CommandResult FakeCommandRunner::Run(const std::vector<std::string>& arguments) {
    calls.push_back(arguments);
    if (respond) {
        return respond(arguments);
    }
    CommandResult result;
    result.ExitCode = 0;
    return result;
}

std::vector<std::string> FakeCommandRunner::CommandLines() const {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& call : calls) {
        std::string line;
        for (const std::string& argument : call) {
            line += (line.empty() ? "" : " ") + argument;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace recolino::platform
