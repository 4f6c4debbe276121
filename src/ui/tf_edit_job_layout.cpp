// The job editor's controls and their wiring.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/message_dialogs.h"
#include "ui/job_rows.h"
#include "ui/tf_edit_job.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

const QStringList kMarginItems = {"2", "3", "5", "8", "10", "15", "20", "30"};
const QStringList kHourItems = {"0", "1", "2", "3", "4", "6", "8", "10", "12", "24"};
const QStringList kMinuteItems = {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

QGroupBox* NewGroup(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

}  // namespace

void TF_EditJob::CreateControls() {
    setObjectName(QStringLiteral("F_EditJob"));
    auto* columns = new QHBoxLayout;
    columns->addWidget(CreateGuidePanel(), 1);
    columns->addWidget(CreateJobSettings());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(CreateButtons());
    ConnectControls();
}

QGroupBox* TF_EditJob::CreateGuidePanel() {
    gbEpg_ = NewGroup("GB_EPG", "EPG:", this);
    lbTelecasts_ = new QListWidget(gbEpg_);
    lbTelecasts_->setObjectName(QStringLiteral("LB_Telecasts"));
    mDescription_ = new QPlainTextEdit(gbEpg_);
    mDescription_->setObjectName(QStringLiteral("M_Description"));
    mDescription_->setReadOnly(true);
    SkipTranslation(*mDescription_);
    auto* margins = NewGroup("GB_StartEarlierStopLater", "Zeitübernahme:", gbEpg_);
    cbStartEarlier_ = NewNumberBox("CB_StartEarlier", kMarginItems, margins);
    cbStopLater_ = NewNumberBox("CB_StopLater", kMarginItems, margins);
    auto* marginRow = new QHBoxLayout(margins);
    marginRow->addWidget(NewLabel("L_StartEarlier", "Min. vorher:", margins));
    marginRow->addWidget(cbStartEarlier_);
    marginRow->addWidget(NewLabel("L_StopLater", "Min. nachher:", margins));
    marginRow->addWidget(cbStopLater_);
    auto* layout = new QVBoxLayout(gbEpg_);
    layout->addWidget(NewLabel("L_Telecasts", "Sendungen:", gbEpg_));
    layout->addWidget(lbTelecasts_, 3);
    layout->addWidget(NewLabel("L_Description", "Beschreibung:", gbEpg_));
    layout->addWidget(mDescription_, 2);
    layout->addWidget(margins);
    gbEpg_->installEventFilter(this);
    mDescription_->viewport()->installEventFilter(this);
    return gbEpg_;
}

QGroupBox* TF_EditJob::CreateJobSettings() {
    QGroupBox* group = gbJobSettings_ = NewGroup("GB_JobSettings", "Job Einstellungen:", this);
    dtpStartDate_ = NewDatePicker("DTP_StartDate", group);
    dtpStartTime_ = NewTimePicker("DTP_StartTime", group);
    cbDurHours_ = NewNumberBox("CB_DurHours", kHourItems, group);
    cbDurMinutes_ = NewNumberBox("CB_DurMinutes", kMinuteItems, group);
    dtpEndDate_ = NewDatePicker("DTP_EndDate", group);
    dtpEndTime_ = NewTimePicker("DTP_EndTime", group);
    lChannel_ = NewLabel("L_Channel", "Kanal:", group);
    cbChannel_ = NewListBox("CB_Channel", group);
    SkipTranslation(*cbChannel_);
    bChannelDefinition_ = NewButton("B_ChannelDefinition", "Kanalzuweisung...", group);
    cbType_ = NewListBox("CB_Type", group);
    for (const std::string& kind : DefaultKindTexts()) {
        cbType_->addItem(QString::fromStdString(kind));
    }
    chkEpgUpdateOnly_ = NewCheckBox("ChkB_EpgUpdateOnly", "nur EPG-Update", group);
    eJobName_ = new QLineEdit(group);
    eJobName_->setObjectName(QStringLiteral("E_JobName"));
    eJobName_->installEventFilter(this);
    lScript_ = NewLabel("L_Script", "Script:", group);
    cbCaptureScript_ = NewListBox("CB_CaptureScript", group);
    SkipTranslation(*cbCaptureScript_);
    bScriptEditor_ = NewButton("B_ScriptEditor", "Editor...", group);

    auto* grid = new QGridLayout(group);
    grid->addWidget(NewLabel("L_Start", "Start:", group), 0, 0);
    grid->addWidget(dtpStartDate_, 0, 1);
    grid->addWidget(dtpStartTime_, 0, 2);
    auto* duration = new QHBoxLayout;
    duration->addWidget(cbDurHours_);
    duration->addWidget(NewLabel("L_Hours", "Stunden", group));
    duration->addWidget(cbDurMinutes_);
    duration->addWidget(NewLabel("L_Minutes", "Minuten", group));
    grid->addWidget(NewLabel("L_Duration", "Dauer:", group), 1, 0);
    grid->addLayout(duration, 1, 1, 1, 2);
    grid->addWidget(NewLabel("L_End", "Ende:", group), 2, 0);
    grid->addWidget(dtpEndDate_, 2, 1);
    grid->addWidget(dtpEndTime_, 2, 2);
    grid->addWidget(lChannel_, 3, 0);
    grid->addWidget(cbChannel_, 3, 1);
    grid->addWidget(bChannelDefinition_, 3, 2);
    grid->addWidget(NewLabel("L_Type", "Typ:", group), 4, 0);
    grid->addWidget(cbType_, 4, 1);
    grid->addWidget(chkEpgUpdateOnly_, 4, 2);
    grid->addWidget(NewLabel("L_JobName", "Name (optional):", group), 5, 0);
    grid->addWidget(eJobName_, 5, 1, 1, 2);
    grid->addWidget(lScript_, 6, 0);
    grid->addWidget(cbCaptureScript_, 6, 1);
    grid->addWidget(bScriptEditor_, 6, 2);
    grid->addWidget(CreateOptions(), 7, 0, 1, 3);
    grid->setRowStretch(8, 1);  // spare height goes below the options
    return group;
}

QGroupBox* TF_EditJob::CreateOptions() {
    QGroupBox* options = NewGroup("L_Options", "Optionen:", gbJobSettings_);
    chkReactivate_ =
        NewCheckBox("ChkB_Reactivate", "Rechner reaktivieren (via Taskplaner) [r]", options);
    chkRestart_ = NewCheckBox("ChkB_Restart", "Rechner neustarten [b]", options);
    chkRebootSecondary_ =
        NewCheckBox("ChkB_RebootSecondary", "alternatives (sekundäres) OS [a]", options);
    chkBios_ = NewCheckBox("ChkB_BIOS", "BIOS-Wecker stellen (RTC Alarm Resume) [c]", options);
    chkShutdownAfterFinish_ =
        NewCheckBox("ChkB_ShutdownAfterFinish", "Shutdown nach Job-Ende [s]", options);
    auto* layout = new QVBoxLayout(options);
    for (QCheckBox* box :
         {chkReactivate_, chkRestart_, chkRebootSecondary_, chkBios_, chkShutdownAfterFinish_}) {
        layout->addWidget(box);
    }
    return options;
}

QWidget* TF_EditJob::CreateButtons() {
    auto* row = new QWidget(this);
    auto* ok = NewButton("B_OK", "OK", row);
    auto* cancel = NewButton("B_Cancel", "Abbrechen", row);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TF_EditJob::B_OKClick);
    connect(cancel, &QPushButton::clicked, this, [this] { done(platform::mrAbort); });
    QHBoxLayout* layout = RightAlignedRow({ok, cancel});
    layout->setContentsMargins(0, 0, 0, 0);
    row->setLayout(layout);
    return row;
}

