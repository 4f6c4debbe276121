#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/process_api.h"
#include "platform/window_api.h"

namespace recolino::platform {

/// How a program started on the fake desktop behaves.
struct FakeProgram {
    bool showsWindow = true;
    bool windowOwned = false;     ///< its only window is an owned dialog
    bool windowVisible = true;    ///< false: the window stays hidden
    bool endsOnClose = true;      ///< ends when its window is asked to close
    bool endsOnQuit = true;       ///< ends on the quit request
    bool endsOnInterrupt = true;  ///< ends on the interrupt (Ctrl+C)
    bool endsAtOnce = false;      ///< ends by itself right after the start
    bool takesForeground = true;  ///< its window comes to the foreground when started or asked
    std::string title = "Program";
    int exitCode = 0;  ///< its exit status when it ends by itself or on a request
};

struct FakeProcess {
    int processId = 0;
    SpawnRequest request;
    bool running = true;
    ProcessEnd end;  ///< how it ended, once it has
    WindowId window = 0;
    FakeProgram program;
};

/// A process table and a window list in memory, with failure injection (a spawn that fails, a
/// program that never shows a window or ignores the close and quit requests). Every request
/// made to it is recorded as a short text in Calls(), for example "close 2" or "quit 1000".
class FakeDesktop : public ProcessApi, public WindowApi {
  public:
    /// Programs whose path is not set here behave as a default FakeProgram.
    void SetProgram(const std::string& path, const FakeProgram& program);
    /// Every later Spawn fails with this reason.
    void FailSpawns(const std::string& reason) { spawnFailure_ = reason; }
    /// A process that was not started through Spawn (for the process list).
    int AddProcess(const std::string& executable);
    WindowId AddWindow(WindowInfo info, const std::string& title = "Window");
    /// The window goes away; its program keeps running.
    void RemoveWindow(WindowId window);
    /// The program ends by itself with its FakeProgram's exit code; its window goes with it.
    void EndProcess(int processId);
    /// The same with this exit code, or by the signal when one is given.
    void EndProcess(int processId, int exitCode, int signal = 0);
    void SetForegroundWindow(WindowId window) { foreground_ = window; }

    const FakeProcess* Process(int processId) const;
    /// The process started by the last successful Spawn.
    const FakeProcess& LastSpawned() const;
    const std::vector<std::string>& Calls() const { return calls_; }
    int SpawnCount() const { return spawnCount_; }

    // ProcessApi
    SpawnResult Spawn(const SpawnRequest& request) override;
    bool IsRunning(int processId) override;
    ProcessEnd EndOf(int processId) override;
    void RequestQuit(int processId) override;
    void Terminate(int processId) override;
    void Interrupt(int processId) override;
    void Forget(int processId) override;
    std::vector<ProcessEntry> ListProcesses() override;

    // WindowApi
    std::vector<WindowInfo> TopLevelWindows() override;
    bool IsWindow(WindowId window) override;
    int ProcessIdOf(WindowId window) override;
    std::string Title(WindowId window) override;
    WindowId ForegroundWindow() override;
    void Close(WindowId window) override;
    void BringToForeground(WindowId window) override;
    void Restore(WindowId window) override;
    void Minimize(WindowId window) override;

  private:
    struct Window {
        WindowInfo info;
        std::string title;
    };
    FakeProcess* FindProcess(int processId);
    Window* FindWindow(WindowId window);
    void Record(const std::string& what, long long id);
    void RemoveWindowsOf(int processId);

    std::map<std::string, FakeProgram> programs_;
    std::map<int, FakeProcess> processes_;
    std::vector<Window> windows_;  ///< top first
    std::vector<std::string> calls_;
    std::string spawnFailure_;
    WindowId foreground_ = 0;
    WindowId nextWindow_ = 1;
    int nextProcessId_ = 1000;
    int spawnCount_ = 0;
};

}  // namespace recolino::platform
