// The CMOS profile dialog's automatic analysis: a dump saved before the alarm was set in the
// BIOS setup, compared with the CMOS now, gives a new profile.
#include <QComboBox>
#include <QTimeEdit>

#include "core/recorder_steps.h"
#include "platform/clock.h"
#include "power/cmos_analysis.h"
#include "shell/dvr_dialog.h"
#include "shell/translator.h"
#include "ui/tf_csgui.h"
#include "ui/user_prompts.h"

namespace recolino {

void TF_CSGUI::B_AnalyzeCmosClick() {
    const std::optional<std::string> path = AskForFile(CompareWithRequest());
    if (!path) {
        return;
    }
    const std::optional<CmosBytes> saved = ReadDumpOrComplain(*path);
    if (!saved) {
        return;
    }
    const std::optional<CmosBytes> live = LiveBytesOrComplain();
    if (!live) {
        return;
    }
    const QTime time = dtpAutoTime_->time();
    const CmosAlarmTarget wanted{cbAutoDay_->currentIndex() + 1, time.hour(), time.minute(),
                                 time.second()};
    const CmosAnalysis result = AnalyzeCmosAlarm(*saved, *live, wanted);
    ShowResults(result.lines);
    if (!result.found) {
        return;
    }
    const std::string name = AnalysisProfileName(context_.bios.GetBiosName(), context_.clock.Now());
    StoreSelectedProfile(context_.bios, name, result.profile);
    RefillProfileBox();
    ShowProfileState();
    CB_CmosProfilesChange();
}

void TF_CSGUI::B_HowToClick() {
    DvrNotice(TL("F_CSGUI.Msg.HowTo",
                 "1. CMOS speichern.*|*2. neustarten, RTC WakeUp und eine Weckzeit im BIOS "
                 "einstellen*|*3. zurück im Programm, eingestellte Weckzeit bei \"Suche nach\" "
                 "angeben*|*4. auf \"Analyse starten\" (Auto-Erstellung) klicken, gespeicherte "
                 "Datei wählen*|*"),
              -1);
}

}  // namespace recolino
