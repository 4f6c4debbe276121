#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <stdexcept>

namespace recolino::platform {

namespace {

// The signal numbers the Linux implementation's requests end a program with.
constexpr int kQuitSignal = 15;
constexpr int kTerminateSignal = 9;

}  // namespace

void FakeDesktop::SetProgram(const std::string& path, const FakeProgram& program) {
    programs_[path] = program;
}

int FakeDesktop::AddProcess(const std::string& executable) {
    FakeProcess process;
    process.processId = nextProcessId_++;
    process.request.program = executable;
    processes_[process.processId] = process;
    return process.processId;
}

WindowId FakeDesktop::AddWindow(WindowInfo info, const std::string& title) {
    info.id = nextWindow_++;
    windows_.insert(windows_.begin(), Window{info, title});
    return info.id;
}

void FakeDesktop::RemoveWindow(WindowId window) {
    std::erase_if(windows_, [window](const Window& w) { return w.info.id == window; });
}

void FakeDesktop::EndProcess(int processId) {
    const FakeProcess* process = FindProcess(processId);
    EndProcess(processId, process != nullptr ? process->program.exitCode : 0);
}

void FakeDesktop::EndProcess(int processId, int exitCode, int signal) {
    FakeProcess* process = FindProcess(processId);
    if (process != nullptr && process->running) {
        process->running = false;
        process->end = signal != 0 ? ProcessEnd{ProcessEnd::Kind::Signalled, signal}
                                   : ProcessEnd{ProcessEnd::Kind::Exited, exitCode};
        RemoveWindowsOf(processId);
    }
}

const FakeProcess* FakeDesktop::Process(int processId) const {
    auto it = processes_.find(processId);
    return it == processes_.end() ? nullptr : &it->second;
}

const FakeProcess& FakeDesktop::LastSpawned() const {
    if (spawnCount_ == 0) {
        throw std::logic_error("FakeDesktop: nothing was spawned");
    }
    return processes_.at(nextProcessId_ - 1);
}

SpawnResult FakeDesktop::Spawn(const SpawnRequest& request) {
    Record("spawn " + request.program, 0);
    if (!spawnFailure_.empty()) {
        return SpawnResult{false, 0, spawnFailure_};
    }
    auto known = programs_.find(request.program);
    FakeProcess process;
    process.processId = nextProcessId_++;
    process.request = request;
    process.program = known == programs_.end() ? FakeProgram{} : known->second;
    if (process.program.showsWindow) {
        WindowInfo info;
        info.processId = process.processId;
        info.owned = process.program.windowOwned;
        info.visible = process.program.windowVisible;
        process.window = AddWindow(info);
        FindWindow(process.window)->title = process.program.title;
        if (process.program.takesForeground) {
            foreground_ = process.window;
        }
    }
    processes_[process.processId] = process;
    ++spawnCount_;
    if (process.program.endsAtOnce) {
        EndProcess(process.processId);
    }
    return SpawnResult{true, process.processId, ""};
}

bool FakeDesktop::IsRunning(int processId) {
    const FakeProcess* process = FindProcess(processId);
    return process != nullptr && process->running;
}

void FakeDesktop::RequestQuit(int processId) {
    Record("quit", processId);
    FakeProcess* process = FindProcess(processId);
    if (process != nullptr && process->program.endsOnQuit) {
        EndProcess(processId, 0, kQuitSignal);
    }
}

ProcessEnd FakeDesktop::EndOf(int processId) {
    const FakeProcess* process = FindProcess(processId);
    return process != nullptr && !process->running ? process->end : ProcessEnd{};
}

void FakeDesktop::Terminate(int processId) {
    Record("terminate", processId);
    EndProcess(processId, 0, kTerminateSignal);
}

void FakeDesktop::Interrupt(int processId) {
    Record("interrupt", processId);
    const FakeProcess* process = FindProcess(processId);
    if (process != nullptr && process->program.endsOnInterrupt) {
        EndProcess(processId);
    }
}

void FakeDesktop::Forget(int processId) {
    Record("forget", processId);
}

std::vector<ProcessEntry> FakeDesktop::ListProcesses() {
    std::vector<ProcessEntry> entries;
    for (const auto& [id, process] : processes_) {
        if (process.running) {
            entries.push_back(ProcessEntry{id, process.request.program});
        }
    }
    return entries;
}

std::vector<WindowInfo> FakeDesktop::TopLevelWindows() {
    std::vector<WindowInfo> infos;
    for (const Window& window : windows_) {
        infos.push_back(window.info);
    }
    return infos;
}

bool FakeDesktop::IsWindow(WindowId window) {
    return FindWindow(window) != nullptr;
}

int FakeDesktop::ProcessIdOf(WindowId window) {
    const Window* found = FindWindow(window);
    return found == nullptr ? 0 : found->info.processId;
}

std::string FakeDesktop::Title(WindowId window) {
    const Window* found = FindWindow(window);
    return found == nullptr ? "" : found->title;
}

WindowId FakeDesktop::ForegroundWindow() {
    return IsWindow(foreground_) ? foreground_ : 0;
}

void FakeDesktop::Close(WindowId window) {
    Record("close", static_cast<long long>(window));
    const int processId = ProcessIdOf(window);
    FakeProcess* process = FindProcess(processId);
    if (process != nullptr && process->program.endsOnClose) {
        EndProcess(processId);
    }
}

void FakeDesktop::BringToForeground(WindowId window) {
    Record("foreground", static_cast<long long>(window));
    const FakeProcess* process = FindProcess(ProcessIdOf(window));
    if (process == nullptr || process->program.takesForeground) {
        foreground_ = window;
    }
}

void FakeDesktop::Restore(WindowId window) {
    Record("restore", static_cast<long long>(window));
    if (Window* found = FindWindow(window)) {
        found->info.minimized = false;
        found->info.visible = true;
    }
}

void FakeDesktop::Minimize(WindowId window) {
    Record("minimize", static_cast<long long>(window));
    if (Window* found = FindWindow(window)) {
        found->info.minimized = true;
        found->info.visible = false;
    }
}

FakeProcess* FakeDesktop::FindProcess(int processId) {
    auto it = processes_.find(processId);
    return it == processes_.end() ? nullptr : &it->second;
}

FakeDesktop::Window* FakeDesktop::FindWindow(WindowId window) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [window](const Window& w) { return w.info.id == window; });
    return it == windows_.end() ? nullptr : &*it;
}

void FakeDesktop::Record(const std::string& what, long long id) {
    calls_.push_back(id == 0 ? what : what + " " + std::to_string(id));
}

void FakeDesktop::RemoveWindowsOf(int processId) {
    std::erase_if(windows_, [processId](const Window& w) { return w.info.processId == processId; });
}

}  // namespace recolino::platform
