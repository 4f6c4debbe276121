// The settings dialog's choice between programs with windows and key scripts and command
// lines for the tuner and the capture.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "control/program_setting.h"
#include "core/dvr.h"
#include "shell/paths.h"
#include "ui/tf_dvr_setup.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

/// The items of the kind boxes, in this order.
enum KindItem { kWindowItem = 0, kCommandItem = 1 };

QComboBox* NewKindBox(const char* name, QWidget* parent) {
    QComboBox* box = NewListBox(name, parent);
    box->addItems(
        {QStringLiteral("Programmfenster und Key-Script"), QStringLiteral("Befehlszeile")});
    return box;
}

QLineEdit* NewCommandEdit(const char* name, QWidget* parent) {
    QLineEdit* edit = NewLineEdit(name, parent);
    SkipTranslation(*edit);  // the user's command line
    edit->setPlaceholderText(QStringLiteral(
        "ffmpeg -i $StreamAddress -t $DurationSeconds -c copy -f mpegts $CaptureFileName"));
    return edit;
}

std::string KindOf(const QComboBox& box) {
    return std::string(box.currentIndex() == kCommandItem ? kCommandKind : kWindowKind);
}

}  // namespace

QGroupBox* TF_DVRSetup::CreateProgramKindPanel(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral("Tuner und Aufnahme steuern über:"), page);
    group->setObjectName(QStringLiteral("GB_ProgramKinds"));
    cbTunerKind_ = NewKindBox("CB_TunerKind", group);
    eTunerCommand_ = NewCommandEdit("E_TunerCommand", group);
    eTunerCommand_->setPlaceholderText(QStringLiteral("irsend SEND_ONCE stb KEY_$Channel"));
    cbCaptureKind_ = NewKindBox("CB_CaptureKind", group);
    eCaptureCommand_ = NewCommandEdit("E_CaptureCommand", group);
    auto* placeholders =
        NewLabel("L_CommandPlaceholders",
                 "Befehlszeilen laufen ohne Shell und ohne X im Aufnahmeordner; Platzhalter: "
                 "$CaptureFileName $Channel $ChannelName $StreamAddress $DurationSeconds $StopTime",
                 group);
    placeholders->setWordWrap(true);
    auto* grid = new QGridLayout(group);
    grid->addWidget(NewLabel("L_TunerKind", "Tuner:", group), 0, 0);
    grid->addWidget(cbTunerKind_, 0, 1);
    grid->addWidget(eTunerCommand_, 0, 2);
    grid->addWidget(NewLabel("L_CaptureKind", "Aufnahme:", group), 1, 0);
    grid->addWidget(cbCaptureKind_, 1, 1);
    grid->addWidget(eCaptureCommand_, 1, 2);
    grid->addWidget(placeholders, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    for (QComboBox* box : {cbTunerKind_, cbCaptureKind_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateProgramKinds(); });
    return group;
}

void TF_DVRSetup::ShowProgramKinds() {
    const RecorderSettings& settings = dvr_.Settings;
    cbTunerKind_->setCurrentIndex(settings.TunerIsCommand() ? kCommandItem : kWindowItem);
    cbCaptureKind_->setCurrentIndex(settings.CaptureIsCommand() ? kCommandItem : kWindowItem);
    eTunerCommand_->setText(QString::fromStdString(settings.TunerCommand));
    eCaptureCommand_->setText(QString::fromStdString(settings.CaptureCommand));
    UpdateProgramKinds();
    // Where no capture program is found (a first start without the shipped example) the
    // choice comes first.
    const bool captureFound = settings.CaptureIsCommand() ||
                              FileExists(SplitProgramSetting(settings.CaptureSoftware).program);
    auto* pages = findChild<QTabWidget*>(QStringLiteral("PC_Setup"));
    if (!captureFound && pages != nullptr)
        pages->setCurrentWidget(findChild<QWidget*>(QStringLiteral("TS_Recording")));
}

void TF_DVRSetup::UpdateProgramKinds() {
    eTunerCommand_->setEnabled(cbTunerKind_->currentIndex() == kCommandItem);
    eCaptureCommand_->setEnabled(cbCaptureKind_->currentIndex() == kCommandItem);
}

void TF_DVRSetup::TakeOverProgramKinds() {
    RecorderSettings& settings = dvr_.Settings;
    settings.TunerKind = KindOf(*cbTunerKind_);
    settings.CaptureKind = KindOf(*cbCaptureKind_);
    settings.TunerCommand = eTunerCommand_->text().trimmed().toStdString();
    settings.CaptureCommand = eCaptureCommand_->text().trimmed().toStdString();
}

}  // namespace recolino
