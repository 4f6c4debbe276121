// The state display: status bar, state-dependent buttons, tray icon, icon flash, time
// display and the error page.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <string>
#include <vector>

#include "core/dvr.h"
#include "core/dvr_states.h"
#include "shell/dvr_log.h"
#include "shell/main_settings.h"
#include "shell/translator.h"
#include "ui/lino_icons.h"
#include "ui/status_display.h"
#include "ui/tf_main.h"

namespace recolino {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void TF_Main::UpdateStateDisplay(int code) {
    if (const std::optional<StateLook> look = LookOfState(code)) {
        ApplyStateLook(*look);
    } else if (code == DVR_NT_EpgUpdateDone) {
        statusPanel0_->setText(ToQ(TL("F_Main.Msg.UpdatingJobList", "Jobliste wird aktualisiert")));
    }
    if (code == DVR_NT_RecordingDone) {
        AddNewRawRec();
    }
    // A stalled or ended capture is what the user must see first.
    const std::string trouble = dvr_ ? dvr_->RecordingTrouble() : std::string();
    SetAppToolTip(trouble.empty() ? statusText_ : trouble);
    if (code != DVR_ST_Busy) {
        UpdateJobListView();
    }
    UpdateGuideAction();
}

void TF_Main::UpdateGuideAction() {
    miUpdateGuideNow_->setEnabled(dvr_ && dvr_->CanUpdateGuideNow());
}

void TF_Main::ApplyStateLook(const StateLook& look) {
    statusText_ = look.statusText;
    statusPanel0_->setText(ToQ(StatusPanelText(statusText_)));
    bQuickRecord_->setVisible(look.recVisible);
    bQuickRecord_->setEnabled(look.recEnabled);
    bStop_->setVisible(look.stopVisible);
    bStandBy_->setEnabled(look.standbyEnabled);
    pmTrayStandby_->setEnabled(look.standbyEnabled);
    pmTrayStop_->setVisible(look.trayStopVisible);
    if (!look.icon.empty()) {
        SetAppIcon(look.icon);
    }
}

void TF_Main::UpdateTimeDisplay() {
    if (!dvr_) {
        return;
    }
    if (const std::optional<std::string> text =
            TimeDisplayText(dvr_->State(), dvr_->JobList(), dvr_->Now())) {
        statusPanel1_->setText(ToQ(*text));
    }
    UpdateErrorPageCaption();
}

void TF_Main::SetAppIcon(std::string name) {
    const QIcon icon = LinoIcon(name);
    iconName_ = std::move(name);
    if (trayIcon_ != nullptr) {
        trayIcon_->setIcon(icon);
        return;
    }
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void TF_Main::SetAppToolTip(std::string_view text) {
    if (trayIcon_ != nullptr) {
        trayIcon_->setToolTip(ToQ(TrayToolTip(text)));
    }
}

bool TF_Main::TrayActive() const {
    // Without a notification area the window minimises as usual.
    return context_.settings.TrayMode && QSystemTrayIcon::isSystemTrayAvailable();
}

void TF_Main::CreateTrayIcon() {
    if (trayIcon_ != nullptr || !TrayActive()) {
        return;
    }
    trayIcon_ = new QSystemTrayIcon(LinoIcon(iconName_), this);
    trayIcon_->setToolTip(ToQ(TrayToolTip(statusText_)));
    connect(trayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayActivated(reason); });
    trayIcon_->show();
}

void TF_Main::DestroyTrayIcon() {
    delete trayIcon_;
    trayIcon_ = nullptr;
}

void TF_Main::TrayActivated(int reason) {
    // While a dialog waits for an answer, a click only brings that dialog to the front.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        return;
    }
    if (reason == QSystemTrayIcon::Trigger) {
        minimizedToTray_ ? RestoreFromTray() : MinimizeToTray();
    } else if (reason == QSystemTrayIcon::Context) {
        pmTrayIcon_->popup(QCursor::pos());
    }
}

void TF_Main::MinimizeToTray() {
    minimizedToTray_ = true;
    showMinimized();
    if (trayIcon_ != nullptr) {
        hide();  // only the tray icon remains
    }
}

void TF_Main::RestoreFromTray() {
    minimizedToTray_ = false;
    showNormal();
    raise();
    activateWindow();
}

void TF_Main::JobsChangedFromOutside() {
    UpdateJobListView();
    SetAppIcon(std::string(kIconJobAccepted));
    timerResetIcon_->start();
}

void TF_Main::Timer_ResetIconTimer() {
    timerResetIcon_->stop();
    if (dvr_) {
        UpdateStateDisplay(dvr_->State());
    }
}

void TF_Main::ReloadErrorLog() {
    std::vector<std::string> errors;
    context_.log.CopyErrorsTo(errors);
    lbErrorLog_->clear();
    for (const std::string& error : errors) {
        lbErrorLog_->addItem(ToQ(error));
    }
    UpdateErrorLogOptions();
    UpdateErrorPageCaption();
}

void TF_Main::UpdateErrorPageCaption() {
    const int count = lbErrorLog_->count();
    if (count != lastErrorCount_) {
        pcMain_->setTabText(pcMain_->indexOf(tsErrorLog_), ToQ(ErrorPageCaption(count)));
        lastErrorCount_ = count;
    }
}

}  // namespace recolino
