#pragma once

#include <string>

#include "core/recorder_settings.h"
#include "core/recorder_steps.h"
#include "platform/wake_task_api.h"
#include "power/bios_alarm.h"
#include "power/wake_check.h"
#include "power/wake_record.h"
#include "shell/date_time.h"

namespace recolino {

/// The command-line switches the reactivation task starts the recorder with: " -reactivation",
/// then for a job with 'b' " -restart_SecOS" when it also has 'a', else " -restart".
std::string ReactivationParameters(const TDvrJob& job);
/// Seconds the reactivation comes before the job: more for hibernation, which takes longer
/// to wake from (0 hibernate: 360, otherwise 180).
int ReactivationLeadSeconds(int sleepType);

/// Where the wake-ups set are remembered and checked; none in tests that do not look.
struct WakeUpTracking {
    TWakeRecord* record = nullptr;
    const TWakeCheck* check = nullptr;
};

/// Sets the wake-ups for the coming jobs: the BIOS alarm for the first job with 'c' and the
/// reactivation task (named by ReactivationTaskName) for the first job with 'r'.
class TWakeUp : public WakeUpSteps {
  public:
    TWakeUp(const RecorderSettings& settings, TBiosAlarm& biosAlarm, platform::WakeTaskApi& tasks,
            AutostartSteps& autostart, WakeUpTracking tracking = {});

    /// Deletes the old task, sets the alarm or clears it, creates the task when a job asks
    /// for one, and brings the autostart entry in line.
    void SetUpNextWakeUp(const TDvrJobList& jobs) override;
    void ClearBiosAlarm() override;
    bool TaskExists() override;
    void DeleteTask() override;
    bool MachineDidNotWakeFor(const TDvrJob& job) const override;

    /// Replaces the task by one that wakes the machine at t and starts the recorder with the
    /// parameters; false when it could not be stored.
    bool CreateReactivationTask(TDateTime t, const std::string& parameters);
    /// The task's next run, 0 when there is none.
    TDateTime GetTaskNextRunTime();
    /// 0 when the service that runs the task is running, else its error code.
    int StartSchedulingService();

  private:
    void SetBiosAlarm(const TDvrJob& job);
    /// Creates the task for the job; false when it could not be stored.
    bool SetReactivation(const TDvrJob& job);
    void Remember(WakeMechanism mechanism, const std::string& detail, TDateTime wakeAt,
                  const TDvrJob& job);
    void Forget(WakeMechanism mechanism);

    const RecorderSettings& settings_;
    TBiosAlarm& biosAlarm_;
    platform::WakeTaskApi& tasks_;
    AutostartSteps& autostart_;
    WakeUpTracking tracking_;
};

}  // namespace recolino
