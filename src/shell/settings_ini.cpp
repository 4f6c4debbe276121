#include "shell/settings_ini.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "shell/log.h"
#include "shell/paths.h"
#include "shell/strings.h"
#include "shell/text_file.h"
#include "shell/translator.h"

namespace recolino {

namespace {

bool HoldsBinaryBytes(const std::string& path) {
    const std::optional<std::string> bytes = ReadBytes(path);
    return bytes && bytes->find('\0') != std::string::npos;
}

/// Text before any section that is neither blank nor a comment: not an ini file.
bool HoldsTextWithoutSections(const IniFile& ini) {
    return ini.Sections().empty() &&
           std::any_of(ini.Preamble().begin(), ini.Preamble().end(), [](const std::string& line) {
               std::string text = Trim(line);
               return !text.empty() && text.front() != ';';
           });
}

/// Keeps the damaged file for the user. When the folder does not allow the rename, it does not
/// allow writing the settings either, so the file stays untouched in both cases.
void MoveAside(const std::string& path) {
    const std::string badPath = path + ".bad";
    LogError(FormatText(TL("Dvr.Error.SettingsFileInvalid",
                           "Einstellungsdatei %s ist ungültig und wird als %s aufbewahrt - es "
                           "gelten die Standardwerte"),
                        {path, badPath}));
    std::error_code ignored;
    std::filesystem::rename(path, badPath, ignored);
}

}  // namespace

IniFile LoadSettingsIni(const std::string& path) {
    IniFile ini;
    if (!FileExists(path)) {
        return ini;
    }
    if (HoldsBinaryBytes(path) || !ini.Load(path) || HoldsTextWithoutSections(ini)) {
        MoveAside(path);
        return IniFile();
    }
    return ini;
}

bool SaveSettingsIni(const IniFile& ini, const std::string& path) {
    if (ini.Save(path)) {
        return true;
    }
    LogError(FormatText(TL("Dvr.Error.SettingsFileNotWritten",
                           "Einstellungsdatei %s konnte nicht geschrieben werden"),
                        {path}));
    return false;
}

std::optional<std::string> StoredVersion(const IniFile& ini) {
    for (std::string_view section : {"Settings", "DVR_SETUP"}) {
        if (ini.ValueExists(section, "LINO_Version")) {
            return ini.ReadString(section, "LINO_Version", "");
        }
    }
    return std::nullopt;
}

}  // namespace recolino
