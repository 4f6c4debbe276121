#pragma once

#include <stdexcept>
#include <string>

#include "core/recorder_steps.h"

namespace recolino {

/// The recorder's step objects read the recorder's own settings and job list, so they can only
/// be made once the recorder exists; the recorder in turn is constructed with its steps. These
/// stand-ins are what the recorder is constructed with; Bind() hands them the real steps right
/// after the recorder was made, before its first tick.

/// Holds the real step object; using it unbound is a programming error.
template <class Steps>
class LateBound {
  public:
    void Bind(Steps& target) { target_ = &target; }
    bool IsBound() const { return target_ != nullptr; }

  protected:
    Steps& Target() const {
        if (target_ == nullptr)
            throw std::logic_error("recorder step used before the steps were bound");
        return *target_;
    }

  private:
    Steps* target_ = nullptr;
};

class LateCaptureSteps : public CaptureSteps, public LateBound<CaptureSteps> {
  public:
    bool ChangeChannel(const TDvrJob* job) override { return Target().ChangeChannel(job); }
    bool StartRec(TDvrJob& job) override { return Target().StartRec(job); }
    void StopCapture(bool wasRecording) override { Target().StopCapture(wasRecording); }
    bool IsCaptureRunning() const override { return Target().IsCaptureRunning(); }
    void ReadCaptureSettings() override { Target().ReadCaptureSettings(); }
    void ReadSpinDownTimeout() override { Target().ReadSpinDownTimeout(); }
    void HddWakeUp() override { Target().HddWakeUp(); }
    bool GetLineMuteValue() override { return Target().GetLineMuteValue(); }
    void MuteLine() override { Target().MuteLine(); }
    void ScrollLockBlink() override { Target().ScrollLockBlink(); }
};

class LatePowerSteps : public PowerSteps, public LateBound<PowerSteps> {
  public:
    void PerformPowerAction(int kind, bool confirmed) override {
        Target().PerformPowerAction(kind, confirmed);
    }
    void SetBootDefault(const std::string& bootEntry) override {
        Target().SetBootDefault(bootEntry);
    }
    bool IsPrimaryOSRunning() override { return Target().IsPrimaryOSRunning(); }
    void HoldRecordingSleepBlock(bool recording) override {
        Target().HoldRecordingSleepBlock(recording);
    }
};

/// While loading its job file the recorder asks whether a reactivation task is left over (to
/// delete it when no job wants one). Asked unbound, the answer is "no" and the question is
/// asked again, and acted on, when the real steps are bound.
class LateWakeUpSteps : public WakeUpSteps, private LateBound<WakeUpSteps> {
  public:
    void Bind(WakeUpSteps& target);

    void SetUpNextWakeUp(const TDvrJobList& jobs) override { Target().SetUpNextWakeUp(jobs); }
    void ClearBiosAlarm() override { Target().ClearBiosAlarm(); }
    bool TaskExists() override;
    void DeleteTask() override { Target().DeleteTask(); }

  private:
    bool taskCheckPending_ = false;
};

/// While reading its settings the recorder applies the AutoStart mode. Asked unbound, the
/// update waits and runs when the real steps are bound.
class LateAutostartSteps : public AutostartSteps, private LateBound<AutostartSteps> {
  public:
    void Bind(AutostartSteps& target);

    void UpdateAutostartEntry(const TDvrJobList& jobs) override;

  private:
    const TDvrJobList* pendingJobs_ = nullptr;  ///< the list of a waiting update
};

}  // namespace recolino
