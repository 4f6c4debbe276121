#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/boot_menu.h"
#include "shell/languages.h"
#include "ui/bios_alarm_box.h"
#include "ui/file_dialogs.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace recolino {

class TDVR;
class TDvrLog;
struct MainSettings;

/// The programme guide kinds the dialog offers.
enum class GuideKind { None, TvMovie, NxTvEpg, XmlTv };

/// The guide the recorder has: its kind and, for TV Movie, whether it reads the file directly.
struct GuideState {
    GuideKind kind = GuideKind::None;
    bool directMode = false;
};

/// What taking the settings over does outside the settings values. The program wires these to
/// the tray icon, the autostart entry, the other dialogs, the guide and the catalogue; an empty
/// hook does nothing (or answers no).
struct SetupHooks {
    /// The database driver can be used: the guide and the catalogue are offered.
    std::function<bool()> databaseAvailable = {};
    std::function<GuideState()> currentGuide = {};
    /// Makes a guide of the kind for the recorder from its settings, on the guide database
    /// databaseFile, replacing the old one. Throws (with a message) when it cannot be made.
    std::function<void(GuideKind kind, const std::string& databaseFile)> createGuide = {};
    std::function<void()> removeGuide = {};
    /// A guide of another source was made and everything is taken over: offers its daily
    /// update and starts the first one, over the settings dialog.
    std::function<void(QWidget& dialog)> guideSourceChosen = {};
    /// Hands an existing guide its program path (nxtvepg) and the database file it reads.
    std::function<void(const std::string& databaseFile)> refreshGuide = {};
    /// Closes the open catalogue; the main window opens it again at the new path.
    std::function<void()> closeCatalogue = {};
    std::function<void(bool on)> setTrayIcon = {};
    /// Translates every form and sends the recorder's state to the display again.
    std::function<void()> translateAll = {};
    std::function<bool()> taskSchedulerReady = {};
    /// Opens the reactivation account dialog; true when reactivation is set up afterwards.
    std::function<bool()> setUpTaskScheduler = {};
    /// For the default BIOS-alarm flag.
    CmosProfileChoice cmosProfile = {};
    std::function<std::vector<platform::BootEntry>()> bootEntries = {};
    /// Opens the script editor on the name; true after OK, with the name it ended with.
    std::function<bool(std::string&)> editScript = {};
    /// Writes the main-window settings and every recorder setting to the settings file.
    std::function<void()> saveSettings = {};
};

/// The settings dialog (F_DvrSetup, "Grundeinstellungen"): program, recording and guide pages.
class TF_DVRSetup : public QDialog {
    Q_OBJECT

  public:
    TF_DVRSetup(TDVR& dvr, MainSettings& mainSettings, TDvrLog& log, SetupHooks hooks,
                QWidget* parent = nullptr);

    /// Shows the dialog modally; true after OK.
    bool Execute();
    /// Fills every control from the settings (Execute does it before showing).
    void FormShow();
    /// Takes everything over; false (nothing changed) when an entry is refused with a message.
    bool TakeOver();

    /// Runs a file or folder dialog; the chosen path, or empty when cancelled. Tests answer here.
    std::function<std::string(QFileDialog&)> RunFileDialog;

  public slots:
    void B_OKClick();
    void B_ApplyClick();
    void B_AbortClick();

  protected:
    void reject() override;

  private:
    // Layout (tf_dvr_setup_layout.cpp).
    void CreateControls();
    QWidget* CreateProgramPage();
    QGroupBox* CreateCataloguePanel(QWidget* page);
    QWidget* CreateRecordingPage();
    QGroupBox* CreateFlagPanel(QWidget* page);
    QWidget* CreateProgramsPanel(QWidget* page);
    // Tuner and capture kinds (tf_dvr_setup_capture_kind.cpp).
    QGroupBox* CreateProgramKindPanel(QWidget* page);
    void ShowProgramKinds();
    void UpdateProgramKinds();
    void TakeOverProgramKinds();
    QWidget* CreateGuidePage();
    QWidget* CreateBottomRow();
    QPushButton* NewBrowseButton(const char* name, const char* caption, QWidget* parent,
                                 const FileDialogSpec* dialog, QLineEdit* edit);
    void ConnectRules();

    // Showing and page rules (tf_dvr_setup.cpp).
    void ShowProgramPage();
    void ShowRecordingPage();
    void ShowGuidePage();
    void FillOsBoxes();
    void FillScriptBoxes(const std::string& tuner, const std::string& capture);
    void FillLanguages();
    void UpdateTunerControls();
    void UpdateGuidePage();
    void UpdateCatalogueControls();
    void ApplySecondaryOsRule();
    void GuideChosen(QRadioButton* button);
    bool ChooseFileIfMissing(QLineEdit& edit, const FileDialogSpec& dialog,
                             bool nameSuffices = false);
    /// Makes and runs the dialog; the chosen path, or empty when cancelled.
    std::string ChooseFile(const FileDialogSpec& dialog);
    /// The XMLTV entries can make a guide: a file that exists, or a grabber that writes it.
    bool CheckXmlTvInput();
    void AddRawRecPath();
    void DeleteRawRecPath();
    void ReactivateClicked(bool checked);
    void BiosClicked(bool checked);
    void DontUseTunerClicked(bool checked);
    void EditScript(QComboBox& box);
    void LanguageChanged();
    /// Loads the box's translation when it is not the active one; true when it loaded one.
    bool SwitchLanguage();
    GuideKind ChosenGuide() const;

