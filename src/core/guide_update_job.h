#pragma once

#include "shell/date_time.h"

namespace recolino {

class TDvrJobList;

/// The name of the guide-update jobs the program makes.
inline constexpr const char* kGuideUpdateJobName = "EPG Update";
/// How long a guide-update job the program makes lets the update run before cancelling it.
inline constexpr int kGuideUpdateMinutes = 60;

/// A daily guide-update job is planned already.
bool HasDailyGuideUpdate(const TDvrJobList& jobs);
/// Plans a daily guide-update job at the time of day (a day fraction), first at its next
/// moment after now. Its index in the list, or -1 when the list refused it.
int AddDailyGuideUpdate(TDvrJobList& jobs, TDateTime now, TDateTime timeOfDay);
/// Plans a guide update from now on, started without a count-down. Its index in the list, or
/// -1 when the list refused it.
int AddGuideUpdateNow(TDvrJobList& jobs, TDateTime now);

}  // namespace recolino
