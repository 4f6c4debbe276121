#include "ui/tf_tsgui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/job_list_owner.h"
#include "core/recorder_settings.h"
#include "shell/main_settings.h"
#include "shell/strings.h"
#include "ui/widget_factory.h"

namespace recolino {

TF_TSGUI::TF_TSGUI(TsGuiContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("F_TSGUI"));
    setWindowTitle(QStringLiteral("Task-Planer Einstellungen"));
    CreateControls();
}

void TF_TSGUI::CreateControls() {
    tsEnable_ = NewCheckBox("ChkB_TSEnable", "Task-Planer zulassen", this);
    taskNameLabel_ = NewLabel("L_TaskName", "Task-Name:", this);
    taskName_ = NewLineEdit("E_TaskName", this);
    sleepTypeLabel_ = NewLabel("L_SleepType", "Standby-Modus:", this);
    sleepType_ = NewListBox("CB_SleepType", this);
    sleepType_->addItems({QStringLiteral("Ruhezustand"), QStringLiteral("Suspend")});

    // One paragraph a line: form translation replaces the memo line by line.
    auto* info = new QPlainTextEdit(this);
    info->setObjectName(QStringLiteral("M_Info"));
    info->setReadOnly(true);
    info->setPlainText(QStringLiteral(
        "Für den ersten Auftrag mit Reaktivierung legt Recolino einen systemd-Timer des "
        "Benutzers an (Task-Name.timer und Task-Name.service in ~/.config/systemd/user). Er "
        "startet Recolino zur Weckzeit mit -reactivation: 6 Minuten vor dem Beginn, 3 Minuten "
        "beim Standby-Modus Suspend.\n"
        "Geweckt wird der Rechner von der Weckzeit der Echtzeituhr (RTC, "
        "/sys/class/rtc/rtc0/wakealarm), die das Hilfsprogramm recolino-helper auf denselben "
        "Zeitpunkt stellt. Ohne Hilfsprogramm startet der Timer Recolino nur, wenn der Rechner "
        "schon wach ist.\n"
        "Ein Benutzerkonto oder Passwort ist dafür nicht nötig."));
    // Wide and tall enough to read the explanation without scrolling.
    const QFontMetrics metrics = info->fontMetrics();
    info->setMinimumSize(metrics.averageCharWidth() * 64, metrics.lineSpacing() * 13);
    info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* ok = NewButton("B_OK", "OK", this);
    auto* abort = NewButton("B_Abort", "Abbrechen", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TF_TSGUI::B_OKClick);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    connect(tsEnable_, &QCheckBox::clicked, this, &TF_TSGUI::SetStateOfControls);

    auto* fields = new QFormLayout;
    fields->addRow(taskNameLabel_, taskName_);
    fields->addRow(sleepTypeLabel_, sleepType_);
    QHBoxLayout* buttons = RightAlignedRow({ok, abort});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tsEnable_);
    layout->addLayout(fields);
    layout->addWidget(info);
    layout->addLayout(buttons);
}

void TF_TSGUI::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TF_TSGUI::FormShow() {
    const RecorderSettings& settings = context_.settings;
    taskName_->setText(QString::fromStdString(settings.ReactivationTaskName));
    // Only hibernate (0) and suspend (1) are offered after a reactivated job.
    sleepType_->setCurrentIndex(settings.SleepType == 1 ? 1 : 0);
    tsEnable_->setChecked(context_.mainSettings.UseTaskScheduler);
    SetStateOfControls();
}

void TF_TSGUI::SetStateOfControls() {
    const bool enabled = tsEnable_->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{taskNameLabel_, taskName_, sleepTypeLabel_, sleepType_}) {
        control->setEnabled(enabled);
    }
}

void TF_TSGUI::StoreTaskName() {
    const std::string newName = taskName_->text().toStdString();
    RecorderSettings& settings = context_.settings;
    if (EqualsIgnoreCase(newName, settings.ReactivationTaskName)) {
        return;
    }
    if (context_.recorder.TaskExists()) {
        context_.recorder.DeleteTask();
        settings.ReactivationTaskName = newName;
        context_.recorder.SetUpNextWakeUp();
    } else {
        settings.ReactivationTaskName = newName;
    }
}

void TF_TSGUI::B_OKClick() {
    StoreTaskName();
    context_.mainSettings.UseTaskScheduler = tsEnable_->isChecked();
    context_.settings.SleepType = sleepType_->currentIndex();
    if (context_.saveSettings) {
        context_.saveSettings();
    }
    accept();
}

}  // namespace recolino
