#pragma once

#include <string>
#include <vector>

#include "core/recorder_settings.h"

namespace recolino {

/// The folder of the key-script files ("*.vks"), resolved against the program folder.
std::string ScriptFolder(const RecorderSettings& settings);

/// The file the settings name in the script folder when it exists, else the built-in script.
std::vector<std::string> LoadTunerScript(const RecorderSettings& settings);
/// The job's own script file (scriptPath, may be empty) when it exists, else the default
/// capture script.
std::vector<std::string> LoadCaptureScript(const RecorderSettings& settings,
                                           const std::string& scriptPath);

/// Replaces list with the names of the script files in the script folder.
void ListScripts(const RecorderSettings& settings, std::vector<std::string>& list);

}  // namespace recolino
