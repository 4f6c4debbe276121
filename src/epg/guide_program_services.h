#pragma once

#include "control/process_services.h"
#include "platform/child_runner.h"
#include "platform/clock.h"
#include "platform/keyboard_api.h"
#include "platform/process_api.h"
#include "platform/window_api.h"

namespace recolino {

/// What a guide source drives outside programs through, on the guide's worker thread. The
/// objects are owned elsewhere and used by this worker only (the X connection and the process
/// bookkeeping are not shared with the user-interface thread); the clock's waits block. Files
/// that a library may never finish reading are read in child processes (children).
struct GuideProgramServices {
    platform::ProcessApi& processes;
    platform::WindowApi& windows;
    platform::KeyboardApi& keyboard;
    platform::Clock& clock;
    platform::ChildRunner& children;

    ProcessServices Processes() const { return {processes, windows, clock}; }
};

}  // namespace recolino
