// The auto-recording dialog's controls and their wiring.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/tf_auto_recording.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

template <class Widget>
Widget* Named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QPlainTextEdit* NewMemo(const char* name, bool readOnly, QWidget* parent) {
    auto* memo = Named(new QPlainTextEdit(parent), QString::fromLatin1(name));
    memo->setReadOnly(readOnly);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SkipTranslation(*memo);
    return memo;
}

/// The search types in the order of their numbers.
const char* const kSearchTypes[] = {
    "Sendungsname enthält:", "Beschreibung enthält:", "Darsteller-Feld enthält:",
    "Senderkennung enthält:", "irgendein Feld enthält:"};

}  // namespace

void TF_AutoRecording::CreateControls() {
    setObjectName(QStringLiteral("F_AutoRecording"));
    setWindowTitle(QStringLiteral("Autoaufzeichnung"));
    setMinimumSize(600, 460);
    resize(640, 464);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateFilterArea(), 3);
    layout->addWidget(CreateHitArea(), 2);
    chkIgnoreRepeats_ = NewCheckBox("ChkB_IgnoreRepeats", "Wiederholungen ignorieren", this);
    layout->addWidget(chkIgnoreRepeats_);
    layout->addWidget(CreateButtons());
    ConnectControls();
}

QWidget* TF_AutoRecording::CreateFilterArea() {
    auto* area = new QWidget(this);
    lvFilterList_ = Named(new QTreeWidget(area), QStringLiteral("LV_FilterList"));
    lvFilterList_->setHeaderLabels(
        {QStringLiteral("Filter"), QStringLiteral("Name"), QStringLiteral("Typ")});
    lvFilterList_->setRootIsDecorated(false);
    lvFilterList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvFilterList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFilterList_->header()->setStretchLastSection(true);
    lvFilterList_->setColumnWidth(0, 80);
    lvFilterList_->setColumnWidth(1, 110);
    lvFilterList_->setMinimumWidth(270);

    auto* editing = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(NewLabel("L_FilterName", "Filtername:", area));
    eFilterName_ = Named(new QLineEdit(area), QStringLiteral("E_FilterName"));
    nameRow->addWidget(eFilterName_, 1);
    editing->addLayout(nameRow);
    editing->addWidget(CreatePhraseRows());
    editing->addWidget(CreateSqlGroup(), 1);

    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvFilterList_, 4);
    layout->addLayout(editing, 5);
    return area;
}

QWidget* TF_AutoRecording::CreatePhraseRows() {
    phraseRows_ = new QWidget(this);
    auto* grid = new QGridLayout(phraseRows_);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < kPhraseRows; ++row) {
        const std::string number = std::to_string(row + 1);
        QComboBox* type = NewListBox(("CB_SearchType" + number).c_str(), phraseRows_);
        for (const char* text : kSearchTypes)
            type->addItem(QString::fromUtf8(text));
        type->setCurrentIndex(-1);
        cbSearchType_[static_cast<std::size_t>(row)] = type;
        auto* phrase =
            Named(new QLineEdit(phraseRows_), QString::fromStdString("E_Phrase" + number));
        ePhrase_[static_cast<std::size_t>(row)] = phrase;
        grid->addWidget(type, row * 2, 0);
        grid->addWidget(phrase, row * 2, 1);
        if (row + 1 < kPhraseRows)
            grid->addWidget(NewLabel(("L_And" + number).c_str(), "und", phraseRows_), row * 2 + 1,
                            0, 1, 2, Qt::AlignHCenter);
    }
    grid->setColumnStretch(1, 1);
    return phraseRows_;
}

QGroupBox* TF_AutoRecording::CreateSqlGroup() {
    gbSqlQuery_ =
        Named(new QGroupBox(QStringLiteral("SQL-Abfrage:"), this), QStringLiteral("GB_SqlQuery"));
    mQueryHead_ = NewMemo("M_QueryHead", true, gbSqlQuery_);
    mQueryHead_->setMaximumHeight(60);
    mQueryBody_ = NewMemo("M_QueryBody", false, gbSqlQuery_);
    lQueryTail_ = NewLabel("L_QueryTail", "", gbSqlQuery_);
    SkipTranslation(*lQueryTail_);
    auto* layout = new QVBoxLayout(gbSqlQuery_);
    layout->addWidget(mQueryHead_);
    layout->addWidget(mQueryBody_, 1);
    layout->addWidget(lQueryTail_);
    gbSqlQuery_->hide();
    return gbSqlQuery_;
}

