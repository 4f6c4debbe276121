#pragma once

#include <memory>

#include "control/process_services.h"
#include "core/recorder_steps.h"
#include "epg/epg.h"
#include "platform/linux/posix_process_api.h"
#include "platform/linux/system_clock.h"

namespace recolino {

/// Makes the programme guide the EPG setting names, on the guide file data/EPG.mdb. Each guide
/// source adds its case here.
class RecorderGuideFactory : public GuideFactory {
  public:
    RecorderGuideFactory(EpgServices services, platform::WindowApi& windows)
        : services_(services), workerProcesses_{workerProcessTable_, windows, workerClock_} {}

    std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource source) override;

  private:
    EpgServices services_;
    /// Outside programs run by the guide's worker thread (a grabber): a process table of their
    /// own, and a clock whose waits block that thread instead of running the event loop.
    platform::PosixProcessApi workerProcessTable_;
    platform::SystemClock workerClock_;
    ProcessServices workerProcesses_;
};

}  // namespace recolino
