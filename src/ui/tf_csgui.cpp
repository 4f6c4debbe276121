#include "ui/tf_csgui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "core/recorder_steps.h"
#include "power/bios_alarm.h"
#include "power/cmos_access.h"
#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/helper_install_hint.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/form_translation.h"

namespace recolino {

namespace {

constexpr int kQuestionSeconds = 20;
constexpr const char* kUnknownAlarmTime = "?? ??:??:??";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

void ShowState(QLabel& label, const std::string& text, const char* colour) {
    label.setText(Q(text));
    label.setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
}

/// Installing and removing need administrator rights; without a way to ask for them on the
/// desktop the user is told what to run in a terminal instead.
bool CanAskForRights(TCmosAccess& cmos, const std::string& terminalHint) {
    if (cmos.CanRequestAdministratorRights()) {
        return true;
    }
    DvrError(FormatText(TL("F_CsGui.Error.NoPkexec",
                           "Administratorrechte können hier nicht erfragt werden (pkexec fehlt)."
                           "*|*%s"),
                        {terminalHint}),
             -1);
    return false;
}

}  // namespace

TF_CSGUI::TF_CSGUI(CsGuiContext context, QWidget* parent) : QDialog(parent), context_(context) {
    CreateControls();
}

TF_CSGUI::~TF_CSGUI() {
    CloseCmos();
}

void TF_CSGUI::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        OpenCmos();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TF_CSGUI::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        CloseCmos();
    }
    QDialog::hideEvent(event);
}

void TF_CSGUI::OpenCmos() {
    if (!cmosOpen_) {
        cmosOpen_ = context_.cmos.OpenCmosAccess();
    }
}

void TF_CSGUI::CloseCmos() {
    if (cmosOpen_) {
        context_.cmos.CloseCmosAccess();
        cmosOpen_ = false;
    }
}

void TF_CSGUI::FormShow() {
    biosName_->setText(Q(context_.bios.GetBiosName()));
    biosDate_->setText(Q(context_.bios.GetBiosDate()));
    ShowCmosAvailability();
    ShowAlarmSwitch();
    RefillProfileBox();
    alarmTime_->setText(QLatin1String(kUnknownAlarmTime));
    CheckAlarmReadable();
    ShowProfileState();
    CB_CmosProfilesChange();
    ShowWakeLog();
}

void TF_CSGUI::ShowCmosAvailability() {
    const bool helperInstalled = context_.cmos.IsIoDriverInstalled();
    std::string why;
    if (!helperInstalled) {
        why = TL("F_CsGui.Txt.HelperMissing",
                 "Das CMOS kann nicht gelesen werden: das Hilfsprogramm recolino-helper ist "
                 "nicht installiert.") +
              "\n" + HelperInstallHint(context_.origin);
    } else if (!cmosOpen_) {
        why = TL("F_CsGui.Txt.PortsUnavailable",
                 "Das CMOS kann nicht gelesen werden: dieser Rechner lässt keinen Zugriff auf die "
                 "CMOS-Ports zu (kein /dev/port, zum Beispiel in einem Container).");
    }
    cmosUnavailable_->setText(Q(why));
    cmosUnavailable_->setVisible(!cmosOpen_);
    // An installed program's helper comes and goes with its package.
    const bool fromBuild = !context_.origin.installed;
    bInstallIoDriver_->setVisible(fromBuild && !helperInstalled);
    bUninstallIoDriver_->setVisible(fromBuild && helperInstalled);
    cmosGroup_->setEnabled(cmosOpen_);
    analysisGroup_->setEnabled(cmosOpen_);
}

void TF_CSGUI::ShowAlarmSwitch() {
    const TCmosProfiles& profiles = context_.bios.CmosProfiles();
    const TCmosProfile& p = profiles.Selected;
    std::optional<std::uint8_t> enableByte;
    if (!profiles.SelectedName.empty() && p.HasEnable()) {
        enableByte = context_.cmos.TryReadCmos(p.EnableAddress);
    }
    if (!enableByte) {
        rtcEnabled_->setText(QStringLiteral("???"));
    } else if ((*enableByte & p.EnableFlags) == p.EnableFlags) {
        rtcEnabled_->setText(Q(TL("F_CsGui.Txt.Yes", "Ja")));
    } else {
        rtcEnabled_->setText(Q(TL("F_CsGui.Txt.No", "Nein")));
    }
}

/// An alarm that reads as no valid moment hints at a profile of another BIOS.
void TF_CSGUI::CheckAlarmReadable() {
    if (ProfileItem() == 0 || !cmosOpen_) {
        return;
    }
    TBiosAlarm alarm(context_.cmos, context_.bios.CmosProfiles(), context_.clock);
    const TDateTime moment = alarm.ReadBiosAlarm();
    if (moment > -1) {
        alarmTime_->setText(Q(FormatDateTime("c", moment)));
        return;
    }
    const platform::ModalResult answer =
        ShowDvrDialog(TL("DVR.Error.CmosProfPossiblyInvalid",
                         "Aktuelles CMOS-Profil scheint ungültig zu sein - weiter benutzen ?"),
                      platform::DialogKind::Warning, platform::mbYes | platform::mbNo,
                      platform::mbNo, kQuestionSeconds, true);
    if (answer == platform::mrNo) {
        context_.bios.SelectCmosProfile("");
        cbProfiles_->setCurrentIndex(0);
        UpdateProfileEdits();
    }
}

void TF_CSGUI::ShowProfileState() {
    if (ProfileItem() == 0) {
        ShowState(*profileState_,
                  TL("F_CSGUI.Txt.NoMatchingProfilefound", "Kein passendes Profil gefunden !"),
                  "red");
        alarmTime_->setText(QLatin1String(kUnknownAlarmTime));
    } else {
        ShowState(*profileState_,
                  TL("F_CSGUI.Txt.MatchingProfilefound", "passendes Profil gefunden"), "green");
    }
}

void TF_CSGUI::B_OKClick() {
    if (bApply_->isEnabled()) {
        const platform::ModalResult answer =
            ShowDvrDialog(TL("F_CSGUI.Msg.DisCardProfileChanges", "Profiländerungen verwerfen ?"),
                          platform::DialogKind::Confirmation, platform::mbYes | platform::mbNo,
                          platform::mbYes, -1, false);
        if (answer == platform::mrYes) {
            accept();
        }
        return;
    }
    B_ApplyClick();
    accept();
}

void TF_CSGUI::B_InstallIoDriverClick() {
    if (!CanAskForRights(context_.cmos, HelperInstallHint(context_.origin))) {
        return;
    }
    if (!context_.cmos.InstallIoDriver()) {
        DvrError(TL("F_CsGUI.Error.IoDriverInstFailed",
                    "Installation des Hilfsprogramms fehlgeschlagen"),
                 -1);
        return;
    }
    // The helper works at once: no restart is needed as for a kernel driver.
    OpenCmos();
    FormShow();
}

void TF_CSGUI::B_UnistallWinIoClick() {
    if (!CanAskForRights(context_.cmos, TL("F_CsGui.Txt.RemoveHelper",
                                           "Im Quellordner in einem Terminal ausführen: "
                                           "sudo ./run.sh --remove-helper"))) {
        return;
    }
    CloseCmos();
    context_.cmos.RemoveIoDriver();
    OpenCmos();  // fails once the helper is gone; then the dialog says so
    FormShow();
}

void ShowCmosSetup(const CsGuiContext& context, QWidget& parent) {
    TF_CSGUI dialog(context, &parent);
    TranslateForm(dialog);
    dialog.exec();
}

}  // namespace recolino
