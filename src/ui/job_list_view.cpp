#include "ui/job_list_view.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "core/dvr_job_list.h"
#include "ui/column_layout.h"

namespace recolino {

namespace {

constexpr int kMinimumListWidth = 626;

QStringList ColumnCaptions() {
    return {QStringLiteral("Name"), QStringLiteral("Sender"), QStringLiteral("von"),
            QStringLiteral("bis"),  QStringLiteral("Typ"),    QStringLiteral("Flags")};
}

}  // namespace

JobListView::JobListView(std::string storedPercentages, QWidget* parent)
    : QTreeWidget(parent), layout_(std::move(storedPercentages)) {
    setObjectName(QStringLiteral("LV_JobList"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setMinimumWidth(kMinimumListWidth);
    setHeaderLabels(ColumnCaptions());
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(kJobListColumnLimits[1].minimum);
    SetColumnWidths({kJobListDesignWidths.begin(), kJobListDesignWidths.end()});
    connect(this, &QTreeWidget::itemChanged, this, &JobListView::ReportCaptionEdit);
}

void JobListView::ShowJobs(const TDvrJobList& jobs, const KindTexts& kindTexts) {
    const int selected = SelectedRow();
    const std::string dateFormat = JobListDateFormat(width());
    std::vector<JobRowTexts> rows;
    rows.reserve(static_cast<std::size_t>(jobs.Count()));
    for (int i = 0; i < jobs.Count(); ++i) {
        rows.push_back(RowTextsOf(jobs.Job(i), dateFormat, kindTexts));
    }
    filling_ = true;
    setUpdatesEnabled(false);
    if (rows.size() == shownRows_.size() && topLevelItemCount() == jobs.Count()) {
        UpdateChangedCells(rows);
    } else {
        FillRows(rows);
    }
    setUpdatesEnabled(true);
    filling_ = false;
    shownRows_ = std::move(rows);
    if (selected >= 0 && selected < topLevelItemCount()) {
        SelectRow(selected);
    }
}

void JobListView::FillRows(const std::vector<JobRowTexts>& rows) {
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const JobRowTexts& texts : rows) {
        QStringList cells;
        for (const std::string& text : texts) {
            cells << QString::fromStdString(text);
        }
        auto* item = new QTreeWidgetItem(cells);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        items << item;
    }
    addTopLevelItems(items);
}

void JobListView::UpdateChangedCells(const std::vector<JobRowTexts>& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QTreeWidgetItem* item = topLevelItem(static_cast<int>(row));
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != shownRows_[row][column]) {
                item->setText(static_cast<int>(column), QString::fromStdString(rows[row][column]));
            }
        }
    }
}

void JobListView::NudgeColumns() {
    AdjustColumns(width() + 1);
    AdjustColumns(width());
}

int JobListView::SelectedRow() const {
    const QList<QTreeWidgetItem*> selection = selectedItems();
    return selection.isEmpty() ? -1 : indexOfTopLevelItem(selection.front());
}

void JobListView::SelectRow(int row) {
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        setCurrentItem(item);
        item->setSelected(true);
    }
}

std::vector<int> JobListView::ColumnWidths() const {
    std::vector<int> widths;
    for (int i = 0; i < columnCount(); ++i) {
        widths.push_back(columnWidth(i));
    }
    return widths;
}

std::string JobListView::StoreColumnLayout() {
    AdjustColumns(width());
    layout_.TakeOverDraggedWidths(ColumnWidths());
    return layout_.Percentages();
}

void JobListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    AdjustColumns(event->size().width());
}

void JobListView::AdjustColumns(int listWidth) {
    if (adjusting_) {
        return;
    }
    adjusting_ = true;
    const JobListColumnLayout::Adjustment adjustment = layout_.Adjust(ColumnWidths(), listWidth);
    if (adjustment.resized) {
        SetColumnWidths(adjustment.widths);
    }
    if (adjustment.rebuild && OnDateFormatChange) {
        OnDateFormatChange();
    }
    adjusting_ = false;
}

void JobListView::SetColumnWidths(const std::vector<int>& widths) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        setColumnWidth(static_cast<int>(i), widths[i]);
    }
}

void JobListView::ReportCaptionEdit(QTreeWidgetItem* item, int column) {
    if (!filling_ && column == 0) {
        const int row = indexOfTopLevelItem(item);
        if (row >= 0 && static_cast<std::size_t>(row) < shownRows_.size()) {
            // The row shows the edit now; the next ShowJobs puts the job's name back if needed.
            shownRows_[static_cast<std::size_t>(row)][0] = item->text(0).toStdString();
        }
        emit CaptionEdited(row, item->text(0));
    }
}

}  // namespace recolino
