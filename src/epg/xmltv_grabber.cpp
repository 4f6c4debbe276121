#include "epg/xmltv_grabber.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "control/command_arguments.h"
#include "control/process_window.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

namespace fs = std::filesystem;

constexpr int kWaitStepMs = 1000;
constexpr int kQuitTimeoutMs = 3000;
constexpr std::size_t kErrorTailBytes = 2048;  ///< of the standard error kept for the log
constexpr std::size_t kErrorTailLines = 5;

/// The program word of a command line (in double quotes when it has blanks) and the rest.
std::pair<std::string, std::string> SplitProgram(std::string_view commandLine) {
    const std::string line = Trim(commandLine);
    if (!line.empty() && line.front() == '"') {
        const std::size_t quote = line.find('"', 1);
        if (quote == std::string::npos)
            return {line.substr(1), ""};
        return {line.substr(1, quote - 1), Trim(line.substr(quote + 1))};
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return {line, ""};
    return {line.substr(0, blank), Trim(line.substr(blank + 1))};
}

std::string FindProgram(const std::string& program) {
    if (program.find_first_of("/\\") != std::string::npos)
        return ResolvePath(program);
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path == nullptr ? "" : path, ':')) {
        std::error_code error;
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / program;
        if (fs::is_regular_file(candidate, error))
            return candidate.string();
    }
    return ResolvePath(program);
}

bool HasContent(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && size > 0;
}

void Remove(const std::string& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

/// The last few non-empty lines of the file, read from its end only.
std::string LastLines(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return "";
    const std::streamoff from = std::max<std::streamoff>(0, size - kErrorTailBytes);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    in.seekg(from);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    std::vector<std::string> lines;
    for (std::string& line : Split(ReplaceAll(tail, "\r", ""), '\n'))
        if (!Trim(line).empty())
            lines.push_back(Trim(line));
    if (from > 0 && !lines.empty())
        lines.erase(lines.begin());  // it may begin mid-line
    const std::size_t first = lines.size() > kErrorTailLines ? lines.size() - kErrorTailLines : 0;
    std::string joined;
    for (std::size_t i = first; i < lines.size(); ++i)
        joined += (joined.empty() ? "" : " | ") + lines[i];
    return joined;
}

/// Quit request, then termination when it does not end within its time.
void End(const ProcessServices& services, int processId) {
    services.processes.RequestQuit(processId);
    if (!WaitUntil(services.clock, kQuitTimeoutMs,
                   [&] { return !services.processes.IsRunning(processId); }))
        services.processes.Terminate(processId);
}

GrabberOutcome OutcomeOf(bool endedByItself, const platform::ProcessEnd& end, bool hasOutput) {
    if (!endedByItself)
        return GrabberOutcome::Cut;
    if (end.kind != platform::ProcessEnd::Kind::Exited || end.code != 0)
        return GrabberOutcome::Failed;
    return hasOutput ? GrabberOutcome::Finished : GrabberOutcome::NoOutput;
}

}  // namespace

GrabberRun RunXmlTvGrabber(const ProcessServices& services, std::string_view commandLine,
                           const std::string& target, const std::function<bool()>& keepWaiting) {
    const auto [program, parameters] = SplitProgram(commandLine);
    platform::SpawnRequest request;
    request.program = FindProgram(program);
    request.arguments = SplitCommandArguments(parameters);
    request.workingDirectory = ExtractFileDir(request.program);
    request.outputFile = target + ".new";
    request.errorFile = target + ".err";
    const platform::SpawnResult started = services.processes.Spawn(request);
    if (!started.started) {
        Remove(request.outputFile);
        Remove(request.errorFile);
        throw std::runtime_error(started.outputFileFailed
                                     ? started.error
                                     : "Could not create process: " + Trim(commandLine));
    }
    const int processId = started.processId;
    while (services.processes.IsRunning(processId) && keepWaiting())
        services.clock.Wait(kWaitStepMs);
    const bool endedByItself = !services.processes.IsRunning(processId);
    if (!endedByItself)
        End(services, processId);
    GrabberRun run;
    run.end = services.processes.EndOf(processId);
    services.processes.Forget(processId);
    run.outcome = OutcomeOf(endedByItself, run.end, HasContent(request.outputFile));
    run.errorTail = LastLines(request.errorFile);
    Remove(request.errorFile);
    if (run.outcome == GrabberOutcome::Finished)
        run.output = request.outputFile;
    else
        Remove(request.outputFile);
    return run;
}

void AcceptGrabberOutput(const GrabberRun& run, const std::string& target) {
    std::error_code error;
    fs::rename(run.output, target, error);
    if (error)
        throw std::runtime_error(run.output + ": " + error.message());
}

void DropGrabberOutput(const GrabberRun& run) {
    if (!run.output.empty())
        Remove(run.output);
}

}  // namespace recolino
