// Trying a filter against the guide in the auto-recording dialog.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/dvr.h"
#include "epg/auto_recording_decision.h"
#include "epg/db_error.h"
#include "epg/epg.h"
#include "shell/dvr_dialog.h"
#include "shell/format_date_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/background_call.h"
#include "ui/tf_auto_recording.h"

namespace recolino {

namespace {

void ShowError(const std::string& text) {
    DvrError(text, -1);
}

/// The engine's own words, without the bracketed names of the layers it came through.
std::string EngineWords(const std::string& message) {
    const std::size_t end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

std::string HitLine(const TTelecast& telecast) {
    return FormatDateTime("ddddd hh:nn", telecast.StartsAt) + "   " + telecast.ChannelName + "   " +
           telecast.Title;
}

}  // namespace

void TF_AutoRecording::B_TestClick() {
    lbTelecasts_->clear();
    TDvrFilter filter;
    CollectFilter(filter);
    if (!filter.IsValid()) {
        ShowError(TL("F_Autorecording.Error.InvalidFilter", "Filter ist ungültig !"));
        return;
    }
    if (!guide_.IsFilterSupported(filter)) {
        // The guide's table has no column for one of the phrases: the check switches such a
        // filter off, so it finds nothing here either.
        ShowError(TL("F_AutoRecording.Error.FilterNotSupported",
                     "Filter wird vom aktuellen EPG nicht unterstützt !"));
        return;
    }
    std::vector<std::string> query;
    guide_.BuildFilterQuery(filter, query);
    std::string queryText;
    for (const std::string& line : query)
        queryText += line + "\n";
    mDescription_->setPlainText(QString::fromStdString(queryText));
    try {
        FetchHits(filter);
    } catch (const DbError& error) {
        ReportSqlError(error);
        return;
    }
    ShowHits();
}

void TF_AutoRecording::FetchHits(const TDvrFilter& filter) {
    testing_ = true;
    try {
        // A large guide takes a moment: the dialog keeps painting meanwhile.
        RunWhileUiWaits([&] { guide_.GetTCLByFilter(testList_, filter); });
    } catch (...) {
        testing_ = false;
        throw;
    }
    testing_ = false;
}

void TF_AutoRecording::ReportSqlError(const DbError& error) {
    const std::string words = EngineWords(error.what());
    if (bApply_->isEnabled()) {
        ShowError(words);
        return;
    }
    const int number = SelectedNumber();
    if (number == 0)
        return;
    // A stopped filter says which of its limits stopped it, else the user cannot tell.
    const bool stopped = dynamic_cast<const DbLimitExceeded*>(&error) != nullptr;
    ShowError(FormatText(TL("F_AutoRecording.Error.SqlFilterInvalid", "Sql-Error in Filter %d"),
                         {IntToStr(number)}) +
              (stopped ? ": " + words : std::string()));
    Filter(number).Enabled = false;
    const QSignalBlocker blocker(lvFilterList_);
    lvFilterList_->topLevelItem(number - 1)->setCheckState(0, Qt::Unchecked);
}

void TF_AutoRecording::ShowHits() {
    // A dry run of the check on the jobs as they are: repeats are kept to say whose they are.
    const std::vector<HitDecision> decisions =
        DecideHits(dvr_, testList_, chkIgnoreRepeats_->isChecked());
    for (int i = 0; i < testList_.Count(); ++i)
        lbTelecasts_->addTopLevelItem(new QTreeWidgetItem(
            {QString::fromStdString(HitLine(testList_.Telecast(i))),
             QString::fromStdString(HitDecisionText(decisions[static_cast<std::size_t>(i)]))}));
    if (testList_.Count() == 0)
        lbTelecasts_->addTopLevelItem(new QTreeWidgetItem(
            {QString::fromStdString(TL("F_AutoRecording.Txt.NotHits", "Keine Treffer"))}));
}

void TF_AutoRecording::LB_TelecastsClick() {
    const int row = lbTelecasts_->indexOfTopLevelItem(lbTelecasts_->currentItem());
    if (row < 0 || row >= testList_.Count())
        return;
    mDescription_->setPlainText(QString::fromStdString(testList_.Telecast(row).Description));
}

}  // namespace recolino
