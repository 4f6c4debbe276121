#include "core/recorder_settings_file.h"

#include <limits>
#include <map>
#include <optional>

#include "core/deleted_filter_jobs.h"
#include "core/dvr_setup_keys.h"
#include "core/script_section_migration.h"
#include "shell/log.h"
#include "shell/numbers.h"
#include "shell/password_cipher.h"
#include "shell/paths.h"
#include "shell/settings_ini.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr std::string_view kAutoRec = "AutoRec";
constexpr std::string_view kChannels = "Channels";
constexpr std::string_view kChannelAddresses = "ChannelAddresses";
constexpr std::string_view kChannelGuideIds = "ChannelGuideIds";

/// A section beside Channels holding one text per channel number.
struct ChannelExtraSection {
    std::string_view section;
    bool (ChannelTable::*set)(int, std::string);
    const std::map<int, std::string>& (ChannelTable::*get)() const;
};

constexpr ChannelExtraSection kChannelExtras[] = {
    {kChannelAddresses, &ChannelTable::SetAddress, &ChannelTable::Addresses},
    {kChannelGuideIds, &ChannelTable::SetGuideId, &ChannelTable::GuideIds},
};
constexpr std::string_view kCmosProfiles = "CMOS-PROFILES";
constexpr std::string_view kTaskScheduler = "TaskScheduler";

std::string FilterKey(std::size_t index) {
    return "Filter" + IntToStr(static_cast<long long>(index + 1));
}

PasswordKeyFile KeyFile() {
    return PasswordKeyFile(ResolvePath(kPasswordKeyFileName));
}

// --- reading -------------------------------------------------------------------------------

void ReadFilters(const IniFile& ini, std::array<TDvrFilter, 10>& filters) {
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const std::string text = ini.ReadString(kAutoRec, FilterKey(i), "");
        if (!filters[i].FromText(text)) {
            LogError(FormatText(
                TL("Dvr.Error.FilterUnreadable", "Filter %d konnte nicht gelesen werden: %s"),
                {IntToStr(static_cast<long long>(i + 1)), text}));
        }
    }
}

void ReadAutoRec(const IniFile& ini, RecorderSettingsData& data, TDateTime now) {
    data.Settings.IgnoreRepeats =
        ini.ReadBool(kAutoRec, "IgnoreRepeats", RecorderSettings().IgnoreRepeats);
    data.DeletedFilterJobs =
        LoadDeletedFilterJobs(ini.ReadString(kAutoRec, "DeletedFilterJobs", ""), now);
    ReadFilters(ini, data.Filters);
}

void ReadCmosProfiles(const IniFile& ini, TCmosProfiles& profiles) {
    TCmosProfileList entries;
    for (const std::string& name : ini.Keys(kCmosProfiles)) {
        entries.push_back({name, ini.ReadString(kCmosProfiles, name, "")});
    }
    profiles.List = CmosProfilesFromEntries(std::move(entries));
}

/// Versions before 3 stored a placeholder "n=n" for every unnamed channel.
bool WrittenBeforeVersion3(const IniFile& ini) {
    const std::string version = StoredVersion(ini).value_or("");
    return !version.empty() && version.front() < '3';
}

