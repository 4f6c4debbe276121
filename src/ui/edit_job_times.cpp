#include "ui/edit_job_times.h"

#include "shell/numbers.h"

namespace recolino {

namespace {

constexpr long long kMsPerMinute = 60'000;
constexpr long long kMsPerHour = 60 * kMsPerMinute;
constexpr double kMsPerDay = 86'400'000.0;

}  // namespace

long long MillisecondsBetween(TDateTime from, TDateTime to) {
    return RoundHalfAway((to - from) * kMsPerDay);
}

TDateTime StopFromDuration(TDateTime start, const JobDuration& duration) {
    return start + duration.hours * kOneHour + duration.minutes * kOneMinute;
}

JobDuration DurationFromStop(TDateTime start, TDateTime stop) {
    const long long ms = MillisecondsBetween(start, stop);
    if (ms < 0) {
        return {};
    }
    const long long hours = ms / kMsPerHour;
    const double restMinutes = static_cast<double>(ms % kMsPerHour) / kMsPerMinute;
    return {static_cast<int>(hours), static_cast<int>(RoundHalfAway(restMinutes))};
}

JobDuration CarryMinutes(const JobDuration& duration) {
    if (duration.minutes <= 59) {
        return duration;
    }
    return {duration.hours + duration.minutes / 60, duration.minutes % 60};
}

int DurationFieldValue(std::string_view text) {
    return StrToIntDef(text, 0);
}

bool IsValidMinutesText(std::string_view text) {
    return IsInteger(text) && StrToIntDef(text, -1) >= 0;
}

TDateTime NextWholeMinute(TDateTime now) {
    const long long ms = RoundHalfAway(now * kMsPerDay);
    const long long minutes = ms / kMsPerMinute + 1;
    return static_cast<double>(minutes) * kOneMinute;
}

}  // namespace recolino
