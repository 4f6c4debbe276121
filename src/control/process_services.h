#pragma once

#include "platform/clock.h"
#include "platform/process_api.h"
#include "platform/window_api.h"

namespace recolino {

/// What the process and window helpers work with; the objects are owned elsewhere.
struct ProcessServices {
    platform::ProcessApi& processes;
    platform::WindowApi& windows;
    platform::Clock& clock;
};

}  // namespace recolino
