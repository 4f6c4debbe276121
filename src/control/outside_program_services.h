#pragma once

#include "control/key_script.h"
#include "control/process_services.h"
#include "platform/clock.h"
#include "platform/keyboard_api.h"
#include "platform/mixer_api.h"
#include "platform/process_api.h"
#include "platform/registry.h"
#include "platform/window_api.h"

namespace recolino {

/// Everything the tuner and capture steps reach the desktop through; owned elsewhere.
struct OutsideProgramServices {
    platform::ProcessApi& processes;
    platform::WindowApi& windows;
    platform::KeyboardApi& keyboard;
    platform::MixerApi& mixer;
    platform::Registry& registry;
    platform::Clock& clock;

    ProcessServices Processes() const { return {processes, windows, clock}; }
    KeyScriptServices Scripts() const { return {keyboard, clock, registry}; }
};

}  // namespace recolino
