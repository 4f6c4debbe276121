#include "shell/main_settings.h"

#include <optional>

#include "shell/dvr_log.h"
#include "shell/installed_files.h"
#include "shell/languages.h"
#include "shell/numbers.h"
#include "shell/paths.h"
#include "shell/settings_ini.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::string_view kSettings = "Settings";
constexpr std::string_view kOlderSection = "DVR_SETUP";
constexpr std::string_view kRawRecSearchPaths = "RawRecSearchPaths";
constexpr std::string_view kLog = "Log";
constexpr std::string_view kErrorLogFile = "Errors.log";

std::optional<std::string> OptionalValue(const IniFile& ini, std::string_view section,
                                         std::string_view key) {
    if (!ini.ValueExists(section, key)) {
        return std::nullopt;
    }
    return ini.ReadString(section, key, "");
}

void ReadSettingsSection(const IniFile& ini, MainSettings& settings) {
    settings.ChanListNamesOnly =
        ini.ReadBool(kSettings, "ChanListNamesOnly", settings.ChanListNamesOnly);
    settings.LvJobListColumns =
        ini.ReadString(kSettings, "LvJobListColumns", settings.LvJobListColumns);
    settings.RecDBEnabled = ini.ReadBool(kSettings, "RecDBEnabled", settings.RecDBEnabled);
    settings.RecDBFile = ini.ReadString(kSettings, "RecDBFile", settings.RecDBFile);
    settings.TrayMode = ini.ReadBool(kSettings, "TrayMode", settings.TrayMode);
    settings.UseTaskScheduler =
        ini.ReadBool(kSettings, "UseTaskScheduler", settings.UseTaskScheduler);
    // Older versions kept it in DVR_SETUP; that value wins while it is there.
    settings.UseTaskScheduler =
        ini.ReadBool(kOlderSection, "UseTaskScheduler", settings.UseTaskScheduler);
}

void ApplyLanguage(const IniFile& ini, std::string_view userLanguage) {
    LanguageSettings language{OptionalValue(ini, kSettings, "LangFile"),
                              OptionalValue(ini, kOlderSection, "LangFile")};
    SetLanguageFile(ChooseLanguageFile(language, userLanguage, LanguageBase()));
}

void ApplyLogSettings(const IniFile& ini, TDvrLog& log) {
    log.SetEnabled(ini.ReadBool(kLog, "EnableLog", true));
    // Loaded before the limit is set, so the stored errors are not trimmed before a new one.
    log.SetErrorLogFile(std::string(kErrorLogFile));
    log.SetLogFile(ini.ReadString(kLog, "LogFile", "lino.log"));
    log.SetMaxErrorEntries(ini.ReadInteger(kLog, "MaxErrorEntries", 400));
    log.SetMaxLogSizekB(ini.ReadInteger(kLog, "MaxLogSizekB", 0));
}

std::vector<std::string> ReadRawRecSearchPaths(const IniFile& ini) {
    std::vector<std::string> paths(ini.Keys(kRawRecSearchPaths).size());
    for (std::size_t n = 0; n < paths.size(); ++n) {
        paths[n] = ini.ReadString(kRawRecSearchPaths, IntToStr(static_cast<long long>(n)), "");
    }
    return paths;
}

void DropSectionsOfOlderVersion(IniFile& ini) {
    const std::string version = StoredVersion(ini).value_or(std::string(kProgramVersion));
    if (version >= kProgramVersion) {
        return;
    }
    for (const std::string& section : ini.Sections()) {
        ini.EraseSection(section);
    }
}

void WriteSettingsSection(IniFile& ini, const MainSettings& settings) {
    ini.EraseSection(kSettings);
    ini.WriteBool(kSettings, "ChanListNamesOnly", settings.ChanListNamesOnly);
    ini.WriteString(kSettings, "LvJobListColumns", settings.LvJobListColumns);
    ini.WriteBool(kSettings, "RecDBEnabled", settings.RecDBEnabled);
    ini.WriteString(kSettings, "RecDBFile", settings.RecDBFile);
    ini.WriteBool(kSettings, "TrayMode", settings.TrayMode);
    ini.WriteBool(kSettings, "UseTaskScheduler", settings.UseTaskScheduler);
    ini.WriteString(kSettings, "LangFile", LanguageFile());
    ini.WriteString(kSettings, "LINO_Version", kProgramVersion);
}

void WriteRawRecSearchPaths(IniFile& ini, const std::vector<std::string>& paths) {
    ini.EraseSection(kRawRecSearchPaths);
    for (std::size_t n = 0; n < paths.size(); ++n) {
        ini.WriteString(kRawRecSearchPaths, IntToStr(static_cast<long long>(n)), paths[n]);
    }
}

void WriteLogSection(IniFile& ini, const TDvrLog& log) {
    ini.EraseSection(kLog);
    ini.WriteBool(kLog, "EnableLog", log.IsEnabled());
    ini.WriteString(kLog, "ErrorLogFile", log.ErrorLogFile());
    ini.WriteString(kLog, "LogFile", log.LogFile());
    ini.WriteInteger(kLog, "MaxErrorEntries", log.MaxErrorEntries());
    ini.WriteInteger(kLog, "MaxLogSizekB", log.MaxLogSizekB());
}

}  // namespace

MainSettings ReadMainSettings(const IniFile& ini, TDvrLog& log, std::string_view userLanguage) {
    MainSettings settings;
    ReadSettingsSection(ini, settings);
    ApplyLanguage(ini, userLanguage);
    ApplyLogSettings(ini, log);
    settings.RawRecSearchPaths = ReadRawRecSearchPaths(ini);
    return settings;
}

void WriteMainSettings(IniFile& ini, const MainSettings& settings, const TDvrLog& log) {
    DropSectionsOfOlderVersion(ini);
    WriteSettingsSection(ini, settings);
    WriteRawRecSearchPaths(ini, settings.RawRecSearchPaths);
    WriteLogSection(ini, log);
}

MainSettings LoadMainSettings(const std::string& path, TDvrLog& log,
                              std::string_view userLanguage) {
    return ReadMainSettings(LoadSettingsIni(path), log, userLanguage);
}

bool SaveMainSettings(const std::string& path, const MainSettings& settings, const TDvrLog& log) {
    IniFile ini = LoadSettingsIni(path);
    WriteMainSettings(ini, settings, log);
    return SaveSettingsIni(ini, path);
}

}  // namespace recolino
