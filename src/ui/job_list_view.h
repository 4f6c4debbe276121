#pragma once

#include <QTreeView>
#include <functional>
#include <string>
#include <vector>

#include "ui/column_layout.h"
#include "ui/job_rows.h"

namespace recolino {

class JobListModel;
class TDvrJobList;

/// The main window's job list (LV_JobList): one row per job in list order, columns that follow
/// the list's width by percentages, and a date format that shows more once the list is 700
/// pixels wide. Captions (job names) can be edited in place. Only the rows on screen are
/// formatted.
class JobListView : public QTreeView {
    Q_OBJECT

  public:
    /// storedPercentages: the setting LvJobListColumns.
    explicit JobListView(std::string storedPercentages, QWidget* parent = nullptr);

    /// Shows the jobs as they are now and selects the remembered row again while it exists.
    void ShowJobs(const TDvrJobList& jobs, const KindTexts& kindTexts);
    /// Lets go of the jobs (the rows read them when painted): the list is about to go.
    void ForgetJobs();
    /// Runs the column adjustment as if the list had been widened by a pixel and narrowed again.
    void NudgeColumns();
    /// Called when a width change needs the other date format: the owner refills the rows.
    std::function<void()> OnDateFormatChange;

    /// The selected row's index, -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);
    std::vector<int> ColumnWidths() const;
    /// The percentages to store at close-down, with columns dragged since the last adjustment.
    std::string StoreColumnLayout();

  signals:
    /// The user changed a row's caption.
    void CaptionEdited(int row, const QString& text);
    /// The selection changed (also when the rows are refilled).
    void SelectionChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void AdjustColumns(int listWidth);
    void SetColumnWidths(const std::vector<int>& widths);

    JobListModel* model_;
    JobListColumnLayout layout_;
    bool adjusting_ = false;  ///< the resize handler is detached while it runs
};

}  // namespace recolino
