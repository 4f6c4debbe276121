#pragma once

#include <string>
#include <vector>

#include "ui/broadcast_source.h"

namespace recolino {

class TDVR;

/// The job editor's broadcasts, read from the recorder's programme guide.
class GuideBroadcasts : public BroadcastSource {
  public:
    explicit GuideBroadcasts(TDVR& dvr) : dvr_(dvr) {}

    /// Whether the recorder has a guide to read from now.
    bool Available() const;
    /// Empty without a guide; a failing query is logged and gives none.
    std::vector<Broadcast> BroadcastsOf(const std::string& channelName, TDateTime day) override;

  private:
    TDVR& dvr_;
};

}  // namespace recolino
