#pragma once

#include "shell/date_time.h"

namespace recolino {

/// A stretch of a recording in which its files did not grow.
struct RecordingGap {
    TDateTime from = 0;
    TDateTime to = 0;
};

}  // namespace recolino
