#pragma once

#include <memory>

#include "control/process_services.h"
#include "core/recorder_steps.h"
#include "epg/epg.h"
#include "epg/guide_program_services.h"

namespace recolino {

/// Makes the programme guide the EPG setting names, on the guide file data/EPG.mdb. Each guide
/// source adds its case here.
class RecorderGuideFactory : public GuideFactory {
  public:
    /// programs: what the sources run outside programs with; none makes no such source.
    /// The guides' workers run below normal priority.
    RecorderGuideFactory(EpgServices services, const GuideProgramServices* programs);

    std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource source) override;

  private:
    EpgServices services_;
    const GuideProgramServices* programs_;
};

}  // namespace recolino
