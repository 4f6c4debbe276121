#include "ui/job_list_view.h"

#include <QHeaderView>
#include <QResizeEvent>

#include "core/dvr_job_list.h"
#include "ui/column_layout.h"
#include "ui/job_list_model.h"

namespace recolino {

namespace {

constexpr int kMinimumListWidth = 626;

}  // namespace

JobListView::JobListView(std::string storedPercentages, QWidget* parent)
    : QTreeView(parent), model_(new JobListModel(this)), layout_(std::move(storedPercentages)) {
    setObjectName(QStringLiteral("LV_JobList"));
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setMinimumWidth(kMinimumListWidth);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(kJobListColumnLimits[1].minimum);
    SetColumnWidths({kJobListDesignWidths.begin(), kJobListDesignWidths.end()});
    connect(model_, &JobListModel::CaptionEdited, this, &JobListView::CaptionEdited);
    connect(model_, &JobListModel::TextsRenewed, viewport(), qOverload<>(&QWidget::update));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JobListView::SelectionChanged);
}

void JobListView::ShowJobs(const TDvrJobList& jobs, const KindTexts& kindTexts) {
    const int selected = SelectedRow();
    model_->Show(jobs, JobListDateFormat(width()), kindTexts);
    if (selected >= 0 && selected < model_->rowCount()) {
        SelectRow(selected);
    }
}

void JobListView::ForgetJobs() {
    model_->Forget();
}

void JobListView::NudgeColumns() {
    AdjustColumns(width() + 1);
    AdjustColumns(width());
}

int JobListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void JobListView::SelectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (index.isValid()) {
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

std::vector<int> JobListView::ColumnWidths() const {
    std::vector<int> widths;
    for (int i = 0; i < model_->columnCount(); ++i) {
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
    QTreeView::resizeEvent(event);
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

}  // namespace recolino
