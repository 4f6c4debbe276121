#include "app/recorder_assembly.h"

#include <optional>
#include <utility>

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

RecorderAssembly::RecorderAssembly(std::string settingsPath, PlatformServices services)
    : services_(std::move(services)),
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
      capture_(settings_, OutsideProgramsOf(services_), services_.driveOf),
      power_(settings_, services_.power, services_.bootMenu, autostart_,
             [this]() -> const TDvrJobList& { return *jobs_; }) {
    recorder_ =
        std::make_unique<TDVR>(std::move(settingsPath),
                               RecorderServices{services_.clock, services_.timer, capture_, power_,
                                                wakeUp_, autostart_, bios_, &guides_, &settings_});
    jobs_ = &recorder_->JobList();
    // The check runs after every guide update, inside the update's end notification.
    autoRecording_ = std::make_unique<TAutoRecording>(*recorder_);
    recorder_->SetAutoRecording(autoRecording_.get());
}

RecorderAssembly::~RecorderAssembly() = default;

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
