#include "power/wake_up.h"

#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kHibernateLeadSeconds = 360;
constexpr int kStandbyLeadSeconds = 180;

/// The first jobs in list order that ask for the BIOS alarm and for the reactivation.
struct WakeUpJobs {
    const TDvrJob* bios = nullptr;
    const TDvrJob* reactivation = nullptr;
};

WakeUpJobs FindWakeUpJobs(const TDvrJobList& jobs) {
    WakeUpJobs found;
    for (int i = 0; i < jobs.Count() && (found.bios == nullptr || found.reactivation == nullptr);
         ++i) {
        const TDvrJob& job = jobs.Job(i);
        if (found.bios == nullptr && job.HasFlag('c')) {
            found.bios = &job;
        }
        if (found.reactivation == nullptr && job.HasFlag('r')) {
            found.reactivation = &job;
        }
    }
    return found;
}

}  // namespace

std::string ReactivationParameters(const TDvrJob& job) {
    std::string parameters = " -reactivation";
    if (job.HasFlag('b')) {
        parameters += job.HasFlag('a') ? " -restart_SecOS" : " -restart";
    }
    return parameters;
}

int ReactivationLeadSeconds(int sleepType) {
    return sleepType == 0 ? kHibernateLeadSeconds : kStandbyLeadSeconds;
}

TWakeUp::TWakeUp(const RecorderSettings& settings, TBiosAlarm& biosAlarm,
                 platform::WakeTaskApi& tasks, AutostartSteps& autostart, WakeUpTracking tracking)
    : settings_(settings),
      biosAlarm_(biosAlarm),
      tasks_(tasks),
      autostart_(autostart),
      tracking_(tracking) {}

void TWakeUp::SetUpNextWakeUp(const TDvrJobList& jobs) {
    if (TaskExists()) {
        DeleteTask();
    }
    const WakeUpJobs found = FindWakeUpJobs(jobs);
    if (found.bios != nullptr) {
        SetBiosAlarm(*found.bios);
    } else {
        ClearBiosAlarm();
    }
    if (found.reactivation == nullptr || !SetReactivation(*found.reactivation))
        Forget(WakeMechanism::RtcAlarm);
    autostart_.UpdateAutostartEntry(jobs);
}

void TWakeUp::SetBiosAlarm(const TDvrJob& job) {
    const TDateTime wakeAt = job.StartTime() - settings_.WakeUpLeadSeconds * kOneSecond;
    biosAlarm_.SetBiosAlarm(wakeAt);
    if (biosAlarm_.ProfileName().empty())
        Forget(WakeMechanism::BiosAlarm);  // no profile: the alarm is not used
    else
        Remember(WakeMechanism::BiosAlarm, biosAlarm_.ProfileName(), wakeAt, job);
}

bool TWakeUp::SetReactivation(const TDvrJob& job) {
    const int lead = ReactivationLeadSeconds(settings_.SleepType);
    const TDateTime wakeAt = job.StartTime() - lead * kOneSecond;
    if (!CreateReactivationTask(wakeAt, ReactivationParameters(job)))
        return false;
    Remember(WakeMechanism::RtcAlarm, "", wakeAt, job);
    return true;
}

void TWakeUp::ClearBiosAlarm() {
    biosAlarm_.ClearBiosAlarm();
    Forget(WakeMechanism::BiosAlarm);
}

bool TWakeUp::TaskExists() {
    return tasks_.Exists(settings_.ReactivationTaskName);
}

void TWakeUp::DeleteTask() {
    tasks_.Delete(settings_.ReactivationTaskName);
    Forget(WakeMechanism::RtcAlarm);
}

bool TWakeUp::MachineDidNotWakeFor(const TDvrJob& job) const {
    return tracking_.check != nullptr &&
           tracking_.check->DidNotWakeFor(job.JobName, ToUnixSeconds(job.StartTime()));
}

void TWakeUp::Remember(WakeMechanism mechanism, const std::string& detail, TDateTime wakeAt,
                       const TDvrJob& job) {
    if (tracking_.record != nullptr) {
        tracking_.record->Set({mechanism, detail, ToUnixSeconds(wakeAt),
                               ToUnixSeconds(job.StartTime()), job.JobName});
    }
}

void TWakeUp::Forget(WakeMechanism mechanism) {
    if (tracking_.record != nullptr)
        tracking_.record->Clear(mechanism);
}

bool TWakeUp::CreateReactivationTask(TDateTime t, const std::string& parameters) {
    StartSchedulingService();
    const platform::WakeTask task{
        settings_.ReactivationTaskName, t, parameters,
        TL("DVR.ReactivationTaskComment", "Systemreaktivierung für Aufnahme")};
    if (!tasks_.Create(task)) {
        return false;
    }
    LogInfo(TL("LogInfo.ReactivationTaskCreated1", "Reaktivierungs-Task generiert für") + " " +
            FormatDateTime("c", t) + " " +
            TL("LogInfo.ReactivationTaskCreated2", "mit den Parametern:") + " " + parameters);
    return true;
}

TDateTime TWakeUp::GetTaskNextRunTime() {
    return tasks_.NextRunTime(settings_.ReactivationTaskName);
}

int TWakeUp::StartSchedulingService() {
    return tasks_.StartSchedulingService();
}

}  // namespace recolino
