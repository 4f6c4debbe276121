#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "power/cmos_dump.h"
#include "power/planned_wake_up.h"
#include "shell/installed_files.h"
#include "ui/user_prompts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class QTreeWidget;

namespace recolino {

class BiosSteps;
class TCmosAccess;
class TWakeLog;
class TWakeTest;
namespace platform {
class Clock;
}

/// What the CMOS profile dialog works with. Not owned; all outlive the dialog.
struct CsGuiContext {
    BiosSteps& bios;         ///< the profiles, the one in use, the BIOS's name and date
    TCmosAccess& cmos;       ///< held open while the dialog is shown
    platform::Clock& clock;  ///< today, for the alarm read back and the analysis's profile
    UserPrompts& prompts;    ///< names and files
    const TWakeLog* wakeLog = nullptr;  ///< the checked wake-ups; none: the page stays empty
    TWakeTest* wakeTest = nullptr;      ///< none: no wake test is offered
    /// An installation gets its helper from the package; a build from its source folder.
    ProgramOrigin origin = {};
};

/// The CMOS profile dialog (F_CSGUI): chooses, edits and creates the BIOS alarm profiles,
/// saves, compares and restores the CMOS, and finds the alarm's addresses by itself. Without
/// CMOS access (no helper, no ports) it still opens, says why, and offers to install the
/// helper; it then shows no CMOS values at all.
class TF_CSGUI : public QDialog {
    Q_OBJECT

  public:
    explicit TF_CSGUI(CsGuiContext context, QWidget* parent = nullptr);
    ~TF_CSGUI() override;

    /// Refreshes everything from the recorder and the CMOS (also after apply, delete and
    /// restore).
    void FormShow();
    bool CmosReadable() const { return cmosOpen_; }

  public slots:
    void CB_CmosProfilesChange();
    void B_ApplyClick();
    void B_OKClick();
    void B_NewProfileClick();
    void B_RenameProfileClick();
    void B_DeleteProfileClick();
    void B_SaveCMOSClick();
    void B_CompareClick();
    void B_LoadCMOSClick();
    void B_currentValsClick();
    void B_AnalyzeCmosClick();
    void B_HowToClick();
    void B_InstallIoDriverClick();
    void B_UnistallWinIoClick();
    void B_WakeTestClick();
    /// Offers the wake test for the chosen mechanism, or says what it lacks.
    void ShowWakeTest();

  protected:
    /// The CMOS access is opened when the dialog appears and given back when it goes.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Layout (tf_csgui_layout.cpp).
    void CreateControls();
    QWidget* CreateBiosGroup();
    QWidget* CreateProfileGroup();
    QWidget* CreateCmosGroup();
    QWidget* CreateAnalysisGroup();
    QLayout* CreateButtonRow();
    void ConnectEditsToApply();
    QWidget* CreateProfilePage();

    // Wake log page (tf_csgui_wake_log.cpp).
    QWidget* CreateWakeLogPage();
    void ShowWakeLog();
    QWidget* CreateWakeTestRow(QWidget* parent);
    WakeMechanism ChosenWakeMechanism() const;

    // Show steps and CMOS access (tf_csgui.cpp).
    void OpenCmos();
    void CloseCmos();
    void ShowCmosAvailability();
    void ShowAlarmSwitch();
    void CheckAlarmReadable();
    void ShowProfileState();

    // Profiles (tf_csgui_profiles.cpp).
    void RefillProfileBox();
    void UpdateProfileEdits();
    int ProfileItem() const;  ///< the box's item; 0 = no profile
    std::string EditedProfileText() const;
    std::string EditText(const QLineEdit& edit) const;

    // Dump files (tf_csgui_dumps.cpp).
    std::optional<std::string> AskForFile(const FileRequest& request);
    std::optional<CmosBytes> ReadDumpOrComplain(const std::string& path);
    std::optional<CmosBytes> LiveBytesOrComplain();
    void ShowResults(const std::vector<std::string>& lines);

    CsGuiContext context_;
    bool cmosOpen_ = false;  ///< this dialog holds the CMOS access open

    QLabel* biosName_ = nullptr;
    QLabel* biosDate_ = nullptr;
    QLabel* rtcEnabled_ = nullptr;
    QLabel* alarmTime_ = nullptr;
    QLabel* profileState_ = nullptr;
    QLabel* cmosUnavailable_ = nullptr;
    QPushButton* bInstallIoDriver_ = nullptr;
    QPushButton* bUninstallIoDriver_ = nullptr;

    QComboBox* cbProfiles_ = nullptr;
    QLineEdit* eDay_ = nullptr;
    QComboBox* cbDayStartBit_ = nullptr;
    QLineEdit* eHour_ = nullptr;
    QLineEdit* eMinute_ = nullptr;
    QLabel* lSecond_ = nullptr;
    QLineEdit* eSecond_ = nullptr;
    QCheckBox* chkBcdMode_ = nullptr;
    QLineEdit* eEnDisable_ = nullptr;
    QComboBox* cbEnDisFlags_ = nullptr;
    QLineEdit* eCsHighByte_ = nullptr;
    QLineEdit* eCsLowByte_ = nullptr;
    QWidget* profileFields_ = nullptr;  ///< the edits and lists of one profile
    QPushButton* bNewProfile_ = nullptr;
    QPushButton* bRenameProfile_ = nullptr;
    QPushButton* bDeleteProfile_ = nullptr;

    QWidget* cmosGroup_ = nullptr;      ///< save, restore, current values, compare
    QWidget* analysisGroup_ = nullptr;  ///< the automatic analysis
    QComboBox* cbAutoDay_ = nullptr;
    QTimeEdit* dtpAutoTime_ = nullptr;
    QPlainTextEdit* mResults_ = nullptr;
    QPushButton* bApply_ = nullptr;

    QLabel* lWakeShare_ = nullptr;
    QTreeWidget* twWakeLog_ = nullptr;
    QComboBox* cbWakeTestMechanism_ = nullptr;
    QComboBox* cbWakeTestAction_ = nullptr;
    QPushButton* bWakeTest_ = nullptr;
};

/// The file dialog of the dump files, with the given title.
FileRequest DumpFileRequest(std::string title, bool save = false);
/// The one that asks for the dump to compare with or analyse.
FileRequest CompareWithRequest();

/// Opens the dialog modally over parent, translated.
void ShowCmosSetup(const CsGuiContext& context, QWidget& parent);

}  // namespace recolino
