#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/check/ListCheck.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

namespace kavrelix {

// The findings of a list check as a table: kind (with its picture), where,
// and what, each row coloured by its severity. The texts follow the language
// in force whenever the rows are read.
class CheckFindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { KindColumn, PlaceColumn, MessageColumn, ColumnCount };

    CheckFindingsModel(const WindowTexts& texts, QObject* parent);

    void setFindings(std::vector<CheckFinding> findings);
    const std::vector<CheckFinding>& findings() const { return findings_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const WindowTexts& texts_;
    std::vector<CheckFinding> findings_;
    QIcon errorIcon_;
    QIcon warningIcon_;
};

} // namespace kavrelix
