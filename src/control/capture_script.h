#pragma once

#include "control/key_script.h"
#include "core/recorder_settings.h"

namespace recolino {

class TDvrJob;

/// The job's values for the script variables.
KeyScriptJob ScriptJobOf(const TDvrJob& job);

/// Runs the job's capture script (its own file, else the default capture script) for real,
/// with the job's variables. False when the script had errors, or when the job is not in a
/// recorder's job list.
bool RunCaptureScript(const TDvrJob& job, const KeyScriptServices& services,
                      const RecorderSettings& settings);

}  // namespace recolino
