#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/ini_file.h"

namespace recolino {

class TDvrLog;

/// The main window's part of lino.ini (sections Settings and RawRecSearchPaths). The language
/// and the Log section are not held here: reading applies them to the translator and the
/// program log, writing takes them from there.
struct MainSettings {
    bool ChanListNamesOnly = true;  ///< channel boxes show names only
    std::string LvJobListColumns;   ///< column widths of the job list, percentages
    bool RecDBEnabled = true;
    std::string RecDBFile = "data\\RecDB.mdb";  ///< relative to the program folder
    bool TrayMode = true;
    bool UseTaskScheduler = false;  ///< reactivation (flag r) is offered
    std::vector<std::string> RawRecSearchPaths;

    bool operator==(const MainSettings&) const = default;
};

/// Reads the main-window part and applies the language (userLanguage as the environment
/// names it, e.g. "de_DE.UTF-8") and the Log section to the given log.
MainSettings ReadMainSettings(const IniFile& ini, TDvrLog& log, std::string_view userLanguage);
/// Rewrites Settings, RawRecSearchPaths and Log. A file written by an older version loses every
/// section first, so that keys of old versions do not outlive the upgrade.
void WriteMainSettings(IniFile& ini, const MainSettings& settings, const TDvrLog& log);

/// The same on the settings file itself (a missing file reads as empty).
MainSettings LoadMainSettings(const std::string& path, TDvrLog& log, std::string_view userLanguage);
bool SaveMainSettings(const std::string& path, const MainSettings& settings, const TDvrLog& log);

}  // namespace recolino
