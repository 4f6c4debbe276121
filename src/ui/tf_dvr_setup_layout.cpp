// The settings dialog's pages and controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/form_translation.h"
#include "ui/tf_dvr_setup.h"
#include "ui/widget_factory.h"

namespace recolino {

namespace {

constexpr QSize kMinimumPageSize(620, 400);
const QStringList kExpireDays = {"0", "7", "14", "21", "30", "60", "90"};
const QStringList kMarginItems = {"2", "3", "5", "8", "10", "15", "20", "30"};

QWidget* NewPage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

QGroupBox* NewGroup(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QRadioButton* NewRadio(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

/// An edit for a file name or a number: its content is the user's, never translated.
QLineEdit* NewValueEdit(const char* name, QWidget* parent) {
    QLineEdit* edit = NewLineEdit(name, parent);
    SkipTranslation(*edit);
    return edit;
}

/// A file dialog (a folder dialog without filters).
FileDialogSpec FileDialogOf(const char* name, const char* title, const QStringList& filters) {
    return {name, QString::fromUtf8(title), filters};
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, int stretchIndex = -1) {
    auto* row = new QHBoxLayout;
    int index = 0;
    for (QWidget* widget : widgets) {
        row->addWidget(widget, index++ == stretchIndex ? 1 : 0);
    }
    if (stretchIndex < 0) {
        row->addStretch();
    }
    return row;
}

}  // namespace

void TF_DVRSetup::CreateControls() {
    setObjectName(QStringLiteral("F_DvrSetup"));
    setWindowTitle(QStringLiteral("Grundeinstellungen"));
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PC_Setup"));
    pages->addTab(CreateProgramPage(), QStringLiteral("Programm"));
    pages->addTab(CreateRecordingPage(), QStringLiteral("Aufnahme"));
    pages->addTab(CreateGuidePage(), QStringLiteral("EPGs"));
    pages->setMinimumSize(kMinimumPageSize);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(CreateBottomRow());
    // A fixed size, as large as the pages need with this desktop's fonts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ConnectRules();
}

QPushButton* TF_DVRSetup::NewBrowseButton(const char* name, const char* caption, QWidget* parent,
                                          const FileDialogSpec* dialog, QLineEdit* edit) {
    QPushButton* button = NewButton(name, caption, parent);
    connect(button, &QPushButton::clicked, this, [this, dialog, edit] {
        const std::string path = ChooseFile(*dialog);
        if (!path.empty()) {
            edit->setText(QString::fromStdString(path));
        }
    });
    return button;
}

QWidget* TF_DVRSetup::CreateProgramPage() {
    QWidget* page = NewPage("TS_Program");
    cbAutoStart_ = NewListBox("CB_AutoStart", page);
    cbAutoStart_->addItems(
        {QStringLiteral("nie"), QStringLiteral("immer"), QStringLiteral("automatisch")});
    chkChanListNamesOnly_ =
        NewCheckBox("ChkB_ChanListNamesOnly", "nur Namen in Senderlisten", page);
    chkMinimizeToTray_ = NewCheckBox("ChkB_MinimizeToTray", "in den Tray minimieren", page);
    eCTimeStartRecording_ = NewValueEdit("E_CTimeStartRecording", page);
    eCTimeShutDown_ = NewValueEdit("E_CTimeShutDown", page);
    eLogfile_ = NewValueEdit("E_Logfile", page);
    odLogfile_ =
        FileDialogOf("OD_Logfile", "Log-Datei",
                     {QStringLiteral("Log-Files (*.log)"), QStringLiteral("Text-Dateien (*.txt)"),
                      QStringLiteral("Alle Dateien (*)")});
    chkDvrLog_ = NewCheckBox("ChkB_DVR_LOG", "Protokoll führen", page);
    eMaxLogSize_ = NewValueEdit("E_MaxLogSize", page);
    eMaxErrorEntries_ = NewValueEdit("E_MaxErrorEntries", page);
    for (QLineEdit* edit :
         {eCTimeStartRecording_, eCTimeShutDown_, eMaxLogSize_, eMaxErrorEntries_}) {
        edit->setMaximumWidth(60);
    }
    eMaxLogSize_->setReadOnly(true);
    eMaxErrorEntries_->setReadOnly(true);

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel("L_AutoStart", "Autostart:", page), 0, 0);
    grid->addLayout(Row({cbAutoStart_}), 0, 1);
    grid->addWidget(chkChanListNamesOnly_, 1, 0);
    grid->addWidget(chkMinimizeToTray_, 1, 1);
    grid->addWidget(NewLabel("L_CTimeStartRecording", "Hinweis vor Aufnahmestart:", page), 2, 0);
    grid->addLayout(Row({eCTimeStartRecording_, NewLabel("L_Seconds1", "s", page)}), 2, 1);
    grid->addWidget(NewLabel("L_CTimeShutDown",
                             "Hinweis vor Shutdown, Ruhezustand, Standby und  Neustart:", page),
                    3, 0);
    grid->addLayout(Row({eCTimeShutDown_, NewLabel("L_Seconds2", "s", page)}), 3, 1);
    grid->setColumnStretch(1, 1);
    auto* logRow =
        Row({NewLabel("L_Logfile", "Log-Datei:", page), eLogfile_,
             NewBrowseButton("B_BrowseLogfile", "Durchsuchen...", page, &odLogfile_, eLogfile_)},
            1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(logRow);
    layout->addLayout(Row({chkDvrLog_, NewLabel("L_MaxLogSize", "max. Größe:", page), eMaxLogSize_,
                           NewLabel("L_kB", "kB", page),
                           NewLabel("L_MaxErrorEntries", "max. Einträge im ErrorLog:", page),
                           eMaxErrorEntries_}));
    layout->addWidget(CreateCataloguePanel(page), 1);
    return page;
}

QGroupBox* TF_DVRSetup::CreateCataloguePanel(QWidget* page) {
    gbRecDb_ = NewGroup("GB_RecDB", "Aufnahmedatenbank:", page);
    chkEnableRecDb_ = NewCheckBox("ChkB_EnableRecDB", "Aufnahmen in DB erfassen", gbRecDb_);
    eRecDb_ = NewValueEdit("E_RecDB", gbRecDb_);
    odRecDb_ = FileDialogOf("OD_RecDB", "Aufnahmedatenbank", {QStringLiteral("Alle Dateien (*)")});
    bBrowseRecDb_ =
        NewBrowseButton("B_BrowseRecDB", "Durchsuchen...", gbRecDb_, &odRecDb_, eRecDb_);
    lbRawRecPaths_ = new QListWidget(gbRecDb_);
    lbRawRecPaths_->setObjectName(QStringLiteral("LB_RawRecPaths"));
    SkipTranslation(*lbRawRecPaths_);
    odRawRecPath_ = FileDialogOf("OD_RawRecPath", "Rohaufnahmen", {});
    bAddRawRecPath_ = NewButton("B_AddRawRecPath", "Hinzufügen...", gbRecDb_);
    bDelRawRecPath_ = NewButton("B_DelRawRecPath", "Löschen", gbRecDb_);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(bAddRawRecPath_);
    buttons->addWidget(bDelRawRecPath_);
    buttons->addStretch();
    auto* paths = new QHBoxLayout;
    paths->addWidget(lbRawRecPaths_, 1);
    paths->addLayout(buttons);
    auto* layout = new QVBoxLayout(gbRecDb_);
    layout->addLayout(Row({chkEnableRecDb_, eRecDb_, bBrowseRecDb_}, 1));
    layout->addWidget(NewLabel("L_RawRecPaths", "Rohaufnahmen suchen in:", gbRecDb_));
    layout->addLayout(paths, 1);
    return gbRecDb_;
}

QWidget* TF_DVRSetup::CreateRecordingPage() {
    QWidget* page = NewPage("TS_Recording");
    chkMuteLineIn_ = NewCheckBox("ChkB_MuteLineIN", "Line-IN stummschalten", page);
    chkPreventHddSleep_ = NewCheckBox("ChkB_PreventHDDSleep", "HDD einschlafen verhindern", page);
    chkScrollLockBlinking_ =
        NewCheckBox("ChkB_ScrollLockBlinking", "Scroll Lock LED blinken lassen", page);
    eCaptureFileMask_ = NewValueEdit("E_CaptureFileMask", page);
    auto* options = new QVBoxLayout;
    for (QCheckBox* box : {chkMuteLineIn_, chkPreventHddSleep_, chkScrollLockBlinking_}) {
        options->addWidget(box);
    }
    options->addWidget(NewLabel("L_CaptureFileMask", "Capture-File Maske:", page));
    options->addWidget(eCaptureFileMask_);
    options->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(options, 1);
    top->addWidget(CreateFlagPanel(page), 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreateProgramKindPanel(page));
    layout->addLayout(top);
    layout->addWidget(CreateProgramsPanel(page), 1);
    return page;
}

QGroupBox* TF_DVRSetup::CreateFlagPanel(QWidget* page) {
    QGroupBox* group = NewGroup("GB_DefaultJobFlags", "Standard Job-Flags:", page);
    chkFlagReactivate_ = NewCheckBox("ChkB_FlagReactivate", "Rechner reaktivieren [r]", group);
    chkFlagRestart_ = NewCheckBox("ChkB_FlagRestart", "Rechner neustarten [b]", group);
    chkFlagSecondaryOs_ =
        NewCheckBox("ChkB_FlagSecondaryOS", "alternatives (sekundäres) OS [a]", group);
    chkFlagBios_ = NewCheckBox("ChkB_FlagBios", "BIOS-Wecker stellen [c]", group);
    chkFlagShutdown_ = NewCheckBox("ChkB_FlagShutdown", "Shutdown nach Job-Ende [s]", group);
    auto* layout = new QVBoxLayout(group);
    for (const FlagBox& flag : FlagBoxes()) {
        layout->addWidget(flag.box);
    }
    return group;
}

QWidget* TF_DVRSetup::CreateProgramsPanel(QWidget* page) {
    auto* panel = new QWidget(page);
    lTuner_ = NewLabel("L_Tuner", "Tuner-Software:", panel);
    eTuner_ = NewValueEdit("E_Tuner", panel);
    odTuner_ = FileDialogOf("OD_Tuner", "Tuner-Programm wählen",
                            {QStringLiteral("Programme (*)"), QStringLiteral("Alle Dateien (*)")});
    bBrowseTuner_ = NewBrowseButton("B_BrowseTuner", "Durchsuchen....", panel, &odTuner_, eTuner_);
    chkDontUseTunerSoft_ =
        NewCheckBox("Chkb_DontUseTunerSoft", "keine Tunersoftware benutzen ", panel);
    cbTunerScript_ = NewListBox("CB_TunerScript", panel);
    SkipTranslation(*cbTunerScript_);
    bEditTunerScript_ = NewButton("B_EditTunerScript", "Edit Tuner-Script...", panel);
    eCapSoft_ = NewValueEdit("E_CapSoft", panel);
    odCapSoft_ =
        FileDialogOf("OD_CapSoft", "Aufnahmeprogramm wählen",
                     {QStringLiteral("Programme (*)"), QStringLiteral("Alle Dateien (*)")});
    chkDontMinimizeCapSoft_ = NewCheckBox("ChkB_DontMinimizeCapSoft", "nicht Minimieren", panel);
    cbCaptureScript_ = NewListBox("CB_CaptureScript", panel);
    SkipTranslation(*cbCaptureScript_);
    auto* editCapture = NewButton("B_EditCaptureScript", "Edit Capture-Script...", panel);
    connect(bEditTunerScript_, &QPushButton::clicked, this,
            [this] { EditScript(*cbTunerScript_); });
    connect(editCapture, &QPushButton::clicked, this, [this] { EditScript(*cbCaptureScript_); });
    cbPrimaryOs_ = NewListBox("CB_PrimaryOS", panel);
    cbSecondaryOs_ = NewListBox("CB_SecondaryOS", panel);
    for (QComboBox* box : {cbTunerScript_, cbCaptureScript_, cbPrimaryOs_, cbSecondaryOs_}) {
        SkipTranslation(*box);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lTuner_, 0, 0);
    grid->addWidget(eTuner_, 0, 1);
    grid->addWidget(bBrowseTuner_, 0, 2);
    grid->addLayout(Row({chkDontUseTunerSoft_, cbTunerScript_}, 1), 1, 1);
    grid->addWidget(bEditTunerScript_, 1, 2);
    grid->addWidget(NewLabel("L_CapSoft", "Capture Software:", panel), 2, 0);
    grid->addWidget(eCapSoft_, 2, 1);
    grid->addWidget(
        NewBrowseButton("B_BrowseCapSoft", "Durchsuchen...", panel, &odCapSoft_, eCapSoft_), 2, 2);
    grid->addLayout(Row({chkDontMinimizeCapSoft_, cbCaptureScript_}, 1), 3, 1);
    grid->addWidget(editCapture, 3, 2);
    QGroupBox* os = NewGroup("GB_OS", "Einstellungen für Flag [a]:", panel);
    auto* osGrid = new QGridLayout(os);
    osGrid->addWidget(NewLabel("L_PrimaryOS", "Primär Betriebssystem:", os), 0, 0);
    osGrid->addWidget(cbPrimaryOs_, 0, 1);
    osGrid->addWidget(NewLabel("L_SecondaryOS", "Sekundär Betriebssystem:", os), 1, 0);
    osGrid->addWidget(cbSecondaryOs_, 1, 1);
    osGrid->setColumnStretch(1, 1);
    grid->addWidget(os, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* TF_DVRSetup::CreateGuidePage() {
    QWidget* page = NewPage("TS_EPGs");
    rbTvMovie_ = NewRadio("RB_TvMovie", "TV Movie:", page);
    eTvMovieDataBase_ = NewValueEdit("E_TVMovieDataBase", page);
    odTvMovie_ =
        FileDialogOf("OD_TvMovie", "Clickfinder DB öffen",
                     {QStringLiteral("TV-Daten (*.mdb)"), QStringLiteral("Alle Dateien (*)")});
    chkTvMovieDirectMode_ = NewCheckBox("ChkB_TvMovieDirectMode", "Direktmodus", page);
    QLabel* tvMovieLabel = NewLabel("L_TVMovieDataBase", "TV-Movie Clickfinder Datenbank:", page);
    QPushButton* tvMovieBrowse =
        NewBrowseButton("B_BrowseTvMovie", "Durchsuchen....", page, &odTvMovie_, eTvMovieDataBase_);
    tvMovieControls_ = {tvMovieLabel, eTvMovieDataBase_, tvMovieBrowse, chkTvMovieDirectMode_};
    rbNxTvEpg_ = NewRadio("RB_NxTvEpg", "NxTvEPG (http://nxtvepg.sourceforge.net):", page);
    eNxTvExe_ = NewValueEdit("E_NxTvExe", page);
    odNxTv_ = FileDialogOf("OD_NxTv", "nxtvepg-Programm wählen",
                           {QStringLiteral("Programme (*)"), QStringLiteral("Alle (*)")});
    QLabel* nxTvLabel = NewLabel("L_NxTvExe", "Programmpfad:", page);
    QPushButton* nxTvBrowse =
        NewBrowseButton("B_BrowseNxTv", "Durchsuchen...", page, &odNxTv_, eNxTvExe_);
    nxTvEpgControls_ = {nxTvLabel, eNxTvExe_, nxTvBrowse};
    rbXmlTv_ = NewRadio("RB_XmlTV", "XMLTV (http://xmltv.org)", page);
    QLabel* xmlTvFileLabel = NewLabel("L_XmlTvFile", "XMLTV-Datei:", page);
    eXmlTvFile_ = NewValueEdit("E_XmlTvFile", page);
    odXmlTv_ =
        FileDialogOf("OD_XmlTv", "XMLTV-Datei wählen",
                     {QStringLiteral("XMLTV-Dateien (*.xml)"), QStringLiteral("Alle Dateien (*)")});
    QPushButton* xmlTvBrowse =
        NewBrowseButton("B_BrowseXmlTv", "...", page, &odXmlTv_, eXmlTvFile_);
    QLabel* grabberLabel = NewLabel("L_XmlTvGrabber", "Grabber-Befehl:", page);
    eXmlTvGrabber_ = NewValueEdit("E_XmlTvGrabber", page);
    xmlTvControls_ = {xmlTvFileLabel, eXmlTvFile_, xmlTvBrowse, grabberLabel, eXmlTvGrabber_};
    rbNoEpg_ = NewRadio("RB_NoEpg", "kein EPG benutzen", page);
    chkPassiveUpdateMode_ = NewCheckBox("ChkB_PassiveUpdateMode", "Passiver Updatemodus", page);
    QLabel* passiveNote =
        NewLabel("L_PassiveUpdateMode", "(Nur Filter-Check und Datenübernahme)", page);
    passiveControls_ = {chkPassiveUpdateMode_, passiveNote};
    cbEpgExpireDays_ = NewNumberBox("CB_EpgExpireDays", kExpireDays, page);
    cbStartEarlier_ = NewNumberBox("CB_StartEarlier", kMarginItems, page);
    cbStopLater_ = NewNumberBox("CB_StopLater", kMarginItems, page);

    auto* guides = new QGridLayout;
    guides->setColumnMinimumWidth(0, 20);
    guides->addWidget(rbTvMovie_, 0, 0, 1, 3);
    guides->addWidget(tvMovieLabel, 1, 1);
    guides->addLayout(Row({eTvMovieDataBase_, tvMovieBrowse}, 0), 1, 2);
    guides->addWidget(chkTvMovieDirectMode_, 2, 2);
    guides->addWidget(rbNxTvEpg_, 3, 0, 1, 3);
    guides->addWidget(nxTvLabel, 4, 1);
    guides->addLayout(Row({eNxTvExe_, nxTvBrowse}, 0), 4, 2);
    guides->addWidget(rbXmlTv_, 5, 0, 1, 3);
    guides->addWidget(xmlTvFileLabel, 6, 1);
    guides->addLayout(Row({eXmlTvFile_, xmlTvBrowse}, 0), 6, 2);
    guides->addWidget(grabberLabel, 7, 1);
    guides->addWidget(eXmlTvGrabber_, 7, 2);
    guides->addWidget(rbNoEpg_, 8, 0, 1, 3);
    guides->setColumnStretch(2, 1);
    QGroupBox* margins = NewGroup("GB_TakeOver", "Zeitübernahme von TV-Guides:", page);
    margins->setLayout(
        Row({NewLabel("L_StartEarlier", "Startzeit:", margins), NewLabel("L_Minus", "-", margins),
             cbStartEarlier_, NewLabel("L_Min1", "Min.", margins),
             NewLabel("L_StopLater", "Endzeit:", margins), NewLabel("L_Plus", "+", margins),
             cbStopLater_, NewLabel("L_Min2", "Min.", margins)}));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(guides);
    layout->addLayout(Row({chkPassiveUpdateMode_, passiveNote}));
    layout->addLayout(
        Row({NewLabel("L_EpgExpireDays", "EPG Daten aufheben:", page), cbEpgExpireDays_,
             NewLabel("L_Days", "Tage", page), NewLabel("L_Unlimited", "(0 = unbegrenzt)", page)}));
    layout->addWidget(margins);
    layout->addStretch();
    return page;
}

QWidget* TF_DVRSetup::CreateBottomRow() {
    auto* row = new QWidget(this);
    cbLanguage_ = NewListBox("CB_Language", row);
    SkipTranslation(*cbLanguage_);
    auto* ok = NewButton("B_OK", "OK", row);
    auto* apply = NewButton("B_Apply", "Übernehmen", row);
    auto* abort = NewButton("B_Abort", "Abbrechen", row);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TF_DVRSetup::B_OKClick);
    connect(apply, &QPushButton::clicked, this, &TF_DVRSetup::B_ApplyClick);
    connect(abort, &QPushButton::clicked, this, &TF_DVRSetup::B_AbortClick);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewLabel("L_Language", "Sprache:", row));
    layout->addWidget(cbLanguage_);
    layout->addStretch();
    layout->addWidget(ok);
    layout->addWidget(apply);
    layout->addWidget(abort);
    return row;
}

void TF_DVRSetup::ConnectRules() {
    for (QRadioButton* button : {rbTvMovie_, rbNxTvEpg_, rbXmlTv_, rbNoEpg_}) {
        connect(button, &QRadioButton::clicked, this, [this, button] { GuideChosen(button); });
    }
    connect(chkEnableRecDb_, &QCheckBox::toggled, this, &TF_DVRSetup::UpdateCatalogueControls);
    connect(lbRawRecPaths_, &QListWidget::itemSelectionChanged, this,
            &TF_DVRSetup::UpdateCatalogueControls);
    connect(bAddRawRecPath_, &QPushButton::clicked, this, &TF_DVRSetup::AddRawRecPath);
    connect(bDelRawRecPath_, &QPushButton::clicked, this, &TF_DVRSetup::DeleteRawRecPath);
    connect(chkFlagReactivate_, &QCheckBox::clicked, this, &TF_DVRSetup::ReactivateClicked);
    connect(chkFlagBios_, &QCheckBox::clicked, this, &TF_DVRSetup::BiosClicked);
    connect(chkFlagRestart_, &QCheckBox::toggled, this, &TF_DVRSetup::ApplySecondaryOsRule);
    connect(cbPrimaryOs_, &QComboBox::currentIndexChanged, this,
            &TF_DVRSetup::ApplySecondaryOsRule);
    connect(cbSecondaryOs_, &QComboBox::currentIndexChanged, this,
            &TF_DVRSetup::ApplySecondaryOsRule);
    connect(chkDontUseTunerSoft_, &QCheckBox::clicked, this, &TF_DVRSetup::DontUseTunerClicked);
    connect(cbLanguage_, &QComboBox::activated, this, &TF_DVRSetup::LanguageChanged);
}

}  // namespace recolino
