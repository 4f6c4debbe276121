#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/recorder_steps.h"
#include "platform/fake/fake_clock.h"

namespace recolino::test {

/// One ordered record of the calls the recorder made on its steps, shared by the fakes below,
/// so a test can check the order across tuner, capture, power and wake-up.
struct StepCalls {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    bool Has(const std::string& call) const;
    int CountOf(const std::string& call) const;
};

class FakeCaptureSteps : public CaptureSteps {
  public:
    explicit FakeCaptureSteps(StepCalls& calls) : calls_(calls) {}

    bool ChangeChannel(const TDvrJob* job) override;
    bool StartRec(TDvrJob& job) override;
    void StopCapture(bool wasRecording) override;
    bool IsCaptureRunning() const override { return running; }
    std::string CaptureEndStatus() const override { return endStatus; }
    std::string CaptureFilePath(const TDvrJob& /*job*/) const override { return filePath; }
    bool CaptureResumable() const override { return resumable; }
    bool ResumeCapture(TDvrJob& job, const std::string& partPath) override;
    void ReadCaptureSettings() override { calls_.Add("ReadCaptureSettings"); }
    void ReadSpinDownTimeout() override { calls_.Add("ReadSpinDownTimeout"); }
    void HddWakeUp() override { calls_.Add("HddWakeUp"); }
    bool GetLineMuteValue() override { return lineMuted; }
    void MuteLine() override;
    void ScrollLockBlink() override { ++blinks; }

    bool startSucceeds = true;  ///< what StartRec answers
    bool tunerSucceeds = true;  ///< what ChangeChannel answers
    bool running = false;       ///< the capture program runs
    bool lineMuted = false;
    int blinks = 0;
    std::string endStatus = "1";
    std::string filePath;                ///< what CaptureFilePath answers
    bool resumable = false;              ///< a command capture, which may be started again
    bool resumeRuns = true;              ///< a resumed capture runs (else it ends at once again)
    std::function<void()> duringResume;  ///< ticks arriving while the old capture stops

  private:
    StepCalls& calls_;
};

class FakePowerSteps : public PowerSteps {
  public:
    explicit FakePowerSteps(StepCalls& calls) : calls_(calls) {}

    void PerformPowerAction(int kind, bool confirmed) override;
    void SetBootDefault(const std::string& bootEntry) override;
    bool IsPrimaryOSRunning() override { return primaryRunning; }
    void HoldRecordingSleepBlock(bool recording) override {
        calls_.Add(recording ? "HoldSleepBlock" : "ReleaseSleepBlock");
    }

    bool primaryRunning = true;

  private:
    StepCalls& calls_;
};

class FakeWakeUpSteps : public WakeUpSteps {
  public:
    explicit FakeWakeUpSteps(StepCalls& calls) : calls_(calls) {}

    void SetUpNextWakeUp(const TDvrJobList&) override { calls_.Add("SetUpNextWakeUp"); }
    void ClearBiosAlarm() override { calls_.Add("ClearBiosAlarm"); }
    bool TaskExists() override { return taskExists; }
    void DeleteTask() override;
    bool MachineDidNotWakeFor(const TDvrJob&) const override { return didNotWake; }

    bool taskExists = false;
    bool didNotWake = false;

  private:
    StepCalls& calls_;
};

class FakeGuideSteps : public GuideSteps {
  public:
    FakeGuideSteps(StepCalls& calls, const TDVR* owner) : calls_(calls), owner_(owner) {}

    bool StartUpdate() override;
    void CancelUpdate() override { calls_.Add("CancelUpdate"); }
    const TDVR* Owner() const override { return owner_; }

    bool startSucceeds = true;

  private:
    StepCalls& calls_;
    const TDVR* owner_;
};

class FakeAutoRecordingSteps : public AutoRecordingSteps {
  public:
    explicit FakeAutoRecordingSteps(StepCalls& calls) : calls_(calls) {}
    void CheckFilters() override { calls_.Add("CheckFilters"); }

  private:
    StepCalls& calls_;
};

class FakeBiosSteps : public BiosSteps {
  public:
    TCmosProfiles& CmosProfiles() override { return profiles; }
    void SelectCmosProfile(const std::string& name) override { profiles.SelectedName = name; }
    std::string GetBiosName() override { return biosName; }
    std::string GetBiosDate() override { return biosDate; }

    TCmosProfiles profiles;
    std::string biosName;
    std::string biosDate;
};

class FakeAutostartSteps : public AutostartSteps {
  public:
    explicit FakeAutostartSteps(StepCalls& calls) : calls_(calls) {}
    void UpdateAutostartEntry(const TDvrJobList&) override { calls_.Add("UpdateAutostartEntry"); }

  private:
    StepCalls& calls_;
};

}  // namespace recolino::test
