/*
 * Presents a vector of check findings as a three-column table model. setFindings swaps in the
 * whole vector inside a model reset, so views drop their selection and read everything again. data
 * takes the finding by row and answers by role: a background colour and, in the kind column, an
 * icon by severity; for display and tooltip, the kind, place or message text. The texts come from
 * WindowTexts on each call.
 */
#include "gui/check/CheckFindingsModel.h"

#include "model/texts/TextKey.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

namespace kavrelix {
namespace {

// Any severity other than Error counts as a warning for colour, icon and kind text.
bool IsError(const CheckFinding& finding) {
    return finding.severity == CheckFinding::Severity::Error;
}

} // namespace

CheckFindingsModel::CheckFindingsModel(const WindowTexts& texts, QObject* parent)
    : QAbstractTableModel(parent), texts_(texts),
      errorIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      warningIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

void CheckFindingsModel::setFindings(std::vector<CheckFinding> findings) {
    beginResetModel();
    findings_ = std::move(findings);
    endResetModel();
}

int CheckFindingsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: an item's children have no rows.
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int CheckFindingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CheckFindingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CheckFinding& finding = findings_[static_cast<std::size_t>(index.row())];
    if (role == Qt::BackgroundRole)
        return IsError(finding) ? QColor(255, 222, 222) : QColor(255, 244, 208);
    if (role == Qt::DecorationRole && index.column() == KindColumn)
        return IsError(finding) ? errorIcon_ : warningIcon_;
    // Display and tooltip give the same text, so a clipped cell can be read in full on hover.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case KindColumn:
        return texts_.text(IsError(finding) ? TextKey::CheckError : TextKey::CheckWarning);
    case PlaceColumn:
        return texts_.message(PlaceText(finding.place));
    // Every column past the place shows the message.
    default:
        return texts_.message(finding.message);
    }
}

QVariant CheckFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    constexpr TextKey kHeaders[] = {TextKey::CheckColumnKind, TextKey::CheckColumnPlace,
                                    TextKey::CheckColumnMessage};
    // A section outside the three columns gets an empty value instead of reading past kHeaders.
    return section >= 0 && section < ColumnCount ? texts_.text(kHeaders[section]) : QVariant();
}

} // namespace kavrelix