/// The channel number a key stands for; nothing for a key that is no number an int holds.
std::optional<int> ChannelNumberOf(const std::string& key) {
    const long long number = StrToInt64Def(key, std::numeric_limits<long long>::min());
    if (!IsInteger(key) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void ReadChannels(const IniFile& ini, ChannelTable& channels) {
    channels.Clear();
    for (const std::string& key : ini.Keys(kChannels)) {
        const std::optional<int> number = ChannelNumberOf(key);
        if (!number) {
            LogError(FormatText(
                TL("Dvr.Error.ChannelNumberInvalid", "Sender \"%s\" übergangen: keine Kanalnummer"),
                {key}));
            continue;
        }
        channels.SetChannel(*number, ini.ReadString(kChannels, key, ""));
    }
    if (WrittenBeforeVersion3(ini)) {
        channels.RemovePlaceholders();
    }
}

/// Addresses and guide ids of channels the table does not list are reported and dropped.
void ReadChannelExtras(const IniFile& ini, ChannelTable& channels) {
    for (const ChannelExtraSection& extra : kChannelExtras) {
        for (const std::string& key : ini.Keys(extra.section)) {
            const std::optional<int> number = ChannelNumberOf(key);
            if (!number || !(channels.*extra.set)(*number, ini.ReadString(extra.section, key, "")))
                LogError(FormatText(TL("Dvr.Error.ChannelExtraUnknown",
                                       "Eintrag \"%s\" in [%s] übergangen: kein solcher Kanal"),
                                    {key, std::string(extra.section)}));
        }
    }
}

/// A BIOS other than the one the profile was chosen for would get the alarm at wrong places.
void CheckBiosUnchanged(const IniFile& ini, RecorderSettingsData& data,
                        RecorderSettingsHooks& hooks) {
    const std::string& active = data.CmosProfiles.SelectedName;
    const std::string stored = ini.ReadString(kDvrSetup, "BiosName", active);
    if (!active.empty() && !EqualsIgnoreCase(stored, hooks.GetBiosName())) {
        LogError(TL("Dvr.Error.NewBiosDetected",
                    "Neues Bios erkannt, setze aktuelles Profil ungültig."));
        hooks.SelectCmosProfile("");
    }
}

/// The oldest versions named the active profile current_CMOS_Profile.
void SelectOlderCmosProfile(const IniFile& ini, RecorderSettingsHooks& hooks) {
    if (ini.ValueExists(kDvrSetup, "current_CMOS_Profile")) {
        hooks.SelectCmosProfile(ini.ReadString(kDvrSetup, "current_CMOS_Profile", ""));
    }
}

bool SourceFileExists(const std::string& setting) {
    return !Trim(setting).empty() && FileExists(ResolvePath(setting));
}

void CreateConfiguredGuide(const RecorderSettings& settings, RecorderSettingsHooks& hooks) {
    if (EqualsIgnoreCase(settings.EPG, "TvMovie")) {
        if (SourceFileExists(settings.TVMovieDB)) {
            hooks.CreateGuide(GuideSource::TvMovie);
        } else {
            LogError(TL("Dvr.Error.TvMovieDbNotFoundEpgDisabled",
                        "TV Movie Datenbank nicht gefunden - EPG wurde deaktiviert"));
        }
    } else if (EqualsIgnoreCase(settings.EPG, "NxTvEpg")) {
        if (SourceFileExists(settings.NxTvExeFile)) {
            hooks.CreateGuide(GuideSource::NxTvEpg);
        } else {
            LogError(TL("Dvr.Error.NxTvEpgExeNotFoundEpgDisabled",
                        "NxTvEpg-Programm nicht gefunden - EPG wurde deaktiviert"));
        }
    } else if (EqualsIgnoreCase(settings.EPG, "XmlTv")) {
        // A grabber writes the file at the first update, so it need not exist yet.
        if (SourceFileExists(settings.XmlTvFile) ||
            (!Trim(settings.XmlTvFile).empty() && !Trim(settings.XmlTvGrabber).empty())) {
            hooks.CreateGuide(GuideSource::XmlTv);
        } else {
            LogError(TL("Dvr.Error.XmlTvFileNotFoundEpgDisabled",
                        "XMLTV-Datei nicht gefunden - EPG wurde deaktiviert"));
        }
    }
}

std::string ReadStoredPassword(const IniFile& ini) {
    const std::string plain = ini.ReadString(kTaskScheduler, "DVR_Password", "");
    const std::string stored = ini.ReadString(kTaskScheduler, "TsUserPasswordBF", "");
    if (!plain.empty() || stored.empty()) {
        return plain;
    }
    const std::optional<PasswordKey> key = KeyFile().Load();
    std::string password = key ? DecipherPassword(stored, *key) : std::string();
    if (password.empty()) {
        LogError(TL("Dvr.Error.PasswordUnreadable",
                    "Gespeichertes Kennwort für die Reaktivierung konnte nicht gelesen werden"));
    }
    return password;
}

void ReadTaskScheduler(const IniFile& ini, RecorderSettings& settings) {
    const RecorderSettings defaults;
    settings.ReactivationTaskName =
        ini.ReadString(kTaskScheduler, "ReactivationTaskName", defaults.ReactivationTaskName);
    settings.SleepType = ini.ReadInteger(kTaskScheduler, "SleepType", defaults.SleepType);
    settings.DVR_UserName = ini.ReadString(kTaskScheduler, "DVR_UserName", defaults.DVR_UserName);
    settings.DVR_Password = ReadStoredPassword(ini);
}

// --- writing -------------------------------------------------------------------------------

void WriteAutoRec(IniFile& ini, RecorderSettingsData& data) {
    ini.EraseSection(kAutoRec);
    ini.WriteBool(kAutoRec, "IgnoreRepeats", data.Settings.IgnoreRepeats);
    if (!data.DeletedFilterJobs.empty()) {
        ini.WriteString(kAutoRec, "DeletedFilterJobs",
                        JoinDeletedFilterJobs(data.DeletedFilterJobs));
    }
    for (std::size_t i = 0; i < data.Filters.size(); ++i) {
        if (data.Filters[i].FilterKind != fkUndefined) {
            ini.WriteString(kAutoRec, FilterKey(i), data.Filters[i].ToText());
        }
    }
}

void WriteChannels(IniFile& ini, const ChannelTable& channels) {
    ini.EraseSection(kChannels);
    for (const ChannelTable::Line& line : channels.Lines()) {
        ini.WriteString(kChannels, IntToStr(line.Number), line.Name);
    }
    for (const ChannelExtraSection& extra : kChannelExtras) {
        ini.EraseSection(extra.section);
        for (const auto& [number, value] : (channels.*extra.get)())
            ini.WriteString(extra.section, IntToStr(number), value);
    }
}

void WriteCmosProfiles(IniFile& ini, const TCmosProfileList& profiles) {
    ini.EraseSection(kCmosProfiles);
    for (const TCmosProfileEntry& profile : profiles) {
        ini.WriteString(kCmosProfiles, profile.Name, profile.Value);
    }
}

/// Never in the clear: without a key file the password is not stored at all.
std::string StoredPassword(const std::string& password) {
    if (password.empty()) {
        return {};
    }
    const std::optional<PasswordKey> key = KeyFile().LoadOrCreate();
    return key ? EncipherPassword(password, *key) : std::string();
}

void WriteTaskScheduler(IniFile& ini, const RecorderSettings& settings) {
    ini.EraseSection(kTaskScheduler);
    ini.WriteString(kTaskScheduler, "ReactivationTaskName", settings.ReactivationTaskName);
    ini.WriteString(kTaskScheduler, "DVR_UserName", settings.DVR_UserName);
    ini.WriteString(kTaskScheduler, "TsUserPasswordBF", StoredPassword(settings.DVR_Password));
    ini.WriteInteger(kTaskScheduler, "SleepType", settings.SleepType);
}

}  // namespace

bool ReadRecorderSettings(IniFile& ini, RecorderSettingsData data, RecorderSettingsHooks& hooks,
                          TDateTime now) {
    ReadAutoRec(ini, data, now);
    ReadCmosProfiles(ini, data.CmosProfiles);
    ReadChannels(ini, data.Channels);
    ReadChannelExtras(ini, data.Channels);
    ReadDvrSetupKeys(ini, data.Settings);
    hooks.UpdateAutostartEntry();
    hooks.SelectCmosProfile(data.Settings.CmosProfile);
    CheckBiosUnchanged(ini, data, hooks);
    CreateConfiguredGuide(data.Settings, hooks);
    ReadOlderDvrSetupKeys(ini, data.Settings);
    SelectOlderCmosProfile(ini, hooks);
    ReadTaskScheduler(ini, data.Settings);
    data.Settings.CmosProfile = data.CmosProfiles.SelectedName;
    return MigrateScriptSections(ini, data.Settings);
}

void WriteRecorderSettings(IniFile& ini, RecorderSettingsData data, RecorderSettingsHooks& hooks) {
    data.Settings.BiosName = hooks.GetBiosName();
    data.Settings.CmosProfile = data.CmosProfiles.SelectedName;
    WriteAutoRec(ini, data);
    WriteChannels(ini, data.Channels);
    WriteCmosProfiles(ini, data.CmosProfiles.List);
    WriteDvrSetupKeys(ini, data.Settings);
    WriteTaskScheduler(ini, data.Settings);
}

void LoadRecorderSettings(const std::string& path, RecorderSettingsData data,
                          RecorderSettingsHooks& hooks, TDateTime now) {
    IniFile ini = LoadSettingsIni(path);
    if (ReadRecorderSettings(ini, data, hooks, now)) {
        SaveSettingsIni(ini, path);
    }
}

bool SaveRecorderSettings(const std::string& path, RecorderSettingsData data,
                          RecorderSettingsHooks& hooks) {
    IniFile ini = LoadSettingsIni(path);
    WriteRecorderSettings(ini, data, hooks);
    return SaveSettingsIni(ini, path);
}

}  // namespace recolino
