#include "control/process_window.h"

namespace recolino {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr std::size_t kMaxTitleLength = 255;
/// How long a window manager may take to hand the focus over.
constexpr int kActivationTimeoutMs = 2000;

bool IsCandidate(const platform::WindowInfo& window, int processId) {
    return window.processId == processId && !window.owned && (window.visible || window.minimized);
}

}  // namespace

bool WaitUntil(platform::Clock& clock, int timeoutMs, const std::function<bool()>& done) {
    const double start = clock.Now();
    while (!done()) {
        const double elapsedMs = (clock.Now() - start) * kMillisecondsPerDay;
        if (elapsedMs + 0.5 >= timeoutMs) {
            return false;
        }
        clock.Wait(kPollIntervalMs);
    }
    return true;
}

platform::WindowId FindProcessWindow(platform::WindowApi& windows, int processId) {
    if (processId == 0) {
        return 0;
    }
    for (const platform::WindowInfo& window : windows.TopLevelWindows()) {
        if (IsCandidate(window, processId)) {
            return window.id;
        }
    }
    return 0;
}

std::string GetWindowTitle(platform::WindowApi& windows, platform::WindowId window) {
    std::string title = windows.Title(window);
    if (title.size() > kMaxTitleLength) {
        title.resize(kMaxTitleLength);
    }
    return title;
}

bool WaitForInputIdle(const ProcessServices& services, int processId, int timeoutMs) {
    bool ended = false;
    const bool idle = WaitUntil(services.clock, timeoutMs, [&] {
        ended = !services.processes.IsRunning(processId);
        return ended || FindProcessWindow(services.windows, processId) != 0;
    });
    return idle && !ended;
}

bool IsForegroundProcess(platform::WindowApi& windows, int processId) {
    const platform::WindowId foreground = windows.ForegroundWindow();
    return foreground != 0 && windows.ProcessIdOf(foreground) == processId;
}

bool ActivateProcessWindow(const ProcessServices& services, platform::WindowId window,
                           int processId) {
    services.windows.BringToForeground(window);
    services.windows.Restore(window);
    return WaitUntil(services.clock, kActivationTimeoutMs,
                     [&] { return IsForegroundProcess(services.windows, processId); });
}

}  // namespace recolino
