#pragma once

#include "shell/date_time.h"

namespace recolino {

class TDvrJob;

/// Moves a repeating job to its next occurrence after now, keeping its duration; removes 'q'
/// always and 'd' when moved. Without force, a job whose stop is still ahead stays.
/// False when the job stays or is a once-job (the caller then deletes it).
bool RescheduleJob(TDvrJob& job, bool force, TDateTime now);

}  // namespace recolino
