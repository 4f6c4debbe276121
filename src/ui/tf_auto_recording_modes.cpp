// The auto-recording dialog's two ways of showing a filter, and reading it back.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/dvr.h"
#include "epg/epg.h"
#include "platform/message_dialogs.h"
#include "shell/dvr_dialog.h"
#include "shell/fields.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"
#include "ui/tf_auto_recording.h"

namespace recolino {

namespace {

std::string KindText(TFilterKind kind) {
    switch (kind) {
        case fkGeneric:
            return TL("F_AutoRecording.Txt.Generic", "generisch");
        case fkSql:
            return TL("F_AutoRecording.Txt.GenSql", "SQL");
        case fkTvMovieSql:
            return TL("F_AutoRecording.Txt.TvMovieSql", "TvMovieSQL");
        case fkUndefined:
            break;
    }
    return TL("F_AutoRecording.Txt.Undefined", "undefiniert");
}

QString JoinLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(QLatin1Char('\n'));
}

/// Long texts are shown from their first line on.
void SetMemoText(QPlainTextEdit& memo, const QString& text) {
    memo.setPlainText(text);
    if (text.size() > 10)
        memo.moveCursor(QTextCursor::Start);
}

}  // namespace

void TF_AutoRecording::FillFilterList() {
    const int selected = SelectedNumber();
    filling_ = true;
    lvFilterList_->clear();
    for (int number = 1; number <= static_cast<int>(dvr_.Filters.size()); ++number) {
        const TDvrFilter& filter = Filter(number);
        const std::string name =
            filter.Name.empty() ? TL("F_AutoRecording.Txt.UnNamed", "unbenannt") : filter.Name;
        auto* item = new QTreeWidgetItem({QStringLiteral("Filter %1").arg(number),
                                          QString::fromStdString(name),
                                          QString::fromStdString(KindText(filter.FilterKind))});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, filter.IsActive() ? Qt::Checked : Qt::Unchecked);
        lvFilterList_->addTopLevelItem(item);
    }
    if (selected > 0) {
        const QSignalBlocker blocker(lvFilterList_);
        lvFilterList_->setCurrentItem(lvFilterList_->topLevelItem(selected - 1));
    }
    filling_ = false;
}

void TF_AutoRecording::ShowNormalMode(const TDvrFilter& filter) {
    filling_ = true;
    bNormalMode_->hide();
    bSqlMode_->show();
    bSqlMode_->setEnabled(true);
    gbSqlQuery_->hide();
    phraseRows_->show();
    for (std::size_t row = 0; row < kPhraseRows; ++row) {
        const bool shown = row < filter.Lines.size() && FieldCount(filter.Lines[row]) == 2;
        cbSearchType_[row]->setCurrentIndex(shown ? StrToIntDef(GetField(filter.Lines[row], 1), -1)
                                                  : -1);
        ePhrase_[row]->setText(shown ? QString::fromStdString(GetField(filter.Lines[row], 2))
                                     : QString());
    }
    filling_ = false;
}

void TF_AutoRecording::ShowSqlMode(const TDvrFilter& filter) {
    filling_ = true;
    TDvrFilter copy = filter;
    bSqlMode_->hide();
    bNormalMode_->show();
    constexpr int kFirstSqlKindCode = 9;  // field 3 of the text form: below it, search types
    bNormalMode_->setEnabled(StrToIntDef(GetField(copy.ToText(), 3), 0) < kFirstSqlKindCode);
    phraseRows_->hide();
    gbSqlQuery_->show();
    std::vector<std::string> lines;
    guide_.GetQueryHead(lines);
    SetMemoText(*mQueryHead_, JoinLines(lines));
    guide_.GenericFilterToSqlQuery(lines, filter);
    SetMemoText(*mQueryBody_, JoinLines(lines));
    lQueryTail_->setText(QString::fromStdString(guide_.GetQueryTail()));
    filling_ = false;
}

void TF_AutoRecording::CollectFilter(TDvrFilter& filter) {
    if (!gbSqlQuery_->isHidden())
        CollectSql(filter);
    else
        CollectGeneric(filter);
    filter.ActiveValue = 0;
    filter.Enabled = true;
}

void TF_AutoRecording::CollectGeneric(TDvrFilter& filter) {
    filter.Lines.clear();
    filter.FilterKind = fkGeneric;
    filter.Name = eFilterName_->text().toStdString();
    for (std::size_t row = 0; row < kPhraseRows; ++row) {
        const QString phrase = ePhrase_[row]->text().trimmed();
        ePhrase_[row]->setText(phrase);
        const int type = cbSearchType_[row]->currentIndex();
        if (!phrase.isEmpty() && type >= 0) {
            filter.Lines.push_back(JoinFields({std::to_string(type), phrase.toStdString()}));
            continue;
        }
        cbSearchType_[row]->setCurrentIndex(-1);
        ePhrase_[row]->clear();
    }
    if (filter.Lines.empty())
        filter.FilterKind = fkUndefined;
}

void TF_AutoRecording::CollectSql(TDvrFilter& filter) {
    filter.FilterKind = guide_.SqlFilterKind();
    filter.Name = eFilterName_->text().toStdString();
    filter.Lines.clear();
    for (const QString& line : mQueryBody_->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            filter.Lines.push_back(line.trimmed().toStdString());
    }
}

bool TF_AutoRecording::FormCloseQuery() {
    if (!modified_)
        return true;
    return ShowDvrDialog("Änderungen verwerfen ?", platform::DialogKind::Confirmation,
                         platform::mbYes | platform::mbNo, platform::mbNo, -1,
                         false) == platform::mrYes;
}

}  // namespace recolino
