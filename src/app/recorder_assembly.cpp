#include "app/recorder_assembly.h"

#include <optional>
#include <utility>

#include "control/recording_folder.h"
#include "epg/auto_recording.h"
#include "platform/sleep_signal.h"
#include "shell/paths.h"

namespace recolino {

namespace {

constexpr const char* kWakeRecordFile = "data/WakeUp.txt";
constexpr const char* kWakeLogFile = "data/WakeLog.txt";
constexpr const char* kWakeTestTaskName = "LINO_Weckprobe";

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
      autostart_(services_.autostart, services_.clock, services_.programPath, ProgramFolder(),
                 AutostartSources(settingsPath)),
      wakeRecord_(ResolvePath(kWakeRecordFile)),
      wakeLog_(ResolvePath(kWakeLogFile)),
      wakeCheck_(services_.bootClock == nullptr
                     ? std::nullopt
                     : std::make_optional<TWakeCheck>(services_.clock, *services_.bootClock,
                                                      wakeRecord_, wakeLog_)),
      wakeUp_(settings_, biosAlarm_, services_.wakeTasks, autostart_,
              {&wakeRecord_, wakeCheck_ ? &*wakeCheck_ : nullptr}),
      wakeTest_({services_.clock, cmos_, biosAlarm_, services_.wakeTasks, services_.power,
                 wakeRecord_, kWakeTestTaskName}),
      windowCapture_(settings_, OutsideProgramsOf(services_), services_.driveOf),
      commandCapture_(settings_, CommandsOf(commandKind)),
      capture_(settings_, windowCapture_, commandCapture_, std::move(commandKind.hasWindowDisplay)),
      power_(settings_, services_.power, services_.bootMenu, autostart_,
             [this]() -> const TDvrJobList& { return *jobs_; }) {
    recorder_ = std::make_unique<TDVR>(
        std::move(settingsPath),
        RecorderServices{services_.clock, services_.timer, capture_, power_, wakeUp_, autostart_,
                         bios_, &guides_, &settings_, MachineStart(), fileSizes_});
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

TDateTime RecorderAssembly::MachineStart() const {
    if (services_.bootClock == nullptr)
        return 0;
    const std::int64_t sinceBoot = services_.bootClock->SecondsSinceBoot();
    return sinceBoot < 0 ? 0 : services_.clock.Now() - static_cast<double>(sinceBoot) * kOneSecond;
}

void RecorderAssembly::CheckWakeUps(platform::SleepSignal& sleep) {
    if (!wakeCheck_)
        return;
    FinishWakeTests(wakeCheck_->CheckAtStart());
    wakeCheck_->WarnRepeatedFailures();
    sleep.Watch([this](bool sleeping) {
        if (sleeping)
            wakeCheck_->NoteSleep();
        else
            FinishWakeTests(wakeCheck_->CheckAtResume());
    });
}

void RecorderAssembly::FinishWakeTests(const std::vector<WakeResult>& results) {
    bool tested = false;
    for (const WakeResult& result : results) {
        if (result.planned.IsTest()) {
            wakeTest_.Report(result);
            tested = true;
        }
    }
    if (tested)
        wakeUp_.SetUpNextWakeUp(*jobs_);
}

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
