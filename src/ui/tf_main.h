#pragma once

#include <QMainWindow>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/script_simulation.h"
#include "ui/tf_dvr_setup.h"

class QAbstractScrollArea;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace recolino {

class BiosSteps;
class BroadcastSource;
class JobListView;
class PowerSteps;
class TDVR;
class TDvrLog;
class TDvrJob;
class TF_ChannelDefinition;
class TF_DVRSetup;
class TF_EditJob;
class TF_ScriptEditor;
class TF_RecView;
class TRecDB;
class TRecording;
class GuideBroadcasts;
struct MainSettings;
struct StateLook;

/// What the main window works with besides the recorder. Not owned; all outlive the window.
struct MainWindowContext {
    PowerSteps& power;         ///< stand-by
    BiosSteps& bios;           ///< the job editor's BIOS-alarm rule
    TDvrLog& log;              ///< the error page
    MainSettings& settings;    ///< read at start, written at close-down
    std::string settingsPath;  ///< lino.ini
    /// Opens the CMOS profile dialog over the window.
    std::function<void(QWidget& parent)> openCmosSetup = nullptr;
    /// The settings dialog's reach into the guide, the catalogue and the boot menu; the window
    /// adds what it does itself (tray icon, translation, the other dialogs, saving).
    SetupHooks setupHooks = {};
};

/// The command interface and the single-instance channel, as main() wires them.
struct MainWindowCommands {
    /// Runs a command line; an empty text runs the program's own command line.
    std::function<bool(std::string_view)> processCommandLine;
    /// The own command line asked for -minimize.
    std::function<bool()> startMinimized;
    /// Lets command lines of later starts in (they wait until the window has been made).
    std::function<void()> acceptForwardedCommands;
    /// The script editor's simulation on this desktop's keyboard layout and registry.
    std::function<ScriptSimulation(const std::vector<std::string>&, const TDvrJob*)>
        simulateScript = {};
};

/// The main window (F_Main): the job list, the error page, quick recording, the status bar,
/// the menus and the tray icon. It owns the recorder from its creation to the close-down.
class TF_Main : public QMainWindow {
    Q_OBJECT

  public:
    TF_Main(MainWindowContext context, std::unique_ptr<TDVR> dvr, QWidget* parent = nullptr);
    ~TF_Main() override;

    void SetCommands(MainWindowCommands commands) { commands_ = std::move(commands); }

    /// The window's creation after the recorder exists: translation, help file, caption,
    /// state listener, log display, timers, tray icon, then the own command line; from then on
    /// forwarded command lines are let in, whether or not the window is ever activated. Call
    /// it after SetCommands and before the window is shown.
    void CreateEvent();
    /// Every activation: refreshes the lists; the first one also minimises for -minimize or,
    /// on the first run, opens the settings dialog.
    void ActivateEvent();
    /// Saves the column layout and the main-window settings, detaches from the log, removes
    /// the tray icon and frees the recorder. Runs once.
    void CloseDown();

    void UpdateJobListView();
    void GetChannels();
    std::string GetLvJobListColumns();
    void UpdateJobOptions();
    void UpdateErrorLogOptions();
    void UpdateRecDbOptions();

    // Recordings catalogue (tf_main_recdb.cpp).
    /// Start-up: opens the catalogue when it is enabled, named and databases are usable, and
    /// shows its page; a failure switches the catalogue and database use off for the run.
    void OpenRecDbAtStart();
    /// After the settings dialog's OK: closes the catalogue when it is now disabled, opens it
    /// when it is enabled, closed and named. A failing open is shown to the user.
    void ApplyRecDbSettings();
    /// Hides the page and frees the catalogue (its rows stay). The settings dialog calls it
    /// when the catalogue's file changes.
    void CloseRecDb();
    /// The recorder has ended a recording: catalogue the head job's capture files.
    void AddNewRawRec();
    void UpdateRecDisplay();
    /// Where new recordings take their descriptions from instead of the recorder's guide
    /// (none: the recorder's guide, when it has one).
    void SetRecordingGuide(BroadcastSource* guide);
    TRecDB* RecDb() { return recDb_.get(); }
    TF_RecView& RecView();

