#pragma once

#include <string>

#include "shell/date_time.h"

namespace recolino {

/// Which outside program did not start when a job was due.
enum class FailedStart { None, TunerProgram, CaptureProgram };

/// What is known about why a job did not record.
struct MissedJobFacts {
    /// The machine was off or asleep at the job's start.
    bool machineOffAtStart = false;
    /// The job asked for a wake-up (BIOS alarm or reactivation timer).
    bool wakeUpSet = false;
    /// A wake-up was due for the job and the machine did not come up by it.
    bool machineDidNotWake = false;
    FailedStart failedStart = FailedStart::None;
};

/// The cause in words, for the missed-job log line; empty when nothing is known.
std::string MissedJobCause(const MissedJobFacts& facts);

/// message with the cause added when one is known.
std::string WithMissedJobCause(const std::string& message, const MissedJobFacts& facts);

/// Whether moment lies in a span the machine was off or asleep: before its start, or between
/// two ticks further apart than a tick can be late. 0 for an unknown moment.
bool MachineOffAt(TDateTime moment, TDateTime machineStart, TDateTime asleepFrom,
                  TDateTime asleepUntil);

}  // namespace recolino
