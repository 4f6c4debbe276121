#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace recolino {

class JobListOwner;
struct MainSettings;
struct RecorderSettings;

/// What the reactivation settings dialog reads and writes.
struct TsGuiContext {
    /// ReactivationTaskName, SleepType. The account of the Windows task (DVR_UserName and its
    /// password) means nothing to a systemd timer: it stays stored as read, never shown.
    RecorderSettings& settings;
    MainSettings& mainSettings;  ///< UseTaskScheduler
    /// The recorder: whether the task exists, deleting it, setting up the next wake-up.
    JobListOwner& recorder;
    /// Writes both parts of the settings file.
    std::function<void()> saveSettings;
};

/// The reactivation task's settings (F_TSGUI): task name, the standby kind used after
/// reactivated jobs, and whether the job editor offers reactivation at all; it explains how
/// the machine is woken.
class TF_TSGUI : public QDialog {
    Q_OBJECT

  public:
    explicit TF_TSGUI(TsGuiContext context, QWidget* parent = nullptr);

    /// Fills the controls from the settings (also when the dialog is shown).
    void FormShow();

  public slots:
    /// The name and the standby box are usable only while reactivation is allowed.
    void SetStateOfControls();
    /// A renamed task replaces the old one at once; then everything is stored and written.
    void B_OKClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void StoreTaskName();

    TsGuiContext context_;
    QLabel* taskNameLabel_ = nullptr;
    QLabel* sleepTypeLabel_ = nullptr;
    QLineEdit* taskName_ = nullptr;
    QComboBox* sleepType_ = nullptr;
    QCheckBox* tsEnable_ = nullptr;
};

}  // namespace recolino
