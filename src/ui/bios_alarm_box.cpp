#include "ui/bios_alarm_box.h"

#include <QCheckBox>
#include <utility>

#include "core/recorder_steps.h"

namespace recolino {

namespace {

bool Selected(const CmosProfileChoice& choice) {
    return choice.selected && choice.selected();
}

}  // namespace

CmosProfileChoice CmosProfileChoiceOf(BiosSteps& bios, std::function<void()> openDialog) {
    return {[&bios] { return !bios.CmosProfiles().SelectedName.empty(); }, std::move(openDialog)};
}

void BiosAlarmBoxClicked(QCheckBox& box, bool checked, const CmosProfileChoice& choice) {
    if (!checked || Selected(choice)) {
        return;
    }
    if (choice.openDialog) {
        choice.openDialog();
    }
    if (!Selected(choice)) {
        box.setChecked(false);
    }
}

}  // namespace recolino
