#include "ui/tf_auto_recording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/dvr.h"
#include "epg/epg.h"
#include "shell/class_name.h"
#include "shell/translator.h"
#include "ui/form_translation.h"

namespace recolino {

TF_AutoRecording::TF_AutoRecording(TDVR& dvr, TEPG& guide, QWidget* parent)
    : QDialog(parent), dvr_(dvr), guide_(guide) {
    CreateControls();
    TranslateForm(*this);
}

TF_AutoRecording::~TF_AutoRecording() = default;

int TF_AutoRecording::Execute() {
    FormShow();
    return exec();
}

void TF_AutoRecording::FormShow() {
    const std::string guideClass = ClassName(typeid(guide_));
    setWindowTitle(
        QString::fromStdString(TL("F_AutoRecording.Txt.AutoRecording", "Autoaufzeichnung") + " - " +
                               guideClass.substr(guideClass.empty() ? 0 : 1)));
    FillFilterList();
    chkIgnoreRepeats_->setChecked(dvr_.Settings.IgnoreRepeats);
    modified_ = false;
    jobListNeedsUpdate_ = false;
    lbTelecasts_->clear();
    if (lvFilterList_->selectedItems().isEmpty()) {
        const QSignalBlocker blocker(lvFilterList_);
        lvFilterList_->setCurrentItem(lvFilterList_->topLevelItem(0));
    }
    LV_FilterListClick();
}

void TF_AutoRecording::LV_FilterListClick() {
    for (int row = 0; row < lvFilterList_->topLevelItemCount(); ++row)
        Filter(row + 1).Enabled = lvFilterList_->topLevelItem(row)->checkState(0) == Qt::Checked;
    if (const int number = SelectedNumber(); number > 0) {
        TDvrFilter copy = Filter(number);
        workFilter_.FromText(copy.ToText());
        {
            const QSignalBlocker blocker(eFilterName_);
            eFilterName_->setText(QString::fromStdString(workFilter_.Name));
        }
        if (workFilter_.FilterKind == fkSql || workFilter_.FilterKind == fkTvMovieSql)
            ShowSqlMode(workFilter_);
        else
            ShowNormalMode(workFilter_);
        bTest_->setEnabled(workFilter_.IsValid());
        modified_ = false;
    }
    bApply_->setEnabled(false);
}

void TF_AutoRecording::B_ApplyClick() {
    const int number = SelectedNumber();
    if (number == 0)
        return;
    TDvrFilter& filter = Filter(number);
    CollectFilter(filter);
    bNormalMode_->setEnabled(false);
    FillFilterList();
    bTest_->setEnabled(filter.IsValid());
    bApply_->setEnabled(false);
    modified_ = false;
    jobListNeedsUpdate_ = true;
}

void TF_AutoRecording::B_OkClick() {
    if (bApply_->isEnabled())
        B_ApplyClick();
    dvr_.Settings.IgnoreRepeats = chkIgnoreRepeats_->isChecked();
    accept();
}

void TF_AutoRecording::B_CancelClick() {
    chkIgnoreRepeats_->setChecked(dvr_.Settings.IgnoreRepeats);
    reject();
}

void TF_AutoRecording::B_ResetClick() {
    // Emptying the controls from code raises no edit signal, so the change is marked here:
    // otherwise OK and Cancel would treat the emptied filter as unchanged.
    bool hadContent = !eFilterName_->text().isEmpty() || !mQueryBody_->toPlainText().isEmpty();
    eFilterName_->clear();
    for (int row = 0; row < kPhraseRows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        hadContent = hadContent || !ePhrase_[index]->text().isEmpty() ||
                     cbSearchType_[index]->currentIndex() >= 0;
        ePhrase_[index]->clear();
        cbSearchType_[index]->setCurrentIndex(-1);
    }
    mQueryBody_->clear();
    if (hadContent)
        FilterChange();
}

void TF_AutoRecording::B_SqlModeClick() {
    const int number = SelectedNumber();
    if (number == 0)
        return;
    CollectFilter(workFilter_);
    if (Filter(number).IsValid() && !workFilter_.IsValid()) {
        ShowSqlMode(Filter(number));
        modified_ = false;
        bApply_->setEnabled(false);
        return;
    }
    ShowSqlMode(workFilter_);
}

void TF_AutoRecording::B_NormalModeClick() {
    if (SelectedNumber() == 0)
        return;
    ShowNormalMode(workFilter_);
    bTest_->setEnabled(workFilter_.IsValid());
    bApply_->setEnabled(modified_);
}

void TF_AutoRecording::FilterChange() {
    if (filling_)
        return;
    SetModified();
    bTest_->setEnabled(true);
}

void TF_AutoRecording::CB_SearchType1Change() {
    SetModified();
}

void TF_AutoRecording::M_QueryBodyChange() {
    if (filling_ || mQueryBody_->toPlainText().trimmed().size() <= 3)
        return;
    SetModified();
    bTest_->setEnabled(true);
}

void TF_AutoRecording::done(int result) {
    if (testing_ || !FormCloseQuery())
        return;
    QDialog::done(result);
    if (jobListNeedsUpdate_)
        dvr_.CheckFilters();  // applied filters are in force, also after Cancel
}

int TF_AutoRecording::SelectedNumber() const {
    const QList<QTreeWidgetItem*> selected = lvFilterList_->selectedItems();
    return selected.isEmpty() ? 0 : lvFilterList_->indexOfTopLevelItem(selected.front()) + 1;
}

TDvrFilter& TF_AutoRecording::Filter(int number) {
    return dvr_.Filters.at(static_cast<std::size_t>(number - 1));
}

void TF_AutoRecording::SetModified() {
    modified_ = true;
    bApply_->setEnabled(true);
}

}  // namespace recolino
