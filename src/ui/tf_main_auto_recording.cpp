// The main window's way into the auto-recording dialog.
#include <QAction>

#include "core/dvr.h"
#include "core/dvr_states.h"
#include "epg/epg.h"
#include "platform/message_dialogs.h"
#include "shell/dvr_dialog.h"
#include "shell/translator.h"
#include "ui/tf_auto_recording.h"
#include "ui/tf_main.h"

namespace recolino {

namespace {

TEPG* GuideOf(TDVR& dvr) {
    return dynamic_cast<TEPG*>(dvr.Epg());
}

}  // namespace

void TF_Main::MI_AutorecordingClick() {
    if (GuideOf(Dvr()) == nullptr) {
        const auto answer = ShowDvrDialog(
            TL("F_Main.Msg.EpgNeeded", "EPG (TV-Programm) wird benötigt - Jetzt einrichten ?"),
            platform::DialogKind::Warning, platform::mbYes | platform::mbNo, platform::mbYes, -1,
            false);
        if (answer != platform::mrYes)
            return;
        if (auto* settings = findChild<QAction*>(QStringLiteral("MI_Settings")))
            settings->trigger();
    }
    TEPG* guide = GuideOf(Dvr());
    if (guide == nullptr)
        return;
    TF_AutoRecording dialog(Dvr(), *guide, this);
    dialog.Execute();
    if (dialog.JobListNeedsUpdate() && Dvr().State() == DVR_ST_Idle) {
        Dvr().CheckFilters();
        UpdateJobListView();
    }
}

}  // namespace recolino
