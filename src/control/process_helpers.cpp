#include "control/process_helpers.h"

#include <algorithm>
#include <filesystem>

#include "control/command_arguments.h"
#include "control/process_window.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kInputIdleTimeoutMs = 15000;

struct SplitCommand {
    std::string program;
    std::string parameters;
};

SplitCommand SplitFirstWord(std::string_view line) {
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        const std::size_t end = close == std::string_view::npos ? line.size() : close;
        const std::size_t rest = std::min(line.size(), end + 1);
        return {std::string(line.substr(1, end - 1)), std::string(line.substr(rest))};
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return {std::string(line), ""};
    }
    return {std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
}

}  // namespace

RunCommandResult RunCommandLine(const ProcessServices& services, std::string_view commandLine) {
    const SplitCommand command = SplitFirstWord(Trim(commandLine));
    platform::SpawnRequest request;
    request.program = command.program;
    request.arguments = SplitCommandArguments(command.parameters);
    const std::string folder = ExtractFileDir(command.program);
    if (!folder.empty() && DirectoryExists(folder)) {
        request.workingDirectory = folder;
    }
    const platform::SpawnResult result = services.processes.Spawn(request);
    if (!result.started) {
        return {};
    }
    WaitForInputIdle(services, result.processId, kInputIdleTimeoutMs);
    services.processes.Forget(result.processId);
    return {true, result.processId};
}

bool KillProcessesByName(platform::ProcessApi& processes, std::string_view executableName) {
    bool matched = false;
    for (const platform::ProcessEntry& entry : processes.ListProcesses()) {
        if (EqualsIgnoreCase(ExtractFileName(entry.executable), executableName)) {
            processes.Terminate(entry.processId);
            matched = true;
        }
    }
    return matched;
}

std::string DescribeProcessEnd(const platform::ProcessEnd& end) {
    if (end.kind == platform::ProcessEnd::Kind::Signalled)
        return FormatText(TL("Process.Txt.EndedBySignal", "Signal %s"), {IntToStr(end.code)});
    return FormatText(TL("Process.Txt.ExitStatus", "Exit-Status %s"), {IntToStr(end.code)});
}

long long FileSizeOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return -1;
    }
    const auto size = std::filesystem::file_size(absolute, error);
    return error ? -1 : static_cast<long long>(size);
}

}  // namespace recolino