    // Taking over (tf_dvr_setup_apply.cpp), in this order.
    bool CheckInput();
    void TakeOverLogFile();
    void TakeOverCatalogue();
    void TakeOverProgramOptions();
    void TakeOverRecordingSettings();
    void TakeOverOperatingSystems();
    void TakeOverFlagsAndLog();
    void TakeOverLanguage();
    /// True when it made a guide of another source.
    bool TakeOverGuide();
    void RefreshGuide();
    void SaveSettings();

    /// A default flag letter and the box that stands for it.
    struct FlagBox {
        char letter;
        QCheckBox* box;
    };
    std::array<FlagBox, 5> FlagBoxes() const;

    TDVR& dvr_;
    MainSettings& mainSettings_;
    TDvrLog& log_;
    SetupHooks hooks_;
    LanguageList languages_;
    std::string languageAtShow_;  ///< restored by "Abbrechen"
    int activeLanguage_ = -1;     ///< the language box's entry of the active translation
    std::vector<platform::BootEntry> bootEntries_;

    // Program page.
    QComboBox* cbAutoStart_ = nullptr;
    QCheckBox* chkChanListNamesOnly_ = nullptr;
    QCheckBox* chkMinimizeToTray_ = nullptr;
    QLineEdit* eCTimeStartRecording_ = nullptr;
    QLineEdit* eCTimeShutDown_ = nullptr;
    QLineEdit* eLogfile_ = nullptr;
    QCheckBox* chkDvrLog_ = nullptr;
    QLineEdit* eMaxLogSize_ = nullptr;
    QLineEdit* eMaxErrorEntries_ = nullptr;
    QGroupBox* gbRecDb_ = nullptr;
    QCheckBox* chkEnableRecDb_ = nullptr;
    QLineEdit* eRecDb_ = nullptr;
    QPushButton* bBrowseRecDb_ = nullptr;
    QListWidget* lbRawRecPaths_ = nullptr;
    QPushButton* bAddRawRecPath_ = nullptr;
    QPushButton* bDelRawRecPath_ = nullptr;
    // Recording page.
    QCheckBox* chkMuteLineIn_ = nullptr;
    QCheckBox* chkPreventHddSleep_ = nullptr;
    QCheckBox* chkScrollLockBlinking_ = nullptr;
    QLineEdit* eCaptureFileMask_ = nullptr;
    QCheckBox* chkFlagReactivate_ = nullptr;
    QCheckBox* chkFlagRestart_ = nullptr;
    QCheckBox* chkFlagSecondaryOs_ = nullptr;
    QCheckBox* chkFlagBios_ = nullptr;
    QCheckBox* chkFlagShutdown_ = nullptr;
    QLabel* lTuner_ = nullptr;
    QLineEdit* eTuner_ = nullptr;
    QPushButton* bBrowseTuner_ = nullptr;
    QCheckBox* chkDontUseTunerSoft_ = nullptr;
    QComboBox* cbTunerScript_ = nullptr;
    QPushButton* bEditTunerScript_ = nullptr;
    QLineEdit* eCapSoft_ = nullptr;
    QCheckBox* chkDontMinimizeCapSoft_ = nullptr;
    QComboBox* cbCaptureScript_ = nullptr;
    QComboBox* cbTunerKind_ = nullptr;
    QLineEdit* eTunerCommand_ = nullptr;
    QComboBox* cbCaptureKind_ = nullptr;
    QLineEdit* eCaptureCommand_ = nullptr;
    QComboBox* cbPrimaryOs_ = nullptr;
    QComboBox* cbSecondaryOs_ = nullptr;
    // Guide page.
    QRadioButton* rbTvMovie_ = nullptr;
    QRadioButton* rbNxTvEpg_ = nullptr;
    QRadioButton* rbXmlTv_ = nullptr;
    QRadioButton* rbNoEpg_ = nullptr;
    std::vector<QWidget*> tvMovieControls_;
    std::vector<QWidget*> nxTvEpgControls_;
    std::vector<QWidget*> xmlTvControls_;
    std::vector<QWidget*> passiveControls_;
    QLineEdit* eTvMovieDataBase_ = nullptr;
    QCheckBox* chkTvMovieDirectMode_ = nullptr;
    QLineEdit* eNxTvExe_ = nullptr;
    QLineEdit* eXmlTvFile_ = nullptr;
    QLineEdit* eXmlTvGrabber_ = nullptr;
    QCheckBox* chkPassiveUpdateMode_ = nullptr;
    QComboBox* cbEpgExpireDays_ = nullptr;
    QComboBox* cbStartEarlier_ = nullptr;
    QComboBox* cbStopLater_ = nullptr;
    // Below the pages.
    QComboBox* cbLanguage_ = nullptr;
    // File dialogs, made when used.
    FileDialogSpec odLogfile_;
    FileDialogSpec odRecDb_;
    FileDialogSpec odTuner_;
    FileDialogSpec odCapSoft_;
    FileDialogSpec odTvMovie_;
    FileDialogSpec odNxTv_;
    FileDialogSpec odXmlTv_;
    FileDialogSpec odRawRecPath_;
};

}  // namespace recolino
