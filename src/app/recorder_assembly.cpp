#include "app/recorder_assembly.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "control/recording_folder.h"
#include "epg/auto_recording.h"

namespace recolino {

namespace {

std::string UserVideosFolder() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string homeFolder = home != nullptr ? home : "";
    return XdgVideosFolder(homeFolder, config != nullptr && *config != '\0'
                                           ? std::string(config)
                                           : homeFolder + "/.config");
}

OutsideProgramServices OutsideProgramsOf(const PlatformServices& services) {
    return {services.processes, services.windows,  services.keyboard,
            services.mixer,     services.registry, services.clock};
}

}  // namespace

RecorderAssembly::RecorderAssembly(std::string settingsPath, PlatformServices services,
                                   CommandKindServices commandKind)
    : services_(std::move(services)),
      fileSizes_(commandKind.fileSizes),
      cmos_(services_.cmosPorts, services_.clock),
      bios_(services_.systemInfo),
      biosAlarm_(cmos_, bios_.CmosProfiles(), services_.clock),
      guides_(EpgServices{services_.clock, services_.ui}, services_.guidePrograms),
      autostart_(services_.autostart, services_.clock, services_.programPath, AutostartSources()),
      wakeUp_(settings_, biosAlarm_, services_.wakeTasks, autostart_),
      windowCapture_(settings_, OutsideProgramsOf(services_), services_.driveOf),
      commandCapture_(settings_, CommandsOf(commandKind)),
      capture_(settings_, windowCapture_, commandCapture_, std::move(commandKind.hasWindowDisplay)),
      power_(settings_, services_.power, services_.bootMenu, autostart_,
             [this]() -> const TDvrJobList& { return *jobs_; }) {
    recorder_ = std::make_unique<TDVR>(
        std::move(settingsPath),
        RecorderServices{services_.clock, services_.timer, capture_, power_, wakeUp_, autostart_,
                         bios_, &guides_, &settings_, fileSizes_});
    jobs_ = &recorder_->JobList();
    channels_ = &recorder_->Channels;
    // The check runs after every guide update, inside the update's end notification.
    autoRecording_ = std::make_unique<TAutoRecording>(*recorder_);
    recorder_->SetAutoRecording(autoRecording_.get());
}

RecorderAssembly::~RecorderAssembly() = default;

CommandServices RecorderAssembly::CommandsOf(CommandKindServices& commandKind) {
    auto folder = [folders = std::move(commandKind.catalogueFolders)] {
        return RecordingFolder(folders ? folders() : std::vector<std::string>(),
                               UserVideosFolder());
    };
    return {services_.processes, services_.clock, std::move(folder), [this](int channel) {
                return channels_ != nullptr ? channels_->AddressOf(channel) : std::string();
            }};
}

AutostartEntry::Sources RecorderAssembly::AutostartSources() {
    return {[this] { return settings_.AutoStart; },
            [this]() -> std::optional<TDateTime> {
                if (!wakeUp_.TaskExists())
                    return std::nullopt;
                return wakeUp_.GetTaskNextRunTime();
            }};
}

}  // namespace recolino
