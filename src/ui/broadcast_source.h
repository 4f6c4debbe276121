#pragma once

#include <string>
#include <vector>

#include "shell/date_time.h"

namespace recolino {

/// One broadcast of the programme guide as the job editor shows it.
struct Broadcast {
    TDateTime Start = 0;
    TDateTime Stop = 0;
    std::string Title;
    std::string Description;
};

/// What the job editor asks of the programme guide. The editor shows its guide panel only
/// while it has a source.
class BroadcastSource {
  public:
    virtual ~BroadcastSource() = default;

    /// The channel's broadcasts on the day of the given date, in start order.
    virtual std::vector<Broadcast> BroadcastsOf(const std::string& channelName, TDateTime day) = 0;
};

}  // namespace recolino
