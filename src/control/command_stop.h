#pragma once

#include "platform/clock.h"
#include "platform/process_api.h"

namespace recolino {

/// Which request ended a command-line program.
enum class CommandStopStep { AlreadyEnded, Interrupt, Terminate, Kill };

/// The waits of the stop sequence, in milliseconds from the interrupt.
struct CommandStopTimes {
    int terminateAfterMs = 10000;
    int killAfterMs = 20000;
};

/// Waits on the clock, looking every 100 ms, until the process has ended or waitedMs (counted
/// on by the waits) reaches untilMs; true when it ended.
bool WaitForProcessEnd(platform::ProcessApi& processes, platform::Clock& clock, int processId,
                       int& waitedMs, int untilMs);

/// Ends a command-line program so that its recording survives: SIGINT first (ffmpeg and
/// dvbv5-zap finish their files on it), SIGTERM when it still runs after terminateAfterMs,
/// SIGKILL after killAfterMs. Waits on the clock, looking every 100 ms.
CommandStopStep StopCommandProcess(platform::ProcessApi& processes, platform::Clock& clock,
                                   int processId, CommandStopTimes times = {});

}  // namespace recolino
