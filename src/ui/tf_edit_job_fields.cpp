// The job editor's time fields and option rules.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

#include "core/dvr.h"
#include "core/recorder_steps.h"
#include "shell/dvr_dialog.h"
#include "shell/main_settings.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/channel_box.h"
#include "ui/qt_date_time.h"
#include "ui/tf_edit_job.h"

namespace recolino {

namespace {

constexpr qint64 kDoubleClickMs = 500;

void ShowMoment(QDateEdit& date, QTimeEdit& time, TDateTime moment) {
    const QSignalBlocker dateBlocker(&date);
    const QSignalBlocker timeBlocker(&time);
    date.setDate(ToQDate(moment));
    time.setTime(ToQTime(moment));
}

TDateTime MomentOf(const QDateEdit& date, const QTimeEdit& time) {
    return FromQDate(date.date()) + FromQTime(time.time());
}

void ShowNumber(QComboBox& box, int number) {
    const QSignalBlocker blocker(&box);
    box.setEditText(QString::number(number));
}

}  // namespace

TDateTime TF_EditJob::Start() const {
    return MomentOf(*dtpStartDate_, *dtpStartTime_);
}

TDateTime TF_EditJob::Stop() const {
    return MomentOf(*dtpEndDate_, *dtpEndTime_);
}

void TF_EditJob::SetStart(TDateTime start) {
    ShowMoment(*dtpStartDate_, *dtpStartTime_, start);
}

void TF_EditJob::SetStop(TDateTime stop) {
    ShowMoment(*dtpEndDate_, *dtpEndTime_, stop);
}

JobDuration TF_EditJob::Duration() const {
    return {DurationFieldValue(cbDurHours_->currentText().toStdString()),
            DurationFieldValue(cbDurMinutes_->currentText().toStdString())};
}

void TF_EditJob::ShowDuration(const JobDuration& duration) {
    ShowNumber(*cbDurHours_, duration.hours);
    ShowNumber(*cbDurMinutes_, duration.minutes);
}

void TF_EditJob::StopFollowsDuration(bool byUser) {
    if (byUser) {
        followsNow_ = false;
    }
    SetStop(StopFromDuration(Start(), Duration()));
    RefreshBroadcasts();
}

void TF_EditJob::DurationFollowsStop() {
    followsNow_ = false;
    ShowDuration(DurationFromStop(Start(), Stop()));
    RefreshBroadcasts();
}

void TF_EditJob::DurMinutesChanged() {
    if (!IsValidMinutesText(cbDurMinutes_->currentText().toStdString())) {
        ShowNumber(*cbDurMinutes_, 0);
    }
    StopFollowsDuration(true);
}

void TF_EditJob::DurMinutesExit() {
    const JobDuration duration = Duration();
    const JobDuration carried = CarryMinutes(duration);
    if (!(carried == duration)) {
        ShowDuration(carried);
    }
}

void TF_EditJob::StartTimeClicked() {
    if (lastStartTimeClick_ && lastStartTimeClick_->elapsed() < kDoubleClickMs) {
        lastStartTimeClick_.reset();
        followsNow_ = false;
        SetStart(NextWholeMinute(context_.dvr.Now()));
        StopFollowsDuration(false);
        return;
    }
    lastStartTimeClick_.emplace();
    lastStartTimeClick_->start();
}

void TF_EditJob::ChannelChanged() {
    if (followsNow_) {
        SetStart(context_.dvr.Now());
        StopFollowsDuration(false);
        return;
    }
    RefreshBroadcasts();
}

void TF_EditJob::NameEdited() {
    followsNow_ = false;
}

void TF_EditJob::NameClicked() {
    if (followsNow_ && !nameSelected_) {
        nameSelected_ = true;
        // After the click has placed the cursor.
        QTimer::singleShot(0, eJobName_, &QLineEdit::selectAll);
    }
}

void TF_EditJob::ApplyRestartRule() {
    const bool reactivate = chkReactivate_->isChecked();
    chkRestart_->setEnabled(reactivate);
    if (!reactivate) {
        chkRestart_->setChecked(false);
    }
}

void TF_EditJob::ApplySecondaryOsRule() {
    const RecorderSettings& settings = context_.dvr.Settings;
    const bool twoSystems = !settings.PrimaryOS.empty() && !settings.SecondaryOS.empty() &&
                            !EqualsIgnoreCase(settings.PrimaryOS, settings.SecondaryOS);
    const bool restart = chkRestart_->isChecked();
    chkRebootSecondary_->setEnabled(twoSystems && restart);
    chkRebootSecondary_->setChecked(chkRebootSecondary_->isChecked() && restart);
}

void TF_EditJob::ReactivateClicked(bool checked) {
    // Reactivation needs the task planner: its account dialog comes first, and without it
    // set up the box cannot stay ticked.
    if (checked && !context_.mainSettings.UseTaskScheduler && context_.setUpTaskScheduler) {
        context_.setUpTaskScheduler();
    }
    if (checked && !context_.mainSettings.UseTaskScheduler) {
        chkReactivate_->setChecked(false);
    }
    const bool reactivate = chkReactivate_->isChecked();
    chkRestart_->setEnabled(reactivate);
    chkRestart_->setChecked(reactivate);
    if (reactivate) {
        chkShutdownAfterFinish_->setChecked(true);
    }
    ApplySecondaryOsRule();
}

void TF_EditJob::RestartClicked(bool checked) {
    if (!checked && chkReactivate_->isChecked()) {
        const std::string hint = TL("F_EditJob.Msg.ReactivationInfo1",
                                    "Hinweis: Bei einer Reaktivierung des Rechners aus dem") +
                                 "\r\n" +
                                 TL("F_EditJob.Msg.ReactivationInfo2",
                                    "Ruhezustand oder Suspend-Modus könnte der TV-Treiber") +
                                 "\r\n" +
                                 TL("F_EditJob.Msg.ReactivationInfo3",
                                    "nicht richtig initialisiert sein (z.B. TV-Sound Probleme).") +
                                 "\r\n" +
                                 TL("F_EditJob.Msg.ReactivationInfo4",
                                    "Ein Neustart vor Job-Beginn wird DRINGEND empfohlen !");
        if (ShowDvrDialog(hint, platform::DialogKind::Information,
                          platform::mbOK | platform::mbCancel, platform::mbOK, -1,
                          false) == platform::mrCancel) {
            chkRestart_->setChecked(true);
        }
    }
    ApplySecondaryOsRule();
}

void TF_EditJob::BiosClicked(bool checked) {
    BiosAlarmBoxClicked(*chkBios_, checked, context_.cmosProfile);
}

void TF_EditJob::EpgUpdateOnlyClicked(bool checked) {
    EnableChannelAndScript(!checked);
    const QSignalBlocker blocker(cbChannel_);
    if (checked) {
        rememberedChannelIndex_ = cbChannel_->currentIndex();
        cbChannel_->setCurrentIndex(-1);
        lbTelecasts_->clear();
        broadcasts_.clear();
        shownChannel_.clear();
        if (followsNow_) {
            eJobName_->clear();
            SetStart(context_.dvr.Now());
            StopFollowsDuration(false);
        }
        ShowGuidePanel(false);
        return;
    }
    cbChannel_->setCurrentIndex(rememberedChannelIndex_);
    ShowGuidePanel(guide_ != nullptr);
    RefreshBroadcasts();
}

void TF_EditJob::EnableChannelAndScript(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{cbChannel_, lChannel_, lScript_,
                                                           cbCaptureScript_, bScriptEditor_}) {
        widget->setEnabled(enabled);
    }
}

}  // namespace recolino
