// The main window's job commands: new, edit, delete, delete by type, quick recording,
// stand-by, and the command states of the three pages.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

#include "core/dvr.h"
#include "core/dvr_job.h"
#include "core/dvr_job_list.h"
#include "core/dvr_states.h"
#include "core/recorder_steps.h"
#include "shell/dvr_dialog.h"
#include "shell/dvr_log.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/channel_box.h"
#include "ui/guide_broadcasts.h"
#include "ui/job_list_view.h"
#include "ui/job_rows.h"
#include "ui/tf_edit_job.h"
#include "ui/tf_main.h"

namespace recolino {

void TF_Main::ConnectGuide() {
    // The guide can come and go with the settings; the editor shows its panel only with one.
    EditJob().SetBroadcastSource(guideBroadcasts_->Available() ? guideBroadcasts_.get() : nullptr);
}

void TF_Main::B_NewJobClick() {
    NewJob();
}

void TF_Main::NewJob() {
    auto job = std::make_unique<TDvrJob>();
    int index = -1;
    ConnectGuide();
    const bool accepted = EditJob().Execute(*job, false);
    if (accepted) {
        TDvrJobList& jobs = dvr_->JobList();
        index = jobs.Add(job.get());  // -1: it collides, is logged and dropped; saved otherwise
        if (index >= 0) {
            job.release();  // the list owns it now
        }
    }
    pcMain_->setCurrentWidget(tsMain_);
    GetChannels();
    UpdateJobListView();
    lvJobList_->clearSelection();
    SelectJobRow(index);
    lvJobList_->setFocus();
    UpdateJobOptions();
    if (!accepted) {
        OpenCollidingJob();
    }
}

void TF_Main::OpenCollidingJob() {
    const TDvrJob* other = EditJob().JobToOpen();
    const int row = other != nullptr ? dvr_->JobList().IndexOf(other) : -1;
    if (row < 0) {
        return;  // gone meanwhile
    }
    SelectJobRow(row);
    B_EditJobClick();
}

void TF_Main::B_EditJobClick() {
    const int row = lvJobList_->SelectedRow();
    if (row < 0) {
        return;
    }
    TDvrJobList& jobs = dvr_->JobList();
    if (row >= jobs.Count()) {
        NewJob();
        return;
    }
    TDvrJob& job = jobs.Job(row);
    ConnectGuide();
    const bool accepted = EditJob().Execute(job, true);
    if (accepted) {
        jobs.ResolveCollisions(job);  // guide updates in the way move; the editor checked the rest
        jobs.SaveJobs();
        UpdateJobListView();
        SelectJobRow(jobs.IndexOf(&job));  // the list has re-sorted after the new start
    }
    GetChannels();
    if (!accepted) {
        OpenCollidingJob();
    }
}

void TF_Main::B_DelJobClick() {
    const int row = lvJobList_->SelectedRow();
    // The context menu offers the entry on every row; the running job stays all the same.
    if (!CanDeleteRow(row)) {
        return;
    }
    dvr_->JobList().Delete(row);
    UpdateJobListView();
    UpdateJobOptions();
}

void TF_Main::B_DelTypeClick() {
    const int row = lvJobList_->SelectedRow();
    if (row >= 0 && row < dvr_->JobList().Count()) {
        DeleteJobsOfType(row);
    }
}

void TF_Main::DeleteJobsOfType(int selectedRow) {
    TDvrJobList& jobs = dvr_->JobList();
    const JobType type = TypeOf(jobs.Job(selectedRow));
    const std::string question =
        FormatText(TL("F_Main.Msg.DelAllJobsOfThisType", "Alle Jobs vom Typ \"%s\" löschen ?"),
                   {TypeText(type, TranslatedKindTexts())});
    if (ShowDvrDialog(question, platform::DialogKind::Confirmation,
                      platform::mbYes | platform::mbNo, platform::mbYes, -1,
                      false) != platform::mrYes) {
        return;
    }
    // While a job runs it is the first one, and it stays.
    const int first = dvr_->State() == DVR_ST_Idle ? 0 : 1;
    jobs.BeginUpdate();  // one save for all
    for (int i = jobs.Count() - 1; i >= first; --i) {
        if (!HasType(jobs.Job(i), type)) {
            continue;
        }
        // Clearing a kind takes filter jobs along without barring them from auto-recording.
        const std::size_t barred = dvr_->DeletedFilterJobs.size();
        jobs.Delete(i);
        if (!type.byFilter) {
            dvr_->DeletedFilterJobs.resize(barred);
        }
    }
    jobs.EndUpdate();
    UpdateJobListView();
    UpdateJobOptions();
}

void TF_Main::B_QuickRecordClick() {
    const bool tuner = dvr_->Settings.UseTunerSoftware && cbChannel_->currentIndex() >= 0;
    const int channel = tuner ? SelectedChannel(*cbChannel_) : 0;
    const TDateTime start = dvr_->Now();
    const double minutes = StrToFloatDef(cbDurMinutes_->currentText().toStdString(), 0.0);
    // "q": the next tick starts it without the count-down.
    dvr_->JobList().AddJob(channel, "q", TL("F_Main.Txt.QuickRecording", "Schnellaufnahme"),
                           start + minutes * kOneMinute, start);
    UpdateJobListView();
}

void TF_Main::B_StopClick() {
    dvr_->MarkJobDone();
}

void TF_Main::B_StandByClick() {
    chkDontShutdown_->setChecked(false);
    dvr_->IgnoreShutdownFlag = false;
    const TDvrJobList& jobs = dvr_->JobList();
    // The BIOS alarm wakes only from power-off.
    const bool biosWake = jobs.Count() > 0 && jobs.Job(0).HasFlag('c');
    context_.power.PerformPowerAction(biosWake ? kPowerOff : dvr_->Settings.SleepType, false);
}

void TF_Main::ChkB_DontShutdownClick() {
    dvr_->IgnoreShutdownFlag = chkDontShutdown_->isChecked();
}

void TF_Main::B_DelErrorClick() {
    const int row = lbErrorLog_->currentRow();
    if (row >= 0) {  // -1 would clear every entry
        context_.log.DeleteError(row);
    }
    UpdateErrorLogOptions();
}

void TF_Main::B_ClearErrorLogClick() {
    context_.log.DeleteError(-1);
}

void TF_Main::UpdateJobOptions() {
    const int row = lvJobList_->SelectedRow();
    const bool selected = row >= 0;
    bEditJob_->setEnabled(selected);
    bDelType_->setEnabled(selected);
    for (QAction* entry : {pmiEditJob_, pmiDelJob_, pmiDelType_}) {
        entry->setVisible(selected);
    }
    bDelJob_->setEnabled(CanDeleteRow(row));
    pmiDelJob_->setEnabled(CanDeleteRow(row));
}

void TF_Main::UpdateErrorLogOptions() {
    const int row = lbErrorLog_->currentRow();
    const bool selected =
        row >= 0 && row < lbErrorLog_->count() && lbErrorLog_->item(row)->isSelected();
    bDelError_->setEnabled(selected);
    pmiDelError_->setEnabled(selected);
    const bool any = lbErrorLog_->count() > 0;
    bClearErrorLog_->setEnabled(any);
    pmiClearErrorLog_->setEnabled(any);
}

void TF_Main::UpdateRecDbOptions() {
    const bool selected = !lvRecs_->selectedItems().isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{bEditRec_, bDelRec_}) {
        control->setEnabled(selected);
    }
    pmiEditRec_->setEnabled(selected);
    pmiDelRec_->setEnabled(selected);
    const bool any = lvRecs_->topLevelItemCount() > 0;
    bDelAllRecs_->setEnabled(any);
    pmiDelAllRecs_->setEnabled(any);
}

bool TF_Main::CanDeleteRow(int row) const {
    // Also asked while the window closes, after the recorder is gone.
    return dvr_ && row >= 0 && row < dvr_->JobList().Count() &&
           (dvr_->State() == DVR_ST_Idle || row != 0);
}

void TF_Main::SelectJobRow(int row) {
    if (row >= 0 && row < dvr_->JobList().Count()) {
        lvJobList_->SelectRow(row);
    }
}

void TF_Main::RenameJob(int row, const QString& name) {
    if (row >= 0 && row < dvr_->JobList().Count()) {
        dvr_->JobList().Job(row).JobName = JobNameFromInput(name.toStdString());
        dvr_->JobList().SaveJobs();
    }
}

}  // namespace recolino
