#include "control/command_stop.h"

namespace recolino {

namespace {

constexpr int kLookEveryMs = 100;
constexpr int kReapWaitMs = 1000;

}  // namespace

bool WaitForProcessEnd(platform::ProcessApi& processes, platform::Clock& clock, int processId,
                       int& waitedMs, int untilMs) {
    while (processes.IsRunning(processId)) {
        if (waitedMs >= untilMs)
            return false;
        clock.Wait(kLookEveryMs);
        waitedMs += kLookEveryMs;
    }
    return true;
}

CommandStopStep StopCommandProcess(platform::ProcessApi& processes, platform::Clock& clock,
                                   int processId, CommandStopTimes times) {
    if (!processes.IsRunning(processId))
        return CommandStopStep::AlreadyEnded;
    int waitedMs = 0;
    processes.Interrupt(processId);
    if (WaitForProcessEnd(processes, clock, processId, waitedMs, times.terminateAfterMs))
        return CommandStopStep::Interrupt;
    processes.RequestQuit(processId);
    if (WaitForProcessEnd(processes, clock, processId, waitedMs, times.killAfterMs))
        return CommandStopStep::Terminate;
    processes.Terminate(processId);
    // The kill cannot be refused; waiting for it reaps the child.
    WaitForProcessEnd(processes, clock, processId, waitedMs, times.killAfterMs + kReapWaitMs);
    return CommandStopStep::Kill;
}

}  // namespace recolino
