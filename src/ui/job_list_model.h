#pragma once

#include <QAbstractTableModel>
#include <string>

#include "shell/format_date_time.h"
#include "ui/job_rows.h"

namespace recolino {

class TDvrJobList;

/// The main window's job list as a table model: one row per job in list order, the six
/// columns of JobRowTexts. Texts are made only for the cells a view asks for, from the job as
/// it is then; the number of rows follows the list at each Show. The name column is editable.
class JobListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit JobListModel(QObject* parent = nullptr);

    /// Shows the jobs with the date format of the "von" and "bis" columns. Rows are added or
    /// removed to match the list; the texts of every row are renewed, which is told by
    /// TextsRenewed rather than by a dataChanged over all rows (a tree view walks every row of
    /// such a range, thousands of them, to find the few it shows).
    void Show(const TDvrJobList& jobs, const std::string& dateFormat, const KindTexts& kindTexts);
    /// No rows and no list: the list is about to go.
    void Forget();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    /// Column titles can be set (translated).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

  signals:
    /// The user changed a row's name.
    void CaptionEdited(int row, const QString& text);
    /// Show renewed the texts of every row: a view repaints the rows it shows.
    void TextsRenewed();

  private:
    static bool IsColumnTitle(int section, Qt::Orientation orientation, int role);

    const TDvrJobList* jobs_ = nullptr;
    int rows_ = 0;  ///< the rows the views know of
    DateTimeFormat dateFormat_;
    KindTexts kindTexts_ = DefaultKindTexts();
    QStringList captions_;
};

}  // namespace recolino
