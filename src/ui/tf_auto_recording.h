#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/dvr_filter.h"
#include "epg/telecast.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace recolino {

class DbError;

class TDVR;
class TEPG;

/// The auto-recording dialog (F_AutoRecording): the ten filters of the recorder, edited as
/// search phrases or as SQL, tried against the guide and applied. Applied filters are in force
/// at once; when the dialog closes after an apply, the auto-recording check runs.
class TF_AutoRecording : public QDialog {
    Q_OBJECT

  public:
    TF_AutoRecording(TDVR& dvr, TEPG& guide, QWidget* parent = nullptr);
    ~TF_AutoRecording() override;

    /// FormShow, then the dialog modally.
    int Execute();
    /// A filter was applied since the dialog was shown.
    bool JobListNeedsUpdate() const { return jobListNeedsUpdate_; }

  public slots:
    void FormShow();
    void LV_FilterListClick();
    void B_TestClick();
    void B_ApplyClick();
    void B_OkClick();
    void B_CancelClick();
    void B_ResetClick();
    void B_SqlModeClick();
    void B_NormalModeClick();
    void FilterChange();
    void CB_SearchType1Change();
    void M_QueryBodyChange();
    void LB_TelecastsClick();

  protected:
    /// Every way of closing asks first when there are unapplied changes (FormCloseQuery) and
    /// runs the check after an apply.
    void done(int result) override;

  private:
    static constexpr int kPhraseRows = 4;

    // Layout (tf_auto_recording_layout.cpp).
    void CreateControls();
    QWidget* CreateFilterArea();
    QWidget* CreatePhraseRows();
    QGroupBox* CreateSqlGroup();
    QWidget* CreateHitArea();
    QWidget* CreateButtons();
    void ConnectControls();

    // Modes and collecting (tf_auto_recording_modes.cpp).
    void FillFilterList();
    void ShowNormalMode(const TDvrFilter& filter);
    void ShowSqlMode(const TDvrFilter& filter);
    void CollectFilter(TDvrFilter& filter);
    void CollectGeneric(TDvrFilter& filter);
    void CollectSql(TDvrFilter& filter);
    bool FormCloseQuery();

    // Testing (tf_auto_recording_test_run.cpp).
    void FetchHits(const TDvrFilter& filter);
    void ReportSqlError(const DbError& error);
    void ShowHits();

    /// The selected filter's number (1..10), or 0.
    int SelectedNumber() const;
    TDvrFilter& Filter(int number);
    void SetModified();

    TDVR& dvr_;
    TEPG& guide_;
    TDvrFilter workFilter_;
    bool modified_ = false;
    bool filling_ = false;
    bool jobListNeedsUpdate_ = false;
    bool testing_ = false;  ///< a test query runs; the dialog does not close meanwhile
    TTelecastList testList_;

    QTreeWidget* lvFilterList_ = nullptr;
    QLineEdit* eFilterName_ = nullptr;
    QWidget* phraseRows_ = nullptr;
    std::array<QComboBox*, kPhraseRows> cbSearchType_{};
    std::array<QLineEdit*, kPhraseRows> ePhrase_{};
    QGroupBox* gbSqlQuery_ = nullptr;
    QPlainTextEdit* mQueryHead_ = nullptr;
    QPlainTextEdit* mQueryBody_ = nullptr;
    QLabel* lQueryTail_ = nullptr;
    QTreeWidget* lbTelecasts_ = nullptr;  ///< hits, and what the check would do with each
    QPlainTextEdit* mDescription_ = nullptr;
    QCheckBox* chkIgnoreRepeats_ = nullptr;
    QPushButton* bTest_ = nullptr;
    QPushButton* bNormalMode_ = nullptr;
    QPushButton* bSqlMode_ = nullptr;
    QPushButton* bReset_ = nullptr;
    QPushButton* bOK_ = nullptr;
    QPushButton* bApply_ = nullptr;
    QPushButton* bCancel_ = nullptr;
};

}  // namespace recolino
