#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/date_time.h"
#include "ui/bios_alarm_box.h"
#include "ui/broadcast_source.h"
#include "ui/edit_job_times.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace recolino {

class TDVR;
class TDvrJob;
struct MainSettings;

/// What the job editor reads and writes besides the job.
struct EditJobContext {
    TDVR& dvr;  ///< channels, job list, settings (StartEarlier and StopLater are written back)
    const MainSettings& mainSettings;  ///< ChanListNamesOnly, UseTaskScheduler
    CmosProfileChoice cmosProfile;     ///< for the BIOS-alarm box
    /// Shows the Task Scheduler account dialog (it may switch UseTaskScheduler on).
    std::function<void()> setUpTaskScheduler;
};

/// The job editor (F_EditJob): start, duration, stop, channel, kind, options, name and script
/// of one job, and, with a programme guide, a broadcast to take the times from. OK runs the
/// checks and writes the job; a job the recorder moves or frees meanwhile closes the editor.
class TF_EditJob : public QDialog {
    Q_OBJECT

  public:
    explicit TF_EditJob(EditJobContext context, QWidget* parent = nullptr);

    /// Shows the editor modally for the job; true when it closed with OK (the job is written).
    bool Execute(TDvrJob& job, bool existing);
    /// The set-up Execute shows, and its end; tests drive the editor between the two.
    void Prepare(TDvrJob& job, bool existing);
    void Finish();

    /// The programme guide's broadcasts; none hides the guide panel.
    void SetBroadcastSource(BroadcastSource* source) { guide_ = source; }
    bool FollowsNow() const { return followsNow_; }
    /// After a refused OK: the colliding job the user chose to open instead, if any.
    const TDvrJob* JobToOpen() const { return jobToOpen_; }

    /// Opens the channel dialog; true when it wrote the table.
    std::function<bool()> DefineChannels;
    /// Opens the script editor on the named script; true after OK, with the name it ended with.
    std::function<bool(std::string&)> EditScript;

  public slots:
    /// The job is being moved or freed by the recorder: close without writing.
    void CancelEdit();
    void B_OKClick();
    /// After the channel dialog wrote the table, the channel box is filled anew.
    void B_ChannelDefinitionClick();
    /// Edits the chosen script (the default capture script for "Default Script") and selects
    /// the script the editor ended with.
    void B_ScriptEditorClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Layout (tf_edit_job_layout.cpp).
    void CreateControls();
    QGroupBox* CreateGuidePanel();
    QGroupBox* CreateJobSettings();
    QGroupBox* CreateOptions();
    QWidget* CreateButtons();
    void ConnectControls();

    /// A flag letter and the box that stands for it.
    struct FlagBox {
        char letter;
        QCheckBox* box;
    };

    // Set-up and writing (tf_edit_job.cpp).
    void ResetEditState(bool existing);
    void ShowJob(const TDvrJob& job, bool existing);
    void ShowExistingJob(const TDvrJob& job);
    void ShowNewJob();
    void FillScripts(const std::string& jobScript);
    void WatchJob(TDvrJob& job);
    void WriteJob(TDvrJob& job) const;
    /// The boxes in the order their letters are written.
    std::array<FlagBox, 6> FlagBoxes() const;
    std::string FlagsText() const;

    // Time fields (tf_edit_job_fields.cpp).
    TDateTime Start() const;
    TDateTime Stop() const;
    void SetStart(TDateTime start);
    void SetStop(TDateTime stop);
    JobDuration Duration() const;
    void ShowDuration(const JobDuration& duration);
    void StopFollowsDuration(bool byUser);
    void DurationFollowsStop();
    void DurMinutesChanged();
    void DurMinutesExit();
    void StartTimeClicked();
    void ChannelChanged();
    void NameEdited();
    void NameClicked();

    // Options (tf_edit_job_fields.cpp).
    void ApplyRestartRule();
    void ApplySecondaryOsRule();
    void ReactivateClicked(bool checked);
    void RestartClicked(bool checked);
    void BiosClicked(bool checked);
    void EpgUpdateOnlyClicked(bool checked);
    void EnableChannelAndScript(bool enabled);

    // Guide panel (tf_edit_job_guide.cpp).
    void ShowGuidePanel(bool visible);
    /// As a dialog is placed when it is shown: over its parent window, else on its screen.
    void CentreOnParentOrScreen();
    void RefreshBroadcasts();
    void FillBroadcasts(const std::string& channelName, TDateTime day);
    void SelectBroadcastAt(TDateTime start);
    void BroadcastSelected();
    void BroadcastActivated();
    void MarginChanged();
    void TakeOverBroadcast();
    void ShowDescriptionWindow();
    const Broadcast* SelectedBroadcast() const;
    int Margin(const QComboBox& box, int fallback) const;

    EditJobContext context_;
    BroadcastSource* guide_ = nullptr;
    TDvrJob* job_ = nullptr;       ///< cleared when the recorder invalidates it
    std::shared_ptr<bool> watch_;  ///< alive while job_ is watched for invalidation
    bool existing_ = false;
    bool followsNow_ = false;
    const TDvrJob* jobToOpen_ = nullptr;
    bool nameSelected_ = false;
    int rememberedChannelIndex_ = -1;
    std::optional<QElapsedTimer> lastStartTimeClick_;
    std::vector<Broadcast> broadcasts_;  ///< the list's broadcasts, in list order
    std::string shownChannel_;
    TDateTime shownDay_ = -1;

    QGroupBox* gbEpg_ = nullptr;
    QListWidget* lbTelecasts_ = nullptr;
    QPlainTextEdit* mDescription_ = nullptr;
    QComboBox* cbStartEarlier_ = nullptr;
    QComboBox* cbStopLater_ = nullptr;
    QGroupBox* gbJobSettings_ = nullptr;
    QDateEdit* dtpStartDate_ = nullptr;
    QTimeEdit* dtpStartTime_ = nullptr;
    QLineEdit* startTimeText_ = nullptr;  ///< the start-time picker's text, which gets clicks
    QComboBox* cbDurHours_ = nullptr;
    QComboBox* cbDurMinutes_ = nullptr;
    QDateEdit* dtpEndDate_ = nullptr;
    QTimeEdit* dtpEndTime_ = nullptr;
    QLabel* lChannel_ = nullptr;
    QComboBox* cbChannel_ = nullptr;
    QPushButton* bChannelDefinition_ = nullptr;
    QComboBox* cbType_ = nullptr;
    QCheckBox* chkEpgUpdateOnly_ = nullptr;
    QLineEdit* eJobName_ = nullptr;
    QLabel* lScript_ = nullptr;
    QComboBox* cbCaptureScript_ = nullptr;
    QPushButton* bScriptEditor_ = nullptr;
    QCheckBox* chkReactivate_ = nullptr;
    QCheckBox* chkRestart_ = nullptr;
    QCheckBox* chkRebootSecondary_ = nullptr;
    QCheckBox* chkBios_ = nullptr;
    QCheckBox* chkShutdownAfterFinish_ = nullptr;
};

}  // namespace recolino