QWidget* TF_AutoRecording::CreateHitArea() {
    auto* area = new QWidget(this);
    lbTelecasts_ = Named(new QTreeWidget(area), QStringLiteral("LB_Telecasts"));
    SkipTranslation(*lbTelecasts_);
    lbTelecasts_->setRootIsDecorated(false);
    lbTelecasts_->setHeaderLabels({QStringLiteral("Sendung"), QStringLiteral("Ergebnis")});
    mDescription_ = NewMemo("M_Description", true, area);
    mDescription_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(NewLabel("L_Telecasts", "Sendungen:", area), 0, 0);
    grid->addWidget(NewLabel("L_Description", "Beschreibung:", area), 0, 1);
    grid->addWidget(lbTelecasts_, 1, 0);
    grid->addWidget(mDescription_, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return area;
}

QWidget* TF_AutoRecording::CreateButtons() {
    auto* row = new QWidget(this);
    bTest_ = NewButton("B_Test", "Testen", row);
    bNormalMode_ = NewButton("B_NormalMode", "Normaler Modus", row);
    bSqlMode_ = NewButton("B_SqlMode", "SQL-Modus", row);
    bReset_ = NewButton("B_Reset", "Reset", row);
    bOK_ = NewButton("B_OK", "OK", row);
    bApply_ = NewButton("B_Apply", "Übernehmen", row);
    bCancel_ = NewButton("B_Cancel", "Abbrechen", row);
    bNormalMode_->hide();
    bApply_->setEnabled(false);
    bOK_->setDefault(true);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {bTest_, bNormalMode_, bSqlMode_, bReset_})
        layout->addWidget(button);
    layout->addStretch(1);
    for (QPushButton* button : {bOK_, bApply_, bCancel_})
        layout->addWidget(button);
    return row;
}

void TF_AutoRecording::ConnectControls() {
    // Refilling the list changes its selection and check marks: those are no clicks.
    const auto listClick = [this] {
        if (!filling_)
            LV_FilterListClick();
    };
    connect(lvFilterList_, &QTreeWidget::itemSelectionChanged, this, listClick);
    connect(lvFilterList_, &QTreeWidget::itemChanged, this, listClick);
    connect(bTest_, &QPushButton::clicked, this, &TF_AutoRecording::B_TestClick);
    connect(bApply_, &QPushButton::clicked, this, &TF_AutoRecording::B_ApplyClick);
    connect(bOK_, &QPushButton::clicked, this, &TF_AutoRecording::B_OkClick);
    connect(bCancel_, &QPushButton::clicked, this, &TF_AutoRecording::B_CancelClick);
    connect(bReset_, &QPushButton::clicked, this, &TF_AutoRecording::B_ResetClick);
    connect(bSqlMode_, &QPushButton::clicked, this, &TF_AutoRecording::B_SqlModeClick);
    connect(bNormalMode_, &QPushButton::clicked, this, &TF_AutoRecording::B_NormalModeClick);
    connect(eFilterName_, &QLineEdit::textEdited, this, &TF_AutoRecording::FilterChange);
    for (QLineEdit* phrase : ePhrase_)
        connect(phrase, &QLineEdit::textEdited, this, &TF_AutoRecording::FilterChange);
    connect(cbSearchType_[0], &QComboBox::activated, this, &TF_AutoRecording::CB_SearchType1Change);
    for (int row = 1; row < kPhraseRows; ++row)
        connect(cbSearchType_[static_cast<std::size_t>(row)], &QComboBox::activated, this,
                &TF_AutoRecording::FilterChange);
    connect(mQueryBody_, &QPlainTextEdit::textChanged, this, &TF_AutoRecording::M_QueryBodyChange);
    connect(lbTelecasts_, &QTreeWidget::currentItemChanged, this,
            &TF_AutoRecording::LB_TelecastsClick);
}

}  // namespace recolino
