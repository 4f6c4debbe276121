#include "epg/xmltv_grabber.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "control/process.h"
#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {

namespace {

namespace fs = std::filesystem;

constexpr int kWaitStepMs = 1000;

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

}  // namespace

GrabberOutcome RunXmlTvGrabber(const ProcessServices& services, std::string_view commandLine,
                               const std::string& target,
                               const std::function<bool()>& keepWaiting) {
    const auto [program, parameters] = SplitProgram(commandLine);
    const std::string output = target + ".new";
    std::error_code error;
    bool endedByItself = false;
    try {
        TProcess grabber(services, FindProgram(program), output, parameters, {},
                         ProgramWindow::None);
        while (grabber.IsRunning() && keepWaiting())
            services.clock.Wait(kWaitStepMs);
        endedByItself = !grabber.IsRunning();
    } catch (const std::runtime_error&) {  // freeing the object above ends a running grabber
        fs::remove(output, error);
        throw;
    }
    if (!endedByItself || !HasContent(output)) {
        fs::remove(output, error);
        return endedByItself ? GrabberOutcome::NoOutput : GrabberOutcome::Cut;
    }
    fs::rename(output, target, error);
    if (error)
        throw std::runtime_error(output + ": " + error.message());
    return GrabberOutcome::Replaced;
}

}  // namespace recolino
