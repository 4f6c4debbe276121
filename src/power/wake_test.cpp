#include "power/wake_test.h"

#include <cmath>
#include <utility>

#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/log.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// The lead rounded up to a whole minute: the reactivation timer drops seconds.
TDateTime WakeMomentFrom(TDateTime now) {
    const TDateTime earliest = now + kWakeTestLeadSeconds * kOneSecond;
    return std::ceil(earliest / kOneMinute - 1e-6) * kOneMinute;
}

std::string ActionText(WakeTestAction action) {
    return action == WakeTestAction::Suspend
               ? TL("F_CSGUI.Txt.WakeTestSuspend", "in den Suspend-Modus versetzt")
               : TL("F_CSGUI.Txt.WakeTestPowerOff", "heruntergefahren");
}

}  // namespace

TWakeTest::TWakeTest(WakeTestServices services) : services_(std::move(services)) {}

std::string TWakeTest::Missing(WakeMechanism mechanism) {
    if (!services_.cmos.IsIoDriverInstalled()) {
        return mechanism == WakeMechanism::BiosAlarm
                   ? TL("F_CSGUI.Txt.WakeTestNoCmos",
                        "Kein CMOS-Zugriff: der Helfer ist nicht installiert.")
                   : TL("F_CSGUI.Txt.WakeTestNoHelper",
                        "Der Helfer für den RTC-Alarm ist nicht installiert.");
    }
    if (mechanism == WakeMechanism::BiosAlarm && services_.biosAlarm.ProfileName().empty())
        return TL("F_CSGUI.Txt.WakeTestNoProfile", "Kein CMOS-Profil gewählt.");
    return "";
}

bool TWakeTest::Run(WakeMechanism mechanism, WakeTestAction action) {
    const std::string missing = Missing(mechanism);
    if (!missing.empty()) {
        DvrError(missing, -1);
        return false;
    }
    const TDateTime wakeAt = WakeMomentFrom(services_.clock.Now());
    const std::string question =
        FormatText(TL("F_CSGUI.Msg.WakeTest",
                      "Weckprobe mit %s: das System wird jetzt %s und soll um %s geweckt werden."),
                   {MechanismText(mechanism, services_.biosAlarm.ProfileName()), ActionText(action),
                    FormatDateTime("c", wakeAt)});
    if (DvrConfirm(question, -1) != platform::mrOk)
        return false;
    if (!SetWakeUp(mechanism, wakeAt))
        return false;
    const std::string detail =
        mechanism == WakeMechanism::BiosAlarm ? services_.biosAlarm.ProfileName() : "";
    services_.record.Set({mechanism, detail, ToUnixSeconds(wakeAt), 0, std::string()});
    return services_.power.Request(action == WakeTestAction::Suspend
                                       ? platform::PowerRequest::Suspend
                                       : platform::PowerRequest::PowerOff);
}

bool TWakeTest::SetWakeUp(WakeMechanism mechanism, TDateTime wakeAt) {
    if (mechanism == WakeMechanism::RtcAlarm) {
        return services_.tasks.Create({services_.taskName, wakeAt, " -reactivation",
                                       TL("F_CSGUI.Txt.WakeTestJob", "Weckprobe")});
    }
    services_.biosAlarm.SetBiosAlarm(wakeAt);
    // The alarm holds no month: compare what it reads back within this month.
    if (WholeSecondsOf(services_.biosAlarm.ReadBiosAlarm()) != WholeSecondsOf(wakeAt)) {
        LogError(
            TL("LogError.WakeTestBiosAlarm", "Weckprobe: der BIOS-Alarm ließ sich nicht setzen."));
        return false;
    }
    return true;
}

void TWakeTest::Report(const WakeResult& result) {
    if (result.planned.mechanism == WakeMechanism::RtcAlarm)
        services_.tasks.Delete(services_.taskName);
    const std::string text =
        FormatText(TL("F_CSGUI.Msg.WakeTestResult", "Weckprobe (%s): %s, hochgefahren %s."),
                   {MechanismText(result.planned.mechanism, result.planned.detail),
                    OutcomeText(result), FormatDateTime("c", FromUnixSeconds(result.cameUp))});
    if (result.Woke())
        DvrNotice(text, -1);
    else
        DvrWarning(text, -1);
}

}  // namespace recolino
