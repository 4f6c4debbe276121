#pragma once

#include "core/channel_table.h"

namespace recolino {

/// Channel box texts in the order of the user's language, ignoring case: "Österreich 1" stands
/// among the O in German and after "ZDF" in Swedish.
ChannelTextOrder CollatedChannelOrder();

}  // namespace recolino
