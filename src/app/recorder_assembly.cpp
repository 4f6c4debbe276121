#include "app/recorder_assembly.h"

#include <optional>
#include <utility>

#include "control/tuner_capture_control.h"
#include "core/autostart_entry.h"
#include "epg/auto_recording.h"
#include "power/power_actions.h"
#include "power/wake_up.h"

namespace recolino {

RecorderAssembly::RecorderAssembly(std::string settingsPath, PlatformServices services)
    : services_(std::move(services)),
      cmos_(services_.cmosPorts, services_.clock),
      bios_(services_.systemInfo),
      biosAlarm_(cmos_, bios_.CmosProfiles(), services_.clock),
      guides_(EpgServices{services_.clock, services_.ui}, services_.guidePrograms) {
    recorder_ = std::make_unique<TDVR>(
        std::move(settingsPath),
        RecorderServices{services_.clock, services_.timer, lateCapture_, latePower_, lateWakeUp_,
                         lateAutostart_, bios_, &guides_});
    MakeSteps();
    BindSteps();
}

RecorderAssembly::~RecorderAssembly() = default;

PowerSteps& RecorderAssembly::Power() {
    return *power_;
}

void RecorderAssembly::MakeSteps() {
    const RecorderSettings& settings = recorder_->Settings;
    autostart_ = std::make_unique<AutostartEntry>(
        services_.autostart, services_.clock, services_.programPath,
        AutostartEntry::Sources{[&settings] { return settings.AutoStart; },
                                [this]() -> std::optional<TDateTime> {
                                    if (!wakeUp_->TaskExists())
                                        return std::nullopt;
                                    return wakeUp_->GetTaskNextRunTime();
                                }});
    wakeUp_ = std::make_unique<TWakeUp>(settings, biosAlarm_, services_.wakeTasks, *autostart_);
    power_ = std::make_unique<TPowerActions>(settings, services_.power, services_.bootMenu,
                                             *autostart_, recorder_->JobList());
    const OutsideProgramServices outside{services_.processes, services_.windows,
                                         services_.keyboard,  services_.mixer,
                                         services_.registry,  services_.clock};
    capture_ = std::make_unique<TunerCaptureControl>(settings, outside, services_.driveOf);
}

void RecorderAssembly::BindSteps() {
    lateCapture_.Bind(*capture_);
    latePower_.Bind(*power_);
    // The wake-up check comes before the autostart update, as when the recorder loads.
    lateWakeUp_.Bind(*wakeUp_);
    lateAutostart_.Bind(*autostart_);
    // The check runs after every guide update, inside the update's end notification.
    autoRecording_ = std::make_unique<TAutoRecording>(*recorder_);
    recorder_->SetAutoRecording(autoRecording_.get());
}

}  // namespace recolino
