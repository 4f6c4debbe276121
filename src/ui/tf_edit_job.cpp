#include "ui/tf_edit_job.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <algorithm>
#include <array>
#include <utility>

#include "control/script_files.h"
#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/guide_update_job.h"
#include "core/recorder_steps.h"
#include "platform/message_dialogs.h"
#include "shell/main_settings.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/channel_box.h"
#include "ui/edit_job_checks.h"

namespace recolino {

namespace {

constexpr const char* kDefaultScript = "Default Script";
constexpr TDateTime kNewJobLength = 10 * kOneMinute;

}  // namespace

TF_EditJob::TF_EditJob(EditJobContext context, QWidget* parent)
    : QDialog(parent), context_(context) {
    CreateControls();
}

bool TF_EditJob::Execute(TDvrJob& job, bool existing) {
    Prepare(job, existing);
    exec();
    Finish();
    return result() == QDialog::Accepted;
}

void TF_EditJob::Prepare(TDvrJob& job, bool existing) {
    jobToOpen_ = nullptr;
    ResetEditState(existing);
    WatchJob(job);
    ShowGuidePanel(guide_ != nullptr);
    ShowJob(job, existing);
    ApplyRestartRule();
    FillScripts(job.CaptureScript);
    ApplySecondaryOsRule();
    chkEpgUpdateOnly_->setEnabled(guide_ != nullptr);
    EnableChannelAndScript(!chkEpgUpdateOnly_->isChecked());
    RefreshBroadcasts();
    ShowDuration(DurationFromStop(Start(), Stop()));
}

void TF_EditJob::Finish() {
    if (job_ != nullptr) {
        job_->OnInvalidate = nullptr;
    }
    job_ = nullptr;
    watch_.reset();
}

void TF_EditJob::CancelEdit() {
    job_ = nullptr;
    watch_.reset();
    done(platform::mrAbort);
}

void TF_EditJob::B_OKClick() {
    const Broadcast* broadcast = guide_ != nullptr ? SelectedBroadcast() : nullptr;
    const JobCheckResult check = CheckJob(
        {Start(), Stop(), context_.dvr.Now(), SelectedChannel(*cbChannel_), context_.dvr.JobList(),
         job_, broadcast != nullptr ? std::optional(broadcast->Stop) : std::nullopt,
         context_.dvr.Settings.StopLater, chkEpgUpdateOnly_->isChecked()});
    // The questions run an event loop: the recorder may have taken the job away meanwhile.
    if (job_ == nullptr) {
        return;
    }
    if (check.jobToOpen != nullptr) {
        jobToOpen_ = check.jobToOpen;
        reject();
        return;
    }
    if (!check.accepted) {
        return;
    }
    if (check.correctedStop) {
        SetStop(*check.correctedStop);
    }
    WriteJob(*job_);
    accept();
}

void TF_EditJob::B_ChannelDefinitionClick() {
    if (DefineChannels && DefineChannels()) {
        RefillChannelBox(*cbChannel_, context_.dvr.Channels,
                         context_.mainSettings.ChanListNamesOnly);
    }
}

void TF_EditJob::B_ScriptEditorClick() {
    const bool isDefault = cbCaptureScript_->currentIndex() <= 0;
    const std::string& defaultScript = context_.dvr.Settings.DefaultCaptureScript;
    std::string name = isDefault ? defaultScript : cbCaptureScript_->currentText().toStdString();
    if (EditScript && EditScript(name)) {
        FillScripts(isDefault && EqualsIgnoreCase(name, defaultScript) ? std::string() : name);
    }
}

bool TF_EditJob::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // At ordinary double-click speed the second press comes as a double-click event.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        watched == startTimeText_) {
        StartTimeClicked();
    } else if (type == QEvent::MouseButtonPress && watched == eJobName_) {
        NameClicked();
    } else if (type == QEvent::FocusOut &&
               (watched == cbDurMinutes_ || watched == cbDurMinutes_->lineEdit())) {
        DurMinutesExit();
    } else if (type == QEvent::MouseButtonDblClick &&
               (watched == static_cast<QObject*>(gbEpg_) || watched == mDescription_->viewport())) {
        ShowDescriptionWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void TF_EditJob::ResetEditState(bool existing) {
    setResult(0);  // the dialog is reused
    existing_ = existing;
    nameSelected_ = false;
    rememberedChannelIndex_ = -1;
    lastStartTimeClick_.reset();
    broadcasts_.clear();
    shownChannel_.clear();
    shownDay_ = -1;
}

void TF_EditJob::ShowJob(const TDvrJob& job, bool existing) {
    const QSignalBlocker earlier(cbStartEarlier_);
    const QSignalBlocker later(cbStopLater_);
    const QSignalBlocker channel(cbChannel_);
    cbStartEarlier_->setEditText(QString::number(context_.dvr.Settings.StartEarlier));
    cbStopLater_->setEditText(QString::number(context_.dvr.Settings.StopLater));
    FillChannelBox(*cbChannel_, context_.dvr.Channels, context_.mainSettings.ChanListNamesOnly);
    if (existing) {
        ShowExistingJob(job);
    } else {
        ShowNewJob();
    }
}

void TF_EditJob::ShowExistingJob(const TDvrJob& job) {
    setWindowTitle(QString::fromStdString(TL("F_EditJob.Txt.EditJob", "Aufnahme-Job bearbeiten")));
    SetStart(job.StartTime());
    SetStop(job.StopTime);
    if (!SelectChannel(*cbChannel_, job.Channel)) {
        cbChannel_->setCurrentIndex(-1);
    }
    for (const FlagBox& flag : FlagBoxes()) {
        flag.box->setChecked(job.HasFlag(flag.letter));
    }
    cbType_->setCurrentIndex(std::clamp(job.Kind(), kKindOnce, kKindDaily) - 1);
    eJobName_->setText(QString::fromStdString(job.JobName));
    followsNow_ = false;
}

void TF_EditJob::ShowNewJob() {
    setWindowTitle(QString::fromStdString(TL("F_EditJob.Txt.NewJob", "Neuer Aufnahme-Job")));
    const TDateTime now = context_.dvr.Now();
    SetStart(now);
    SetStop(now + kNewJobLength);
    // The option boxes follow the default flags; a new job is never a guide update.
    const std::string& defaults = context_.dvr.JobList().DefaultFlags;
    for (const FlagBox& flag : FlagBoxes()) {
        flag.box->setChecked(flag.letter != 'u' && defaults.find(flag.letter) != std::string::npos);
    }
    cbType_->setCurrentIndex(0);
    cbChannel_->setCurrentIndex(cbChannel_->count() > 0 ? 0 : -1);
    eJobName_->clear();
    followsNow_ = guide_ != nullptr;
}

void TF_EditJob::FillScripts(const std::string& jobScript) {
    std::vector<std::string> scripts;
    ListScripts(context_.dvr.Settings, scripts);
    cbCaptureScript_->clear();
    cbCaptureScript_->addItem(QString::fromLatin1(kDefaultScript));
    int selected = 0;
    for (const std::string& script : scripts) {
        cbCaptureScript_->addItem(QString::fromStdString(script));
        if (!jobScript.empty() && EqualsIgnoreCase(script, jobScript)) {
            selected = cbCaptureScript_->count() - 1;
        }
    }
    cbCaptureScript_->setCurrentIndex(selected);
}

void TF_EditJob::WatchJob(TDvrJob& job) {
    job_ = &job;
    watch_ = std::make_shared<bool>(true);
    // The callback may outlive this edit on a job that was moved: it then does nothing.
    job.OnInvalidate = [this, watch = std::weak_ptr<bool>(watch_)] {
        if (!watch.expired()) {
            CancelEdit();
        }
    };
}

void TF_EditJob::WriteJob(TDvrJob& job) const {
    const int channel = SelectedChannel(*cbChannel_);
    if (channel >= 0 || !existing_) {
        job.Channel = channel;
    }
    job.SetFlags(FlagsText());
    job.StopTime = Stop();
    job.SetStartTime(Start());
    job.CaptureScript = cbCaptureScript_->currentIndex() > 0
                            ? cbCaptureScript_->currentText().toStdString()
                            : std::string();
    job.JobName = chkEpgUpdateOnly_->isChecked()
                      ? std::string(kGuideUpdateJobName)
                      : JobNameFromInput(eJobName_->text().toStdString());
    RecorderSettings& settings = context_.dvr.Settings;
    settings.StartEarlier = Margin(*cbStartEarlier_, settings.StartEarlier);
    settings.StopLater = Margin(*cbStopLater_, settings.StopLater);
}

std::array<TF_EditJob::FlagBox, 6> TF_EditJob::FlagBoxes() const {
    return {{{'r', chkReactivate_},
             {'b', chkRestart_},
             {'a', chkRebootSecondary_},
             {'c', chkBios_},
             {'u', chkEpgUpdateOnly_},
             {'s', chkShutdownAfterFinish_}}};
}

std::string TF_EditJob::FlagsText() const {
    std::string flags;
    for (const FlagBox& flag : FlagBoxes()) {
        if (flag.box->isChecked()) {
            flags += flag.letter;
        }
    }
    return flags + IntToStr(cbType_->currentIndex() + 1);
}

}  // namespace recolino
