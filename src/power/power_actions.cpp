#include "power/power_actions.h"

#include <array>
#include <utility>

#include "core/dvr_states.h"
#include "shell/dvr_dialog.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

struct Text {
    const char* key;
    const char* german;
};

/// What each kind logs and asks. With an Abort button every answer but Abort goes ahead (the
/// reboots must happen on an unattended machine); with Cancel only OK does.
struct PowerActionTexts {
    Text announcement;
    Text question;
    bool hasAbortButton;
    Text aborted;
};

constexpr Text kRebootAnnouncement{"LogInfo.SystemReboot", "System wird neugestartet."};
constexpr Text kRebootAborted{"LogInfo.RebootAborted", "Neustart abgebrochen."};

constexpr std::array<PowerActionTexts, 6> kActions{{
    {{"LogInfo.SystemHibernate", "System wird in den Ruhezustand versetzt (Hibernate)"},
     {"DVR.Msg.SystemHibernate", "System wird in den Ruhezustand versetzt..."},
     false,
     {"LogInfo.HibernateInitAborted", "Initialisierung von Ruhezustand abgebrochen."}},
    {{"LogInfo.SystemSuspend", "System wird in den Suspend-Modus versetzt."},
     {"DVR.Msg.SystemSuspend", "System wird in den Suspend-Modus versetzt..."},
     false,
     {"LogInfo.SuspendInitAborted", "Initialisierung von Suspend abgebrochen."}},
    {kRebootAnnouncement, {"DVR.Msg.Reboot", "System wird neugestartet..."}, false, kRebootAborted},
    {{"LogInfo.SystemShutdown", "System wird heruntergefahren (Power Off)"},
     {"DVR.Msg.SystemShutDown", "System wird heruntergefahren..."},
     false,
     {"LogInfo.SystemShutdownAborted", "System Shutdown abegrochen."}},
    {kRebootAnnouncement,
     {"DVR.Msg.RebootSecondaryOS", "Aufnahme-System wird neugestartet..."},
     true,
     kRebootAborted},
    {kRebootAnnouncement,
     {"DVR.Msg.PrimaryReboot", "Primär System wird neugestartet..."},
     true,
     kRebootAborted},
}};

std::string Translated(const Text& text) {
    return TL(text.key, text.german);
}

}  // namespace

TPowerActions::TPowerActions(const RecorderSettings& settings, platform::PowerApi& power,
                             platform::BootMenu& bootMenu, AutostartSteps& autostart,
                             JobsSource jobs)
    : settings_(settings),
      power_(power),
      bootMenu_(bootMenu),
      autostart_(autostart),
      jobs_(std::move(jobs)) {}

void TPowerActions::PerformPowerAction(int kind, bool confirmed) {
    if (kind < kPowerHibernate || kind > kPowerRebootPrimary) {
        LogError(Format("Unknown power action %d ignored", kind));
        return;
    }
    if (kind >= kPowerReboot) {
        autostart_.UpdateAutostartEntry(jobs_());
    }
    const PowerActionTexts& action = kActions[kind];
    LogInfo(Translated(action.announcement));
    if (!confirmed && !UserLetsGoAhead(kind)) {
        LogInfo(Translated(action.aborted));
        return;
    }
    Act(kind);
}

bool TPowerActions::UserLetsGoAhead(int kind) {
    const PowerActionTexts& action = kActions[kind];
    const int seconds = kind == kPowerHibernate ? settings_.WaitHibernate : settings_.WaitShutdown;
    const platform::DialogButtons buttons =
        platform::mbOK | (action.hasAbortButton ? platform::mbAbort : platform::mbCancel);
    const platform::ModalResult answer =
        ShowDvrDialog(Translated(action.question), platform::DialogKind::Information, buttons,
                      platform::mbOK, seconds, true);
    if (!action.hasAbortButton) {
        return answer == platform::mrOk;
    }
    if (answer == platform::mrAbort) {
        return false;
    }
    if (kind == kPowerRebootSecondary && answer != platform::mrOk) {
        LogInfo(Format("Fehler: ModalResult<>mrOK !!! (%d)", static_cast<int>(answer)));
    }
    return true;
}

void TPowerActions::Act(int kind) {
    switch (kind) {
        case kPowerHibernate:
            power_.Request(platform::PowerRequest::Hibernate);
            break;
        case kPowerSuspend:
            power_.Request(platform::PowerRequest::Suspend);
            break;
        case kPowerReboot:
            RebootSystem();
            break;
        case kPowerOff:
            power_.Request(platform::PowerRequest::PowerOff);
            break;
        case kPowerRebootSecondary:
            SetBootDefault(settings_.SecondaryOS);
            RebootSystem();
            break;
        case kPowerRebootPrimary:
            SetBootDefault(settings_.PrimaryOS);
            RebootSystem();
            break;
    }
}

bool TPowerActions::RebootSystem() {
    return power_.Request(platform::PowerRequest::Reboot);
}

void TPowerActions::SetBootDefault(const std::string& bootEntry) {
    bootMenu_.SetBootDefault(bootEntry);
}

bool TPowerActions::IsPrimaryOSRunning() {
    if (settings_.PrimaryOS.empty() || settings_.SecondaryOS.empty()) {
        return true;
    }
    return bootMenu_.IsRunning(settings_.PrimaryOS).value_or(true);
}

void TPowerActions::HoldRecordingSleepBlock(bool recording) {
    power_.HoldSleepBlock(recording);
}

}  // namespace recolino
