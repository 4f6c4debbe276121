#include "core/guide_update_job.h"

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"

namespace recolino {

namespace {

constexpr int kNoChannel = -1;  ///< as the job editor stores update jobs
constexpr int kDaily = 4;
/// An update that could run no longer than this before the next job waits behind it instead.
constexpr TDateTime kShortestUpdate = 5 * kOneMinute;

/// The stop of an update starting now: a minute before the next job, so that the update runs
/// at once instead of giving way to it, unless too little time is left for it.
TDateTime StopBeforeNextJob(const TDvrJobList& jobs, TDateTime now) {
    const TDateTime stop = now + kGuideUpdateMinutes * kOneMinute;
    for (int i = 0; i < jobs.Count(); ++i) {
        const TDateTime nextStart = jobs.Job(i).StartTime();
        if (nextStart > now) {
            const TDateTime cut = nextStart - kOneMinute;
            return cut < stop && cut - now >= kShortestUpdate ? cut : stop;
        }
    }
    return stop;
}

}  // namespace

bool HasDailyGuideUpdate(const TDvrJobList& jobs) {
    for (int i = 0; i < jobs.Count(); ++i) {
        const TDvrJob& job = jobs.Job(i);
        if (job.HasFlag('u') && job.Kind() == kDaily) {
            return true;
        }
    }
    return false;
}

int AddDailyGuideUpdate(TDvrJobList& jobs, TDateTime now, TDateTime timeOfDay) {
    TDateTime start = DateOf(now) + TimeOf(timeOfDay);
    if (start < now) {
        start += kOneDay;
    }
    return jobs.AddJob(kNoChannel, "u4", kGuideUpdateJobName,
                       start + kGuideUpdateMinutes * kOneMinute, start);
}

int AddGuideUpdateNow(TDvrJobList& jobs, TDateTime now) {
    return jobs.AddJob(kNoChannel, "uq", kGuideUpdateJobName, StopBeforeNextJob(jobs, now), now);
}

}  // namespace recolino