    /// The recorder's state listener.
    void UpdateStateDisplay(int code);
    void UpdateTimeDisplay();
    void SetAppIcon(std::string name);
    void SetAppToolTip(std::string_view text);
    void CreateTrayIcon();
    void DestroyTrayIcon();
    void MinimizeToTray();
    void RestoreFromTray();
    /// A job came from outside: refresh the list and flash "LINO_TVGJOBOK" for 1.5 seconds.
    void JobsChangedFromOutside();

    TDVR& Dvr() { return *dvr_; }
    /// The dialogs below are made at their first use.
    TF_EditJob& EditJob();
    TF_ChannelDefinition& ChannelDefinition();
    TF_ScriptEditor& ScriptEditor();
    TF_DVRSetup& DvrSetup();
    const std::string& StatusText() const { return statusText_; }
    const std::string& CurrentIconName() const { return iconName_; }
    bool MinimizedToTray() const { return minimizedToTray_; }

  public slots:
    void B_NewJobClick();
    void B_EditJobClick();
    void B_DelJobClick();
    void B_DelTypeClick();
    void B_QuickRecordClick();
    void B_StopClick();
    void B_StandByClick();
    void ChkB_DontShutdownClick();
    void B_AddRecManuallyClick();
    void B_EditRecClick();
    void B_DelRecClick();
    void B_DelAllRecsClick();
    void B_CompactRecDBClick();
    void B_DelErrorClick();
    void B_ClearErrorLogClick();
    /// The settings dialog; the channel boxes and the list follow what it changed.
    void MI_SettingsClick();
    /// The channel dialog; after it wrote the table the channel box and the list follow.
    void MI_DefineChannelsClick();
    void MI_ManualClick();
    void MI_BIOSSetupClick();
    /// The Task Scheduler account dialog, modally.
    void MI_TaskPlanerSetupClick();
    /// Opens the auto-recording dialog (asking to set up a guide first when there is none).
    void MI_AutorecordingClick();
    void MI_AboutClick();
    /// "Programmführer jetzt aktualisieren": a guide update from now on.
    void MI_UpdateGuideNowClick();
    void Timer_ResetIconTimer();

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    SetupHooks MakeSetupHooks();
    /// The BIOS-alarm boxes' profile check, with the CMOS dialog over this window.
    CmosProfileChoice CmosProfile();
    void SaveAllSettings();

    // Layout (tf_main_layout.cpp).
    void CreateControls();
    void CentreOnScreen();
    QWidget* CreateTopRow();
    QTabWidget* CreatePages();
    QWidget* CreateJobPage();
    QWidget* CreateRecordingsPage();
    QWidget* CreateErrorPage();
    QWidget* CreateQuickRecordRow();
    void CreateStatusBar();
    void CreateMenus();
    void CreateContextMenus();
    void CreateTrayMenu();
    void CreateTimers();
    using Command = void (TF_Main::*)();
    /// An action of the window; command (if any) runs when it is triggered.
    QAction* NewAction(const char* name, const char* caption, Command command = nullptr);
    /// Opens the menu on a right click into the view, after beforeOpen set its entries.
    void AttachContextMenu(QAbstractScrollArea& view, QMenu& menu, Command beforeOpen);

    // Jobs (tf_main_jobs.cpp).
    void NewJob();
    /// The editor closed to open a job its new times collided with: opens that one.
    void OpenCollidingJob();
    void ConnectGuide();
    void DeleteJobsOfType(int selectedRow);
    bool CanDeleteRow(int row) const;
    void SelectJobRow(int row);
    void RenameJob(int row, const QString& name);

