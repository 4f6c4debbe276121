#include "control/process.h"

#include <stdexcept>

#include "control/command_arguments.h"
#include "control/process_window.h"
#include "shell/paths.h"
#include "shell/strings.h"

namespace recolino {

namespace {

constexpr int kInputIdleTimeoutMs = 15000;
constexpr int kEndStepTimeoutMs = 3000;

}  // namespace

TProcess::TProcess(const ProcessServices& services, std::string_view program,
                   std::string_view outputFile, std::string_view parameters,
                   std::string_view workingDirectory)
    : services_(services) {
    Start(program, outputFile, parameters, workingDirectory);
    WaitForInputIdle(services_, processId_, kInputIdleTimeoutMs);
    mainWindow_ = FindProcessWindow(services_.windows, processId_);
    closeOnFree_ = true;
}

TProcess::~TProcess() {
    if (closeOnFree_ && IsRunning()) {
        EndProgram();
    }
    services_.processes.Forget(processId_);
}

void TProcess::Start(std::string_view program, std::string_view outputFile,
                     std::string_view parameters, std::string_view workingDirectory) {
    const std::string path = Trim(program);
    commandLine_ = path + " " + std::string(parameters);
    platform::SpawnRequest request;
    request.program = path;
    request.arguments = SplitCommandArguments(parameters);
    request.workingDirectory =
        workingDirectory.empty() ? Trim(ExtractFileDir(path)) : std::string(workingDirectory);
    request.outputFile = std::string(outputFile);
    const platform::SpawnResult result = services_.processes.Spawn(request);
    if (result.outputFileFailed) {
        throw std::runtime_error(result.error);
    }
    if (!result.started) {
        throw std::runtime_error("Could not create process: " + commandLine_);
    }
    processId_ = result.processId;
}

bool TProcess::IsRunning() const {
    return services_.processes.IsRunning(processId_);
}

bool TProcess::WaitForExit(int milliseconds) {
    return WaitUntil(services_.clock, milliseconds, [this] { return !IsRunning(); });
}

platform::WindowId TProcess::MainWindow() const {
    if (mainWindow_ != 0 && services_.windows.IsWindow(mainWindow_)) {
        return mainWindow_;
    }
    return FindProcessWindow(services_.windows, processId_);
}

void TProcess::ReleaseWithoutClosing(std::unique_ptr<TProcess>& process) {
    if (process) {
        process->closeOnFree_ = false;
        process.reset();
    }
}

/// Close request, then quit request, then termination: each step only when the one before did
/// not end the program within its time.
void TProcess::EndProgram() {
    if (CloseMainWindow()) {
        return;
    }
    services_.processes.RequestQuit(processId_);
    if (!WaitForExit(kEndStepTimeoutMs)) {
        services_.processes.Terminate(processId_);
    }
}

bool TProcess::CloseMainWindow() {
    const platform::WindowId window = MainWindow();
    if (window == 0) {
        return false;
    }
    services_.windows.Close(window);
    return WaitForExit(kEndStepTimeoutMs);
}

}  // namespace recolino
