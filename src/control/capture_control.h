#pragma once

#include <memory>
#include <string>

#include "control/outside_program_services.h"
#include "core/recorder_settings.h"

namespace recolino {

class TDvrJob;
class TProcess;

/// Starts the capture program for a job, types the capture script into it, and ends it again.
/// When this object is freed while a capture runs, the capture program keeps running.
class CaptureControl {
  public:
    CaptureControl(const RecorderSettings& settings, const OutsideProgramServices& services);
    ~CaptureControl();
    CaptureControl(const CaptureControl&) = delete;
    CaptureControl& operator=(const CaptureControl&) = delete;

    /// True when the capture program runs and got its script. A program that cannot be made to
    /// record (no window, an error on the way) is ended at once so it cannot record unseen.
    bool StartRec(TDvrJob& job);
    /// Restores the capture program's window, presses Escape, and ends the program.
    void EndCapture();
    bool IsCaptureRunning() const;

  private:
    bool StartCaptureProgram(const std::string& program, const std::string& parameters,
                             TDvrJob& job);
    platform::WindowId WaitForCaptureWindow();
    void SendClosingKey(platform::WindowId window);

    const RecorderSettings& settings_;
    OutsideProgramServices services_;
    std::unique_ptr<TProcess> capture_;
};

}  // namespace recolino
