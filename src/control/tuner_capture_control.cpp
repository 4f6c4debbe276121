#include "control/tuner_capture_control.h"

namespace recolino {

TunerCaptureControl::TunerCaptureControl(const RecorderSettings& settings,
                                         const OutsideProgramServices& services,
                                         DiskWakeUp::DriveOf driveOf)
    : tuner_(settings, services),
      capture_(settings, services),
      mute_(services.mixer),
      blinker_(settings, services.keyboard, services.clock),
      disks_(settings, services.registry, services.clock, std::move(driveOf), TouchWakeUpFile) {}

void TunerCaptureControl::StopCapture(bool wasRecording) {
    blinker_.Reset();
    if (wasRecording) {
        capture_.EndCapture();
    }
    if (mute_.LineMuted()) {
        mute_.UnmuteLine();
    }
}

}  // namespace recolino