void TF_EditJob::ConnectControls() {
    connect(dtpStartDate_, &QDateEdit::dateChanged, this, [this] { StopFollowsDuration(true); });
    connect(dtpStartTime_, &QTimeEdit::timeChanged, this, [this] { StopFollowsDuration(true); });
    connect(cbDurHours_, &QComboBox::editTextChanged, this, [this] { StopFollowsDuration(true); });
    connect(cbDurMinutes_, &QComboBox::editTextChanged, this, &TF_EditJob::DurMinutesChanged);
    connect(dtpEndDate_, &QDateEdit::dateChanged, this, &TF_EditJob::DurationFollowsStop);
    connect(dtpEndTime_, &QTimeEdit::timeChanged, this, &TF_EditJob::DurationFollowsStop);
    connect(cbChannel_, &QComboBox::currentIndexChanged, this, &TF_EditJob::ChannelChanged);
    connect(eJobName_, &QLineEdit::textEdited, this, &TF_EditJob::NameEdited);
    connect(chkReactivate_, &QCheckBox::clicked, this, &TF_EditJob::ReactivateClicked);
    connect(chkRestart_, &QCheckBox::clicked, this, &TF_EditJob::RestartClicked);
    connect(chkBios_, &QCheckBox::clicked, this, &TF_EditJob::BiosClicked);
    connect(chkEpgUpdateOnly_, &QCheckBox::clicked, this, &TF_EditJob::EpgUpdateOnlyClicked);
    connect(bChannelDefinition_, &QPushButton::clicked, this,
            &TF_EditJob::B_ChannelDefinitionClick);
    connect(bScriptEditor_, &QPushButton::clicked, this, &TF_EditJob::B_ScriptEditorClick);
    connect(lbTelecasts_, &QListWidget::currentRowChanged, this, &TF_EditJob::BroadcastSelected);
    connect(lbTelecasts_, &QListWidget::itemActivated, this, &TF_EditJob::BroadcastActivated);
    connect(cbStartEarlier_, &QComboBox::editTextChanged, this, &TF_EditJob::MarginChanged);
    connect(cbStopLater_, &QComboBox::editTextChanged, this, &TF_EditJob::MarginChanged);
    // Clicks on the time (not on its arrows) reach the picker's inner line edit.
    startTimeText_ = dtpStartTime_->findChild<QLineEdit*>();
    startTimeText_->installEventFilter(this);
    cbDurMinutes_->installEventFilter(this);
    cbDurMinutes_->lineEdit()->installEventFilter(this);
}

}  // namespace recolino
