#pragma once

#include <string>

#include "core/recorder_settings.h"
#include "core/recorder_steps.h"
#include "platform/wake_task_api.h"
#include "power/bios_alarm.h"
#include "shell/date_time.h"

namespace recolino {

/// The command-line switches the reactivation task starts the recorder with: " -reactivation",
/// then for a job with 'b' " -restart_SecOS" when it also has 'a', else " -restart".
std::string ReactivationParameters(const TDvrJob& job);
/// Seconds the reactivation comes before the job: more for hibernation, which takes longer
/// to wake from (0 hibernate: 360, otherwise 180).
int ReactivationLeadSeconds(int sleepType);

/// Sets the wake-ups for the coming jobs: the BIOS alarm for the first job with 'c' and the
/// reactivation task (named by ReactivationTaskName) for the first job with 'r'.
class TWakeUp : public WakeUpSteps {
  public:
    TWakeUp(const RecorderSettings& settings, TBiosAlarm& biosAlarm, platform::WakeTaskApi& tasks,
            AutostartSteps& autostart);

    /// Deletes the old task, sets the alarm or clears it, creates the task when a job asks
    /// for one, and brings the autostart entry in line.
    void SetUpNextWakeUp(const TDvrJobList& jobs) override;
    void ClearBiosAlarm() override;
    bool TaskExists() override;
    void DeleteTask() override;

    /// Replaces the task by one that wakes the machine at t and starts the recorder with the
    /// parameters.
    void CreateReactivationTask(TDateTime t, const std::string& parameters);
    /// The task's next run, 0 when there is none.
    TDateTime GetTaskNextRunTime();
    /// 0 when the service that runs the task is running, else its error code.
    int StartSchedulingService();

  private:
    const RecorderSettings& settings_;
    TBiosAlarm& biosAlarm_;
    platform::WakeTaskApi& tasks_;
    AutostartSteps& autostart_;
};

}  // namespace recolino
