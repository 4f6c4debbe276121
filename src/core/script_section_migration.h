#pragma once

#include "core/recorder_settings.h"
#include "shell/ini_file.h"

namespace recolino {

/// Older versions kept the tuner and capture key scripts in the sections TunerScript and
/// CaptureScript (lines "0".."EndLineNum"). Each such script becomes the default script file in
/// the scripts folder, the setting names it and the section is erased. True when the ini
/// changed; a script that cannot be written keeps its section and is logged.
bool MigrateScriptSections(IniFile& ini, RecorderSettings& settings);

}  // namespace recolino
