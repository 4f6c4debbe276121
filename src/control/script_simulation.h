#pragma once

#include <string>
#include <vector>

#include "platform/keyboard_api.h"
#include "platform/registry.h"

namespace recolino {

class TDvrJob;

/// What a script would do: the actions in order, and one text per faulty line ("... in line n",
/// n counted from 0).
struct ScriptSimulation {
    std::vector<std::string> actions;
    std::vector<std::string> errors;
};

/// Walks the script as the recorder would run it for the job (none: variables type their own
/// names), without sending a key or waiting. The keyboard is asked only for its layout; the
/// registry decides the capture program's condition.
ScriptSimulation SimulateKeyScript(const std::vector<std::string>& script, const TDvrJob* job,
                                   platform::KeyboardApi& keyboard, platform::Registry& registry);

/// The script as OK stores it: trailing lines that are blank after trimming are dropped.
std::vector<std::string> WithoutTrailingBlankLines(std::vector<std::string> script);

/// The file name part of a chosen path: after the last "\", "/" or ":".
std::string ScriptFileNameOf(const std::string& path);

}  // namespace recolino
