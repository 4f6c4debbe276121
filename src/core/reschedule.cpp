#include "core/reschedule.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/dvr_job.h"

namespace recolino {

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

/// The first start a whole number of weeks (at least one) after the old one that lies after now.
TDateTime NextWeekly(TDateTime start, TDateTime now) {
    double weeks = std::max(1.0, std::floor((now - start) / 7.0) + 1.0);
    while (start + 7.0 * weeks <= now) {  // guards the division's rounding
        weeks += 1.0;
    }
    return start + 7.0 * weeks;
}

/// Today at the start's time of day, or tomorrow when that has passed.
TDateTime NextDaily(TDateTime start, TDateTime now) {
    const TDateTime today = DateOf(now) + TimeOf(start);
    return now > today ? today + kOneDay : today;
}

/// As daily, moved past a weekend to Monday.
TDateTime NextWorkday(TDateTime start, TDateTime now) {
    const TDateTime next = NextDaily(start, now);
    switch (DayOfWeek(next)) {
        case kSunday:
            return next + kOneDay;
        case kSaturday:
            return next + 2 * kOneDay;
        default:
            return next;
    }
}

std::optional<TDateTime> NextStart(const TDvrJob& job, TDateTime now) {
    switch (job.Kind()) {
        case kKindWeekly:
            return NextWeekly(job.StartTime(), now);
        case kKindDaily:
            return NextDaily(job.StartTime(), now);
        case kKindWorkdays:
            return NextWorkday(job.StartTime(), now);
        default:
            return std::nullopt;
    }
}

}  // namespace

bool RescheduleJob(TDvrJob& job, bool force, TDateTime now) {
    job.RemoveFlag('q');
    if (!force && now < job.StopTime) {
        return false;
    }
    const std::optional<TDateTime> start = NextStart(job, now);
    if (!start) {
        return false;
    }
    if (job.OnInvalidate) {
        job.OnInvalidate();
    }
    const TDateTime duration = job.StopTime - job.StartTime();
    job.SetStartTime(*start);
    job.StopTime = *start + duration;
    job.RemoveFlag('d');
    return true;
}

}  // namespace recolino
