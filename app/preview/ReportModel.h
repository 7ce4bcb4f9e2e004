#pragma once

#include "paper/Diagnostic.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace morvanta {

// The reports as rows, each text made only when the list shows its row: a
// new print's reports replace the old at once, however many they are.
class ReportModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // No rows while the paper is being read; a row saying so when the paper
    // reports nothing.
    void setReports(std::shared_ptr<const std::vector<paper::Diagnostic>> reports);
    const std::vector<paper::Diagnostic>* reports() const { return reports_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<const std::vector<paper::Diagnostic>> reports_;
};

}  // namespace morvanta
