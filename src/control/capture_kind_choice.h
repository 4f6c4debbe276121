#pragma once

#include <functional>

#include "control/command_capture_control.h"
#include "control/tuner_capture_control.h"
#include "core/recorder_settings.h"
#include "core/recorder_steps.h"

namespace recolino {

/// The recorder's capture steps with the tuner and the capture each done by the kind the
/// settings choose (TunerKind, CaptureKind) at the moment they start: a program with a window
/// and key scripts, or a command line. Line-in mute, Scroll Lock and disk wake-up are the same
/// for both. A capture is ended by the kind that started it.
class CaptureKindChoice : public CaptureSteps {
  public:
    /// hasWindowDisplay: an X display is open, so windows and keys can be reached.
    CaptureKindChoice(const RecorderSettings& settings, TunerCaptureControl& window,
                      CommandCaptureControl& command, std::function<bool()> hasWindowDisplay);

    bool ChangeChannel(const TDvrJob* job) override;
    bool StartRec(TDvrJob& job) override;
    void StopCapture(bool wasRecording) override;
    bool IsCaptureRunning() const override;
    std::string CaptureEndStatus() const override;
    std::string CaptureFilePath(const TDvrJob& job) const override;
    bool CaptureResumable() const override { return commandCapture_; }
    bool ResumeCapture(TDvrJob& job, const std::string& partPath) override;

    void ReadCaptureSettings() override { window_.ReadCaptureSettings(); }
    void ReadSpinDownTimeout() override { window_.ReadSpinDownTimeout(); }
    void HddWakeUp() override { window_.HddWakeUp(); }
    bool GetLineMuteValue() override { return window_.GetLineMuteValue(); }
    void MuteLine() override { window_.MuteLine(); }
    void ScrollLockBlink() override { window_.ScrollLockBlink(); }

  private:
    /// False, after one message per recording start, when a window kind has no display.
    bool WindowsReachable();

    const RecorderSettings& settings_;
    TunerCaptureControl& window_;
    CommandCaptureControl& command_;
    std::function<bool()> hasWindowDisplay_;
    bool commandCapture_ = false;  ///< the running capture is a command's
    bool displayMissingShown_ = false;
};

}  // namespace recolino
