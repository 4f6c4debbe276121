#include "app/late_bound_steps.h"

namespace recolino {

void LateWakeUpSteps::Bind(WakeUpSteps& target) {
    LateBound::Bind(target);
    if (taskCheckPending_ && target.TaskExists())
        target.DeleteTask();
    taskCheckPending_ = false;
}

bool LateWakeUpSteps::TaskExists() {
    if (IsBound())
        return Target().TaskExists();
    taskCheckPending_ = true;
    return false;
}

void LateAutostartSteps::Bind(AutostartSteps& target) {
    LateBound::Bind(target);
    if (pendingJobs_ != nullptr)
        target.UpdateAutostartEntry(*pendingJobs_);
    pendingJobs_ = nullptr;
}

void LateAutostartSteps::UpdateAutostartEntry(const TDvrJobList& jobs) {
    if (IsBound()) {
        Target().UpdateAutostartEntry(jobs);
        return;
    }
    pendingJobs_ = &jobs;
}

}  // namespace recolino
