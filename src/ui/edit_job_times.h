#pragma once

#include <string_view>

#include "shell/date_time.h"

namespace recolino {

/// The job editor's duration fields.
struct JobDuration {
    int hours = 0;
    int minutes = 0;

    bool operator==(const JobDuration&) const = default;
};

/// Whole milliseconds from one moment to another (negative when to lies before from). Pickers
/// hold seconds, so comparing milliseconds keeps day-fraction noise out of the checks.
long long MillisecondsBetween(TDateTime from, TDateTime to);

TDateTime StopFromDuration(TDateTime start, const JobDuration& duration);
/// Whole hours and the rest in minutes, rounded half away from zero; 0 and 0 when the stop lies
/// before the start.
JobDuration DurationFromStop(TDateTime start, TDateTime stop);
/// Minutes above 59 move into the hours.
JobDuration CarryMinutes(const JobDuration& duration);

/// A duration box's number: text that is no whole number counts as 0.
int DurationFieldValue(std::string_view text);
/// The minutes box keeps only whole numbers of 0 or more.
bool IsValidMinutesText(std::string_view text);

/// The next whole minute after the moment.
TDateTime NextWholeMinute(TDateTime now);

}  // namespace recolino
