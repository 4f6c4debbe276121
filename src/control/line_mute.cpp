#include "control/line_mute.h"

#include "shell/dvr_dialog.h"

namespace recolino {

namespace {

constexpr int kFailureMessageSeconds = 15;

}  // namespace

void LineMute::MuteLine() {
    if (mixer_.SetLineMuteValue(true)) {
        lineMuted_ = true;
        return;
    }
    ShowDvrDialog("SetLineMuteValue failure, multimedia system error #",
                  platform::DialogKind::Information, platform::mbOK | platform::mbCancel,
                  platform::mbOK, kFailureMessageSeconds, true);
}

void LineMute::UnmuteLine() {
    mixer_.SetLineMuteValue(false);
    lineMuted_ = false;
}

}  // namespace recolino
