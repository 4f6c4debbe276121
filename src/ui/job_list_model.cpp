#include "ui/job_list_model.h"

#include "core/dvr_job_list.h"

namespace recolino {

namespace {

QStringList ColumnCaptions() {
    return {QStringLiteral("Name"), QStringLiteral("Sender"), QStringLiteral("von"),
            QStringLiteral("bis"),  QStringLiteral("Typ"),    QStringLiteral("Flags")};
}

}  // namespace

JobListModel::JobListModel(QObject* parent)
    : QAbstractTableModel(parent), captions_(ColumnCaptions()) {}

void JobListModel::Show(const TDvrJobList& jobs, const std::string& dateFormat,
                        const KindTexts& kindTexts) {
    jobs_ = &jobs;
    dateFormat_ = DateTimeFormat(dateFormat);
    kindTexts_ = kindTexts;
    const int count = jobs.Count();
    if (count > rows_) {
        beginInsertRows({}, rows_, count - 1);
        rows_ = count;
        endInsertRows();
    } else if (count < rows_) {
        beginRemoveRows({}, count, rows_ - 1);
        rows_ = count;
        endRemoveRows();
    }
    emit TextsRenewed();
}

void JobListModel::Forget() {
    beginResetModel();
    jobs_ = nullptr;
    rows_ = 0;
    endResetModel();
}

int JobListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int JobListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kJobColumnCount;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // A job the list lost since the last Show shows an empty row until the next one.
    if (jobs_ == nullptr || index.row() >= jobs_->Count()) {
        return QString();
    }
    return QString::fromStdString(JobCellText(
        jobs_->Job(index.row()), static_cast<JobColumn>(index.column()), dateFormat_, kindTexts_));
}

bool JobListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole ||
        index.column() != static_cast<int>(JobColumn::Name)) {
        return false;
    }
    emit CaptionEdited(index.row(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole});
    return true;
}

Qt::ItemFlags JobListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == static_cast<int>(JobColumn::Name)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool JobListModel::IsColumnTitle(int section, Qt::Orientation orientation, int role) {
    return orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) &&
           section >= 0 && section < kJobColumnCount;
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!IsColumnTitle(section, orientation, role)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return captions_.at(section);
}

bool JobListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                 int role) {
    if (!IsColumnTitle(section, orientation, role)) {
        return false;
    }
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace recolino
