#include "app/recorder_assembly.h"

#include <optional>
#include <utility>

#include "epg/auto_recording.h"
#include "shell/paths.h"

namespace recolino {

namespace {

OutsideProgramServices OutsideProgramsOf(const PlatformServices& services) {
    return {services.processes, services.windows,  services.keyboard,
            services.mixer,     services.registry, services.clock};
}

}  // namespace

RecorderAssembly::RecorderAssembly(std::string settingsPath, PlatformServices services)
    : services_(std::move(services)),
      cmos_(services_.cmosPorts, services_.clock),
      bios_(services_.systemInfo),
      biosAlarm_(cmos_, bios_.CmosProfiles(), services_.clock),
      guides_(EpgServices{services_.clock, services_.ui}, services_.guidePrograms),
      autostart_(services_.autostart, services_.clock, services_.programPath, ProgramFolder(),
                 AutostartSources(settingsPath)),
      wakeUp_(settings_, biosAlarm_, services_.wakeTasks, autostart_),
      capture_(settings_, OutsideProgramsOf(services_), services_.driveOf),
      power_(settings_, services_.power, services_.bootMenu, autostart_,
             [this]() -> const TDvrJobList& { return *jobs_; }) {
    recorder_ = std::make_unique<TDVR>(
        std::move(settingsPath),
        RecorderServices{services_.clock, services_.timer, capture_, power_, wakeUp_, autostart_,
                         bios_, &guides_, &settings_, services_.machineStart});
    jobs_ = &recorder_->JobList();
    // The check runs after every guide update, inside the update's end notification.
    autoRecording_ = std::make_unique<TAutoRecording>(*recorder_);
    recorder_->SetAutoRecording(autoRecording_.get());
}

RecorderAssembly::~RecorderAssembly() = default;

AutostartEntry::Sources RecorderAssembly::AutostartSources(const std::string& settingsPath) {
    return {[this] { return settings_.AutoStart; },
            [this]() -> std::optional<TDateTime> {
                if (!wakeUp_.TaskExists())
                    return std::nullopt;
                return wakeUp_.GetTaskNextRunTime();
            },
            [settingsPath] { return FileExists(settingsPath); }};
}

}  // namespace recolino