    // Recordings catalogue (tf_main_recdb.cpp).
    void OpenRecDb();
    int SelectedRecRow() const;
    /// The recording view, its file dialog in the first recording folder.
    bool ExecuteRecView(TRecording& recording);
    void ShowRecDbPage(bool visible);

    // State and tray (tf_main_state.cpp).
    void ApplyStateLook(const StateLook& look);
    /// Greys "Programmführer jetzt aktualisieren" while an update runs or no guide is set.
    void UpdateGuideAction();
    bool TrayActive() const;
    void TrayActivated(int reason);
    void ReloadErrorLog();
    void UpdateErrorPageCaption();

    MainWindowContext context_;
    std::unique_ptr<TDVR> dvr_;
    MainWindowCommands commands_;
    bool closedDown_ = false;
    /// The context of the dialogs queued for after the current event; deleted by the
    /// close-down, which so drops them before they reach the freed recorder.
    QObject* queuedDialogs_ = new QObject(this);
    bool activatedOnce_ = false;
    std::string statusText_;
    std::string iconName_ = "LINO_Normal";
    bool minimizedToTray_ = false;
    int lastErrorCount_ = -1;
    /// A reload of the error page is queued: a burst of errors reloads it once.
    std::atomic<bool> errorLogReloadQueued_{false};
    std::string helpFile_;

    std::unique_ptr<TRecDB> recDb_;
    BroadcastSource* guide_ = nullptr;

    TF_EditJob* editJob_ = nullptr;
    TF_ChannelDefinition* channelDefinition_ = nullptr;
    TF_ScriptEditor* scriptEditor_ = nullptr;
    TF_DVRSetup* dvrSetup_ = nullptr;
    TF_RecView* recView_ = nullptr;
    std::unique_ptr<GuideBroadcasts> guideBroadcasts_;  ///< the editor's broadcasts
    QPushButton* bStandBy_ = nullptr;
    QTabWidget* pcMain_ = nullptr;
    QWidget* tsMain_ = nullptr;
    QWidget* tsRawRecs_ = nullptr;
    QWidget* tsErrorLog_ = nullptr;
    JobListView* lvJobList_ = nullptr;
    QPushButton* bNewJob_ = nullptr;
    QPushButton* bEditJob_ = nullptr;
    QPushButton* bDelJob_ = nullptr;
    QPushButton* bDelType_ = nullptr;
    QCheckBox* chkDontShutdown_ = nullptr;
    QTreeWidget* lvRecs_ = nullptr;
    QPushButton* bEditRec_ = nullptr;
    QPushButton* bDelRec_ = nullptr;
    QPushButton* bDelAllRecs_ = nullptr;
    QPushButton* bCompactRecDB_ = nullptr;
    QListWidget* lbErrorLog_ = nullptr;
    QPushButton* bDelError_ = nullptr;
    QPushButton* bClearErrorLog_ = nullptr;
    QComboBox* cbChannel_ = nullptr;
    QComboBox* cbDurMinutes_ = nullptr;
    QPushButton* bQuickRecord_ = nullptr;
    QPushButton* bStop_ = nullptr;
    QLabel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QMenu* pmTrayIcon_ = nullptr;
    QAction* miUpdateGuideNow_ = nullptr;
    QAction* pmiEditJob_ = nullptr;
    QAction* pmiDelJob_ = nullptr;
    QAction* pmiDelType_ = nullptr;
    QAction* pmiEditRec_ = nullptr;
    QAction* pmiDelRec_ = nullptr;
    QAction* pmiDelAllRecs_ = nullptr;
    QAction* pmiDelError_ = nullptr;
    QAction* pmiClearErrorLog_ = nullptr;
    QAction* pmTrayStandby_ = nullptr;
    QAction* pmTrayStop_ = nullptr;
    QTimer* timerResetIcon_ = nullptr;
    QTimer* timerUpdateTimeDisplay_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
};

}  // namespace recolino
