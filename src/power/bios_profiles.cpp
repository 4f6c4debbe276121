#include "power/bios_profiles.h"

#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

constexpr int kWarningSeconds = 15;

void ReportProfileNotFound() {
    DvrWarning(TL("Dvr.Error.CmosProfileNotFound",
                  "eingestelltes CMOS-Profil konnte nicht gefunden werden !"),
               kWarningSeconds, true);
    LogError(TL("Dvr.Error.CmosProfileNotFound",
                "Eingestelltes CMOS-Profil konnte nicht gefunden werden !"));
}

}  // namespace

TBiosProfiles::TBiosProfiles(platform::SystemInfo& systemInfo) : systemInfo_(systemInfo) {
    profiles_.List = BuiltInCmosProfiles();
}

void TBiosProfiles::SelectCmosProfile(const std::string& name) {
    const int index = FindCmosProfile(profiles_.List, name);
    if (index < 0) {
        if (!name.empty()) {
            ReportProfileNotFound();
        }
        profiles_.SelectedName.clear();
        return;
    }
    profiles_.SelectedName = name;
    if (!ParseCmosProfile(profiles_.List[index].Value, profiles_.Selected)) {
        LogError(TL("DVR.Error.CmosProfileInvalid", "Eingestelltes CMOS-Profil ist ungültig"));
        profiles_.SelectedName.clear();
    }
}

std::string TBiosProfiles::GetBiosName() {
    return Trim(systemInfo_.BiosName());
}

std::string TBiosProfiles::GetBiosDate() {
    return Trim(systemInfo_.BiosDate());
}

}  // namespace recolino
