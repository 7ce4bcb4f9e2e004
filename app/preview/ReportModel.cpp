/*
 * Presents a shared list of reports in three states: null gives no rows, an empty list gives one
 * row with a notice, and otherwise row n is report n.
 */
#include "app/preview/ReportModel.h"

#include "ui/ProgramTexts.h"

#include <utility>

namespace morvanta {

void ReportModel::setReports(std::shared_ptr<const std::vector<paper::Diagnostic>> reports) {
    beginResetModel();
    reports_ = std::move(reports);
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !reports_) {
        return 0;
    }
    // The notice needs a row of its own, so this count can be 1 with no report behind it.
    return reports_->empty() ? 1 : static_cast<int>(reports_->size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !reports_ || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    if (reports_->empty()) {
        return QString::fromLatin1(PreviewNoReports);
    }
    return QString::fromStdString(paper::describe((*reports_)[static_cast<std::size_t>(index.row())]));
}

// Without flags the notice can't be selected as if it were a report.
Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
    if (!reports_ || reports_->empty()) {
        return Qt::NoItemFlags;
    }
    return QAbstractListModel::flags(index);
}

}  // namespace morvanta
