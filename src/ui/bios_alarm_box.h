#pragma once

#include <functional>

class QCheckBox;

namespace recolino {

class BiosSteps;

/// Whether the BIOS wake-up alarm has a CMOS profile to work with, and how the user chooses one.
struct CmosProfileChoice {
    std::function<bool()> selected = {};
    /// Opens the CMOS dialog, where the user may select a profile.
    std::function<void()> openDialog = {};
};

/// The choice on the recorder's CMOS profiles; openDialog opens the CMOS dialog.
CmosProfileChoice CmosProfileChoiceOf(BiosSteps& bios, std::function<void()> openDialog);

/// The user clicked a BIOS-alarm box: a tick while no CMOS profile is selected opens the CMOS
/// dialog and is taken back when still none is selected afterwards.
void BiosAlarmBoxClicked(QCheckBox& box, bool checked, const CmosProfileChoice& choice);

}  // namespace recolino
