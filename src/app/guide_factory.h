#pragma once

#include <memory>

#include "core/recorder_steps.h"
#include "epg/epg.h"

namespace recolino {

/// Makes the programme guide the EPG setting names, on the guide file data/EPG.mdb. Each guide
/// source adds its case here.
class RecorderGuideFactory : public GuideFactory {
  public:
    explicit RecorderGuideFactory(EpgServices services) : services_(services) {}

    std::unique_ptr<GuideSteps> MakeGuide(TDVR& owner, GuideSource source) override;

  private:
    EpgServices services_;
};

}  // namespace recolino
