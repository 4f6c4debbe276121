#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard_api.h"
#include "platform/registry.h"

namespace recolino {

/// What a key script works with; the objects are owned elsewhere.
struct KeyScriptServices {
    platform::KeyboardApi& keyboard;
    platform::Clock& clock;
    platform::Registry& registry;  ///< source of the one condition
};

/// The values a job gives the script variables $capturefilename and $channel.
struct KeyScriptJob {
    std::string captureFileName;
    int channel = 0;
};

/// Runs (or, with simulate, only walks through: no key events, no waits) a key script. Every
/// error is recorded with its line index (from 0) and the line is not executed; the run goes on.
/// actions and errors, when given, are replaced by the texts of the run. True without errors.
bool RunKeyScript(const KeyScriptServices& services, const std::vector<std::string>& script,
                  const KeyScriptJob* job, bool simulate, std::vector<std::string>* actions,
                  std::vector<std::string>* errors);

}  // namespace recolino
