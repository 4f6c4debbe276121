#pragma once

#include "control/capture_control.h"
#include "control/disk_wake_up.h"
#include "control/line_mute.h"
#include "control/outside_program_services.h"
#include "control/scroll_lock_blinker.h"
#include "control/tuner_control.h"
#include "core/recorder_settings.h"
#include "core/recorder_steps.h"

namespace recolino {

/// The recorder's steps around a recording on this desktop: tuner program, capture program,
/// line-in mute, Scroll Lock blinking and disk wake-up. The recorder keeps the states.
class TunerCaptureControl : public CaptureSteps {
  public:
    /// driveOf gives a folder's drive (mount point) for the disk wake-up.
    TunerCaptureControl(const RecorderSettings& settings, const OutsideProgramServices& services,
                        DiskWakeUp::DriveOf driveOf);

    bool ChangeChannel(const TDvrJob* job) override { return tuner_.ChangeChannel(job); }
    bool StartRec(TDvrJob& job) override { return capture_.StartRec(job); }
    void StopCapture(bool wasRecording) override;
    bool IsCaptureRunning() const override { return capture_.IsCaptureRunning(); }

    void ReadCaptureSettings() override { disks_.ReadCaptureSettings(); }
    void ReadSpinDownTimeout() override { disks_.ReadSpinDownTimeout(); }
    void HddWakeUp() override { disks_.HddWakeUp(); }
    bool GetLineMuteValue() override { return mute_.GetLineMuteValue(); }
    void MuteLine() override { mute_.MuteLine(); }
    void ScrollLockBlink() override { blinker_.Blink(); }

  private:
    TunerControl tuner_;
    CaptureControl capture_;
    LineMute mute_;
    ScrollLockBlinker blinker_;
    DiskWakeUp disks_;
};

}  // namespace recolino
