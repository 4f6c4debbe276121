#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/channel_table.h"
#include "core/cmos_profile.h"
#include "core/dvr_filter.h"
#include "core/recorder_settings.h"
#include "shell/date_time.h"
#include "shell/ini_file.h"

namespace recolino {

/// The recorder's data kept in lino.ini (sections AutoRec, Channels, CMOS-PROFILES, DVR_SETUP
/// and TaskScheduler). The recorder owns it; reading and writing work on these references.
struct RecorderSettingsData {
    RecorderSettings& Settings;
    ChannelTable& Channels;
    std::array<TDvrFilter, 10>& Filters;          ///< filters 1..10
    std::vector<std::string>& DeletedFilterJobs;  ///< entries "start;channel"
    TCmosProfiles& CmosProfiles;                  ///< list and the active profile
};

/// The programme guides a setting can ask for.
enum class GuideSource { TvMovie, NxTvEpg, XmlTv };

/// What reading the settings sets in motion outside the settings themselves. The recorder
/// implements it with the subsystems that do the work.
class RecorderSettingsHooks {
  public:
    virtual ~RecorderSettingsHooks() = default;

    /// The autostart entry follows Settings.AutoStart, which was just read.
    virtual void UpdateAutostartEntry() = 0;
    /// Makes the named profile of CmosProfiles the active one (SelectedName and fields); an
    /// unknown or broken profile leaves none active and is reported. Empty selects none.
    virtual void SelectCmosProfile(const std::string& name) = 0;
    /// The present BIOS identification.
    virtual std::string GetBiosName() = 0;
    /// Creates the guide (its source file was found) on the guide database "data\EPG.mdb".
    /// A database that cannot be opened is the guide's own error to log.
    virtual void CreateGuide(GuideSource source) = 0;
};

/// Reads the recorder's part in the order the file's history needs: older keys after the
/// current ones, old script sections moved into script files (the ini is changed then and
/// true returned, so the caller writes it at once). now decides which deleted filter jobs
/// have expired.
bool ReadRecorderSettings(IniFile& ini, RecorderSettingsData data, RecorderSettingsHooks& hooks,
                          TDateTime now);
/// Erases and rewrites the recorder's sections. The filters are written through ToText, which
/// brings their ActiveValue in line.
void WriteRecorderSettings(IniFile& ini, RecorderSettingsData data, RecorderSettingsHooks& hooks);

/// The same on the settings file itself (a missing file reads as empty).
void LoadRecorderSettings(const std::string& path, RecorderSettingsData data,
                          RecorderSettingsHooks& hooks, TDateTime now);
bool SaveRecorderSettings(const std::string& path, RecorderSettingsData data,
                          RecorderSettingsHooks& hooks);

}  // namespace recolino
