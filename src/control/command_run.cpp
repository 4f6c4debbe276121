#include "control/command_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "control/process_helpers.h"
#include "control/program_setting.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::size_t kReportedLines = 5;
constexpr std::streamoff kTailBytes = 4096;

/// The program file the first word names, as the process API needs it.
std::string ProgramFileOf(const std::string& word) {
    if (word.find('/') != std::string::npos)
        return word.front() == '/' ? word : ResolvePath(word);
    const char* searchPath = std::getenv("PATH");
    const std::string found = ExecutableFor(word, searchPath != nullptr ? searchPath : "");
    return found.empty() ? word : found;
}

/// The end of a file; a log of hours of progress lines is not read whole.
std::string FileTail(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    in.seekg(std::max<std::streamoff>(0, size - kTailBytes));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CommandRun::~CommandRun() {
    // A capture outlives the recorder object that started it, as a capture program does.
    if (processId_ != 0)
        processes_.Forget(processId_);
}

bool CommandRun::Start(std::string_view commandTemplate, const CommandPlaceholders& placeholders,
                       const std::string& folder, const std::string& logFile) {
    const CommandWords split = SplitCommandTemplate(commandTemplate, placeholders);
    if (!split.error.empty() || split.words.empty()) {
        LogError(FormatText(TL("Cmd.Error.BadTemplate", "Befehl \"%s\" ist nicht lesbar: %s"),
                            {std::string(commandTemplate),
                             split.error.empty() ? TL("Cmd.Txt.Empty", "leer") : split.error}));
        return false;
    }
    platform::SpawnRequest request;
    request.program = ProgramFileOf(split.words.front());
    request.arguments.assign(split.words.begin() + 1, split.words.end());
    request.workingDirectory = folder;
    request.outputFile = logFile;
    request.errorsToOutput = true;
    const platform::SpawnResult result = processes_.Spawn(request);
    if (!result.started) {
        LogError(
            FormatText(TL("Cmd.Error.NotStarted", "Befehl %s konnte nicht gestartet werden: %s"),
                       {request.program, result.error}));
        return false;
    }
    processId_ = result.processId;
    program_ = request.program;
    logFile_ = logFile;
    LogInfo(FormatText(TL("Cmd.Msg.Started", "Befehl %s gestartet in %s, Ausgabe in %s"),
                       {program_, folder, logFile}));
    return true;
}

bool CommandRun::IsRunning() const {
    return processId_ != 0 && processes_.IsRunning(processId_);
}

bool CommandRun::WaitForEnd(int milliseconds) {
    int waitedMs = 0;
    return processId_ == 0 ||
           WaitForProcessEnd(processes_, clock_, processId_, waitedMs, milliseconds);
}

void CommandRun::Stop() {
    if (processId_ == 0)
        return;
    const CommandStopStep step = StopCommandProcess(processes_, clock_, processId_);
    if (step == CommandStopStep::AlreadyEnded) {
        ReportEnd();
    } else if (step == CommandStopStep::Terminate || step == CommandStopStep::Kill) {
        LogFailure(step == CommandStopStep::Terminate
                       ? TL("Cmd.Txt.NeededTerm", "endete erst auf SIGTERM")
                       : TL("Cmd.Txt.NeededKill", "endete erst auf SIGKILL"));
    }
    // After the interrupt itself any exit code is the program's normal end.
    processId_ = 0;
}

std::string CommandRun::EndStatus() const {
    const platform::ProcessEnd end = processes_.EndOf(processId_);
    switch (end.kind) {
        case platform::ProcessEnd::Kind::Exited:
            return IntToStr(end.code);
        case platform::ProcessEnd::Kind::Signalled:
            return DescribeProcessEnd(end);
        case platform::ProcessEnd::Kind::Unknown:
            break;
    }
    return "?";
}

bool CommandRun::ReportEnd() {
    const platform::ProcessEnd end = processes_.EndOf(processId_);
    if (end.kind == platform::ProcessEnd::Kind::Unknown)
        return false;
    if (end.kind == platform::ProcessEnd::Kind::Exited && end.code == 0)
        return true;
    LogFailure(FormatText(TL("Cmd.Txt.EndedWith", "endete mit %s"), {DescribeProcessEnd(end)}));
    return false;
}

void CommandRun::LogFailure(const std::string& how) {
    LogError(FormatText(TL("Cmd.Error.Failed", "Befehl %s %s; zuletzt ausgegeben: %s"),
                        {program_, how, LastLogLines()}));
}

/// The last lines of the log, joined by " | " so that they stay one log entry.
std::string CommandRun::LastLogLines() const {
    // ffmpeg rewrites its progress line with carriage returns.
    std::vector<std::string> lines = Split(ReplaceAll(FileTail(logFile_), "\r", "\n"), '\n');
    std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
    const std::size_t first = lines.size() > kReportedLines ? lines.size() - kReportedLines : 0;
    std::string joined;
    for (std::size_t i = first; i < lines.size(); ++i)
        joined += (joined.empty() ? "" : " | ") + Trim(lines[i]);
    return joined;
}

}  // namespace recolino
