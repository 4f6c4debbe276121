#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/ini_file.h"

namespace recolino {

/// Version text of this program, stored as LINO_Version in the settings file.
inline constexpr std::string_view kProgramVersion = "3.01.188";

/// Reads lino.ini for one of its owners; a missing file reads as empty. A file that is no
/// settings file (binary bytes, or text without any section) is logged, moved aside to
/// "<path>.bad" so it is neither lost nor read again, and reads as empty: defaults apply.
IniFile LoadSettingsIni(const std::string& path);
/// Writes lino.ini whole; a failure is logged.
bool SaveSettingsIni(const IniFile& ini, const std::string& path);

/// The version text of the program that wrote the file: Settings/LINO_Version, or the older
/// DVR_SETUP/LINO_Version when Settings has none; nothing when neither is stored.
std::optional<std::string> StoredVersion(const IniFile& ini);

}  // namespace recolino
