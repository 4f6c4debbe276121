#include "ui/tf_rec_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <algorithm>
#include <utility>

#include "recdb/file_facts.h"
#include "recdb/rec_texts.h"
#include "recdb/recording.h"
#include "shell/numbers.h"
#include "shell/translator.h"
#include "ui/file_dialogs.h"
#include "ui/qt_date_time.h"

namespace recolino {

namespace {

constexpr double kNoMoment = 1e-5;  ///< days; a stored time this close to 0 means none

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TF_RecView::TF_RecView(std::function<TDateTime()> now, QWidget* parent)
    : QDialog(parent), RunFileDialog(RunModalFileDialog), now_(std::move(now)) {
    CreateControls();
}

void TF_RecView::SetRecordingFolder(const std::string& folder) {
    fileFolder_ = folder;
}

bool TF_RecView::Execute(TRecording& recording) {
    Prepare(recording);
    const bool confirmed = exec() == QDialog::Accepted;
    recording_ = nullptr;
    return confirmed;
}

void TF_RecView::Prepare(TRecording& recording) {
    recording_ = &recording;
    eTitle_->setText(ToQ(recording.Title()));
    ShowMoment(*dtpStartDate_, *dtpStartTime_, OrNow(recording.RecStart()));
    ShowMoment(*dtpEndDate_, *dtpEndTime_, OrNow(recording.RecEnd()));
    lDuration_->setText(ToQ(RecDurationText(recording.RecStart(), recording.RecEnd())));
    eChannelName_->setText(ToQ(recording.ChannelName()));
    const int status = recording.Status();
    cbStatus_->setCurrentIndex(status >= 0 && status < kRecStatusCount ? status : -1);
    mDescription_->setPlainText(ToQ(recording.Description()));
    lbFiles_->clear();
    for (int i = 0; i < recording.Files().Count(); ++i) {
        lbFiles_->addItem(ToQ(recording.Files().FileNameAt(i)));
    }
    UpdateDisplay();
    LB_FilesClick();
}

TDateTime TF_RecView::OrNow(TDateTime moment) const {
    return FloatEqual(moment, 0, 5) ? now_() : moment;
}

void TF_RecView::ShowMoment(QDateEdit& date, QTimeEdit& time, TDateTime moment) {
    date.setDate(ToQDate(moment));
    time.setTime(ToQTime(moment));
}

TDateTime TF_RecView::MomentOf(const QDateEdit& date, const QTimeEdit& time) {
    return FromQDate(date.date()) + FromQTime(time.time());
}

TF_RecView::ListedFiles TF_RecView::ScanListedFiles() const {
    ListedFiles listed;
    for (int i = 0; i < lbFiles_->count(); ++i) {
        const std::string path = lbFiles_->item(i)->text().toStdString();
        const std::optional<std::int64_t> size = PlainFileSize(path);
        listed.files.AddFile(path, size.value_or(0));
        if (size) {
            listed.newest = std::max(listed.newest, PlainFileTime(path).value_or(0));
            listed.totalBytes += *size;
        }
    }
    return listed;
}

void TF_RecView::UpdateDisplay() {
    ListedFiles listed = ScanListedFiles();
    const TDateTime newest = std::max(recording_->LastChange(), listed.newest);
    ShowMoment(*dtpLastChangeDate_, *dtpLastChangeTime_, newest != 0 ? newest : now_());
    if (listed.totalBytes == 0 && lbFiles_->count() > 0) {
        listed.totalBytes = recording_->SizekB() * 1000;
    }
    lSize_->setText(ToQ(RecSizeTextOfBytes(listed.totalBytes)));
}

void TF_RecView::LB_FilesClick() {
    bDelFileEntry_->setEnabled(lbFiles_->currentRow() >= 0);
    bDelAllFileEntries_->setEnabled(lbFiles_->count() > 0);
}

std::string TF_RecView::ChooseVideoFile() {
    // Made when needed: a file dialog kept by the form holds platform resources all the time.
    QFileDialog dialog(this, {}, ToQ(fileFolder_));
    dialog.setObjectName(QStringLiteral("OD_AddVideoFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Filters separated by ";;", each "Name (*.a *.b)".
    dialog.setNameFilter(ToQ(TL("F_RecView.Txt.VideoFileFilter",
                                "Video Files (*.ts *.mkv *.mp4 *.avi *.mpg *.mpe *.divx "
                                "*.mpeg);;Alle Dateien (*)")));
    return RunFileDialog(dialog);
}

void TF_RecView::B_AddFileClick() {
    const QString path = ToQ(ChooseVideoFile());
    if (!path.isEmpty() && lbFiles_->findItems(path, Qt::MatchExactly).isEmpty()) {
        lbFiles_->addItem(path);
    }
    UpdateDisplay();
    LB_FilesClick();
}

void TF_RecView::B_DelFileEntryClick() {
    delete lbFiles_->takeItem(lbFiles_->currentRow());
    UpdateDisplay();
    LB_FilesClick();
}

void TF_RecView::B_DelAllFileEntriesClick() {
    lbFiles_->clear();
    UpdateDisplay();
    LB_FilesClick();
}

void TF_RecView::B_OKClick() {
    TRecording& recording = *recording_;
    recording.SetChannelName(eChannelName_->text().toStdString());
    recording.SetDescription(mDescription_->toPlainText().toStdString());
    recording.SetLastChange(MomentOf(*dtpLastChangeDate_, *dtpLastChangeTime_));
    recording.SetRecStart(MomentOf(*dtpStartDate_, *dtpStartTime_));
    recording.SetRecEnd(MomentOf(*dtpEndDate_, *dtpEndTime_));
    recording.SetStatus(cbStatus_->currentIndex());
    recording.SetTitle(eTitle_->text().toStdString());

    ListedFiles listed = ScanListedFiles();
    recording.SetFiles(std::move(listed.files));
    if (recording.LastChange() < recording.RecEnd()) {
        recording.SetLastChange(listed.newest != 0 ? listed.newest : now_());
    }
    if (listed.totalBytes > 0) {
        recording.SetSizekB(RoundHalfAway(static_cast<double>(listed.totalBytes) / 1000.0));
    }
    accept();
}

}  // namespace recolino
