// The CMOS profile dialog's controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/tf_csgui.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr int kAutoDayDefault = 30;
constexpr int kResultsMinimumWidth = 330;
constexpr int kAddressEditWidth = 60;

QGroupBox* NewGroup(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QLineEdit* NewAddressEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(kAddressEditWidth);
    return edit;
}

/// A label that shows what the machine says: never translated.
QLabel* NewValueLabel(const char* name, QWidget* parent) {
    QLabel* label = NewLabel(name, "", parent);
    SkipTranslation(*label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

void TF_CSGUI::CreateControls() {
    setObjectName(QStringLiteral("F_CSGUI"));
    setWindowTitle(QStringLiteral("CMOS-Setup"));
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PC_Pages"));
    pages->addTab(CreateProfilePage(), QStringLiteral("CMOS-Profile"));
    pages->addTab(CreateWakeLogPage(), QStringLiteral("Weckprotokoll"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(CreateButtonRow());
    ConnectEditsToApply();
}

QWidget* TF_CSGUI::CreateProfilePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TS_Profiles"));
    auto* left = new QVBoxLayout;
    left->addWidget(CreateBiosGroup());
    left->addWidget(CreateProfileGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(CreateCmosGroup());
    right->addWidget(CreateAnalysisGroup());
    mResults_ = new QPlainTextEdit(this);
    mResults_->setObjectName(QStringLiteral("M_Results"));
    mResults_->setReadOnly(true);
    mResults_->setLineWrapMode(QPlainTextEdit::NoWrap);
    mResults_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mResults_->setMinimumWidth(kResultsMinimumWidth);
    SkipTranslation(*mResults_);
    right->addWidget(mResults_, 1);
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    return page;
}

QWidget* TF_CSGUI::CreateBiosGroup() {
    QGroupBox* group = NewGroup("GB_BIOS", "BIOS", this);
    biosName_ = NewValueLabel("L_BIOSName", group);
    biosDate_ = NewValueLabel("L_BIOSDate", group);
    rtcEnabled_ = NewValueLabel("L_RtcEnabledYesNo", group);
    alarmTime_ = NewValueLabel("L_DisplayAlarmTime", group);
    profileState_ = NewValueLabel("L_ProfileState", group);
    cmosUnavailable_ = NewValueLabel("L_CmosUnavailable", group);
    cmosUnavailable_->setWordWrap(true);
    cmosUnavailable_->setStyleSheet(QStringLiteral("color: red"));
    bInstallIoDriver_ = NewButton("B_InstallIoDriver", "Hilfsprogramm installieren…", group);
    connect(bInstallIoDriver_, &QPushButton::clicked, this, &TF_CSGUI::B_InstallIoDriverClick);

    auto* grid = new QGridLayout(group);
    grid->addWidget(NewLabel("L_BIOSNameCaption", "Name:", group), 0, 0);
    grid->addWidget(biosName_, 0, 1);
    grid->addWidget(NewLabel("L_BIOSDateCaption", "Datum:", group), 1, 0);
    grid->addWidget(biosDate_, 1, 1);
    grid->addWidget(NewLabel("L_RtcEnabled", "Wecker aktiv:", group), 2, 0);
    grid->addWidget(rtcEnabled_, 2, 1);
    grid->addWidget(NewLabel("L_AlarmTime", "Weckzeit:", group), 3, 0);
    grid->addWidget(alarmTime_, 3, 1);
    grid->addWidget(profileState_, 4, 0, 1, 2);
    grid->addWidget(cmosUnavailable_, 5, 0, 1, 2);
    grid->addWidget(bInstallIoDriver_, 6, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* TF_CSGUI::CreateProfileGroup() {
    QGroupBox* group = NewGroup("GB_Profile", "CMOS-Profil", this);
    cbProfiles_ = NewListBox("CB_CmosProfiles", group);
    SkipTranslation(*cbProfiles_);
    connect(cbProfiles_, &QComboBox::activated, this, &TF_CSGUI::CB_CmosProfilesChange);
    bNewProfile_ = NewButton("B_NewProfile", "Neues Profil...", group);
    bRenameProfile_ = NewButton("B_RenameProfile", "Umbenennen...", group);
    bDeleteProfile_ = NewButton("B_DeleteProfile", "Profil löschen", group);
    connect(bNewProfile_, &QPushButton::clicked, this, &TF_CSGUI::B_NewProfileClick);
    connect(bRenameProfile_, &QPushButton::clicked, this, &TF_CSGUI::B_RenameProfileClick);
    connect(bDeleteProfile_, &QPushButton::clicked, this, &TF_CSGUI::B_DeleteProfileClick);

    profileFields_ = new QWidget(group);
    eDay_ = NewAddressEdit("E_Day", profileFields_);
    cbDayStartBit_ = NewListBox("CB_DayStartBit", profileFields_);
    SkipTranslation(*cbDayStartBit_);
    cbDayStartBit_->addItems(
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    eHour_ = NewAddressEdit("E_Hour", profileFields_);
    eMinute_ = NewAddressEdit("E_Minute", profileFields_);
    lSecond_ = NewLabel("L_Second", "Sekunde:", profileFields_);
    eSecond_ = NewAddressEdit("E_Second", profileFields_);
    chkBcdMode_ = NewCheckBox("ChkB_BcdMode", "BCD Mode", profileFields_);
    eEnDisable_ = NewAddressEdit("E_EnDisable", profileFields_);
    cbEnDisFlags_ = NewNumberBox(
        "CB_EnDisFlags",
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
         QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("64"), QStringLiteral("128")},
        profileFields_);
    eCsHighByte_ = NewAddressEdit("E_CsHighByte", profileFields_);
    eCsLowByte_ = NewAddressEdit("E_CsLowByte", profileFields_);

    auto* grid = new QGridLayout(profileFields_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(NewLabel("L_Day", "Tag:", profileFields_), 0, 0);
    grid->addWidget(eDay_, 0, 1);
    grid->addWidget(NewLabel("L_DayStartBit", "Startbit:", profileFields_), 0, 2);
    grid->addWidget(cbDayStartBit_, 0, 3);
    grid->addWidget(NewLabel("L_Hour", "Stunde:", profileFields_), 1, 0);
    grid->addWidget(eHour_, 1, 1);
    grid->addWidget(chkBcdMode_, 1, 2, 1, 2);
    grid->addWidget(NewLabel("L_Minute", "Minute:", profileFields_), 2, 0);
    grid->addWidget(eMinute_, 2, 1);
    grid->addWidget(lSecond_, 3, 0);
    grid->addWidget(eSecond_, 3, 1);
    grid->addWidget(NewLabel("L_EnDisable", "Ein/Aus:", profileFields_), 4, 0);
    grid->addWidget(eEnDisable_, 4, 1);
    grid->addWidget(NewLabel("L_EnDisFlags", "Bitmaske:", profileFields_), 4, 2);
    grid->addWidget(cbEnDisFlags_, 4, 3);
    grid->addWidget(NewLabel("L_CsHighByte", "Prüfsumme High:", profileFields_), 5, 0);
    grid->addWidget(eCsHighByte_, 5, 1);
    grid->addWidget(NewLabel("L_CsLowByte", "Low:", profileFields_), 5, 2);
    grid->addWidget(eCsLowByte_, 5, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bNewProfile_);
    buttons->addWidget(bRenameProfile_);
    buttons->addWidget(bDeleteProfile_);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(cbProfiles_);
    layout->addLayout(buttons);
    layout->addWidget(profileFields_);
    return group;
}

QWidget* TF_CSGUI::CreateCmosGroup() {
    QGroupBox* group = NewGroup("GB_CMOS", "CMOS", this);
    cmosGroup_ = group;
    auto* save = NewButton("B_SaveCMOS", "CMOS speichern...", group);
    auto* load = NewButton("B_LoadCMOS", "CMOS laden...", group);
    auto* current = NewButton("B_currentVals", "aktuelle Belegung", group);
    auto* compare = NewButton("B_Compare", "vergleichen...", group);
    connect(save, &QPushButton::clicked, this, &TF_CSGUI::B_SaveCMOSClick);
    connect(load, &QPushButton::clicked, this, &TF_CSGUI::B_LoadCMOSClick);
    connect(current, &QPushButton::clicked, this, &TF_CSGUI::B_currentValsClick);
    connect(compare, &QPushButton::clicked, this, &TF_CSGUI::B_CompareClick);
    auto* grid = new QGridLayout(group);
    grid->addWidget(save, 0, 0);
    grid->addWidget(load, 0, 1);
    grid->addWidget(current, 1, 0);
    grid->addWidget(compare, 1, 1);
    return group;
}

QWidget* TF_CSGUI::CreateAnalysisGroup() {
    QGroupBox* group = NewGroup("GB_Auto", "Automatische Erkennung", this);
    analysisGroup_ = group;
    cbAutoDay_ = NewListBox("CB_AutoDay", group);
    SkipTranslation(*cbAutoDay_);
    for (int day = 1; day <= 31; ++day) {
        cbAutoDay_->addItem(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    }
    cbAutoDay_->setCurrentIndex(kAutoDayDefault - 1);
    dtpAutoTime_ = new QTimeEdit(group);
    dtpAutoTime_->setObjectName(QStringLiteral("DTP_AutoTime"));
    dtpAutoTime_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* analyze = NewButton("B_AnalyzeCmos", "Analyse starten", group);
    connect(analyze, &QPushButton::clicked, this, &TF_CSGUI::B_AnalyzeCmosClick);
    auto* row = new QHBoxLayout(group);
    row->addWidget(NewLabel("L_AutoSearch", "Suche nach:", group));
    row->addWidget(cbAutoDay_);
    row->addWidget(dtpAutoTime_);
    row->addStretch();
    row->addWidget(analyze);
    return group;
}

QLayout* TF_CSGUI::CreateButtonRow() {
    auto* howTo = NewButton("B_HowTo", "Anleitung", this);
    bUninstallIoDriver_ = NewButton("B_UnistallWinIo", "Hilfsprogramm entfernen", this);
    bUninstallIoDriver_->setVisible(false);
    bApply_ = NewButton("B_Apply", "Übernehmen", this);
    bApply_->setEnabled(false);
    auto* ok = NewButton("B_OK", "OK", this);
    ok->setDefault(true);
    auto* abort = NewButton("B_Abort", "Abbrechen", this);
    connect(howTo, &QPushButton::clicked, this, &TF_CSGUI::B_HowToClick);
    connect(bUninstallIoDriver_, &QPushButton::clicked, this, &TF_CSGUI::B_UnistallWinIoClick);
    connect(bApply_, &QPushButton::clicked, this, &TF_CSGUI::B_ApplyClick);
    connect(ok, &QPushButton::clicked, this, &TF_CSGUI::B_OKClick);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(howTo);
    row->addWidget(bUninstallIoDriver_);
    row->addStretch();
    row->addWidget(bApply_);
    row->addWidget(ok);
    row->addWidget(abort);
    return row;
}

void TF_CSGUI::ConnectEditsToApply() {
    const auto enableApply = [this] { bApply_->setEnabled(true); };
    for (QLineEdit* edit :
         {eDay_, eHour_, eMinute_, eSecond_, eEnDisable_, eCsHighByte_, eCsLowByte_}) {
        connect(edit, &QLineEdit::textEdited, this, enableApply);
    }
    connect(chkBcdMode_, &QCheckBox::clicked, this, enableApply);
    connect(cbDayStartBit_, &QComboBox::activated, this, enableApply);
    connect(cbEnDisFlags_, &QComboBox::activated, this, enableApply);
    connect(cbEnDisFlags_->lineEdit(), &QLineEdit::textEdited, this, enableApply);
}

}  // namespace recolino
