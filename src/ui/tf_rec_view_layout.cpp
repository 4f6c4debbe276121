// The recording view's controls.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "recdb/rec_texts.h"
#include "ui/tf_rec_view.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr QSize kMinimumSize(500, 460);

QLineEdit* NewEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

/// A label whose text is made at run time.
QLabel* NewValueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    SkipTranslation(*label);
    return label;
}

}  // namespace

void TF_RecView::CreateControls() {
    setObjectName(QStringLiteral("F_RecView"));
    setWindowTitle(QStringLiteral("Aufnahme Datensatz"));
    setMinimumSize(kMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateFields());
    layout->addWidget(CreateFilePanel(), 1);
    layout->addWidget(CreateButtons());
}

QWidget* TF_RecView::CreateFields() {
    auto* panel = new QWidget(this);
    eTitle_ = NewEdit("E_Title", panel);
    eChannelName_ = NewEdit("E_ChannelName", panel);
    cbStatus_ = NewListBox("CB_Status", panel);
    SkipTranslation(*cbStatus_);  // the catalogue's translated status names
    for (int status = 0; status < kRecStatusCount; ++status) {
        cbStatus_->addItem(QString::fromStdString(RecStatusText(status)));
    }
    dtpStartDate_ = NewDatePicker("DTP_StartDate", panel);
    dtpStartTime_ = NewTimePicker("DTP_StartTime", panel);
    dtpEndDate_ = NewDatePicker("DTP_EndDate", panel);
    dtpEndTime_ = NewTimePicker("DTP_EndTime", panel);
    dtpLastChangeDate_ = NewDatePicker("DTP_LastChangeDate", panel);
    dtpLastChangeTime_ = NewTimePicker("DTP_LastChangeTime", panel);
    lDuration_ = NewValueLabel("L_Duration", panel);
    lSize_ = NewValueLabel("L_Size", panel);
    mDescription_ = new QPlainTextEdit(panel);
    mDescription_->setObjectName(QStringLiteral("M_Description"));
    SkipTranslation(*mDescription_);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(NewLabel("L_TitleCaption", "Titel:", panel), 0, 0);
    grid->addWidget(eTitle_, 0, 1, 1, 4);
    grid->addWidget(NewLabel("L_ChannelNameCaption", "Kanal:", panel), 1, 0);
    grid->addWidget(eChannelName_, 1, 1, 1, 2);
    grid->addWidget(NewLabel("L_StatusCaption", "Status:", panel), 1, 3);
    grid->addWidget(cbStatus_, 1, 4);
    const struct {
        const char* name;
        const char* caption;
        QDateEdit* date;
        QTimeEdit* time;
    } moments[] = {
        {"L_StartCaption", "Start:", dtpStartDate_, dtpStartTime_},
        {"L_EndCaption", "Ende:", dtpEndDate_, dtpEndTime_},
        {"L_LastChangeCaption", "Letzte Änderung:", dtpLastChangeDate_, dtpLastChangeTime_}};
    int row = 2;
    for (const auto& moment : moments) {
        grid->addWidget(NewLabel(moment.name, moment.caption, panel), row, 0);
        grid->addWidget(moment.date, row, 1);
        grid->addWidget(moment.time, row, 2);
        ++row;
    }
    grid->addWidget(NewLabel("L_DurationCaption", "Dauer:", panel), 2, 3);
    grid->addWidget(lDuration_, 2, 4);
    grid->addWidget(NewLabel("L_SizeCaption", "Größe:", panel), 3, 3);
    grid->addWidget(lSize_, 3, 4);
    grid->addWidget(NewLabel("L_DescriptionCaption", "Beschreibung:", panel), row, 0, Qt::AlignTop);
    grid->addWidget(mDescription_, row, 1, 1, 4);
    grid->setColumnStretch(4, 1);
    return panel;
}

QWidget* TF_RecView::CreateFilePanel() {
    auto* panel = new QWidget(this);
    lbFiles_ = new QListWidget(panel);
    lbFiles_->setObjectName(QStringLiteral("LB_Files"));
    auto* add = NewButton("B_AddFile", "Hinzufügen...", panel);
    bDelFileEntry_ = NewButton("B_DelFileEntry", "Entfernen", panel);
    bDelAllFileEntries_ = NewButton("B_DelAllFileEntries", "Alle Entfernen", panel);
    connect(lbFiles_, &QListWidget::currentRowChanged, this, &TF_RecView::LB_FilesClick);
    connect(add, &QPushButton::clicked, this, &TF_RecView::B_AddFileClick);
    connect(bDelFileEntry_, &QPushButton::clicked, this, &TF_RecView::B_DelFileEntryClick);
    connect(bDelAllFileEntries_, &QPushButton::clicked, this,
            &TF_RecView::B_DelAllFileEntriesClick);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, bDelFileEntry_, bDelAllFileEntries_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewLabel("L_Files", "Dateien:", panel));
    layout->addWidget(lbFiles_, 1);
    layout->addLayout(buttons);
    return panel;
}

QWidget* TF_RecView::CreateButtons() {
    auto* row = new QWidget(this);
    auto* ok = NewButton("B_OK", "OK", row);
    auto* cancel = NewButton("B_Cancel", "Abbrechen", row);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TF_RecView::B_OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* layout = RightAlignedRow({ok, cancel});
    layout->setContentsMargins(0, 0, 0, 0);
    row->setLayout(layout);
    return row;
}

}  // namespace recolino
