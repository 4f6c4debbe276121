#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "recdb/rec_files.h"
#include "shell/date_time.h"

class QComboBox;
class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace recolino {

class TRecording;

/// The recording view (F_RecView): one catalogue entry with its times, status, description
/// and file list. OK writes the entry's properties; the caller's update bracket stores them.
class TF_RecView : public QDialog {
    Q_OBJECT

  public:
    /// now: the present moment, shown where the recording has no time of its own.
    explicit TF_RecView(std::function<TDateTime()> now, QWidget* parent = nullptr);

    /// The file dialog opens in the first recording folder (none: where it was).
    void SetRecordingFolder(const std::string& folder);
    /// Shows the view modally; true when it closed with OK.
    bool Execute(TRecording& recording);
    /// The set-up Execute shows; tests drive the view after it.
    void Prepare(TRecording& recording);

    /// Runs the dialog that picks a video file to add: the chosen path, or empty when
    /// cancelled. Modal unless a test replaces it.
    std::function<std::string(QFileDialog&)> RunFileDialog;

  public slots:
    void B_OKClick();
    void B_AddFileClick();
    void B_DelFileEntryClick();
    void B_DelAllFileEntriesClick();
    void LB_FilesClick();

  private:
    // Layout (tf_rec_view_layout.cpp).
    void CreateControls();
    QWidget* CreateFields();
    QWidget* CreateFilePanel();
    QWidget* CreateButtons();

    /// The listed files with their sizes now (0 for missing ones), the newest change time and
    /// the total size of those that exist.
    struct ListedFiles {
        TRecFiles files;
        TDateTime newest = 0;
        std::int64_t totalBytes = 0;
    };
    ListedFiles ScanListedFiles() const;
    void UpdateDisplay();
    std::string ChooseVideoFile();
    static void ShowMoment(QDateEdit& date, QTimeEdit& time, TDateTime moment);
    static TDateTime MomentOf(const QDateEdit& date, const QTimeEdit& time);
    TDateTime OrNow(TDateTime moment) const;

    std::function<TDateTime()> now_;
    TRecording* recording_ = nullptr;

    QLineEdit* eTitle_ = nullptr;
    QLineEdit* eChannelName_ = nullptr;
    QComboBox* cbStatus_ = nullptr;
    QDateEdit* dtpStartDate_ = nullptr;
    QTimeEdit* dtpStartTime_ = nullptr;
    QDateEdit* dtpEndDate_ = nullptr;
    QTimeEdit* dtpEndTime_ = nullptr;
    QDateEdit* dtpLastChangeDate_ = nullptr;
    QTimeEdit* dtpLastChangeTime_ = nullptr;
    QLabel* lDuration_ = nullptr;
    QLabel* lSize_ = nullptr;
    QPlainTextEdit* mDescription_ = nullptr;
    QListWidget* lbFiles_ = nullptr;
    QPushButton* bDelFileEntry_ = nullptr;
    QPushButton* bDelAllFileEntries_ = nullptr;
    std::string fileFolder_;  ///< where the file dialog opens
};

}  // namespace recolino
