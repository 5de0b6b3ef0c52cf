#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/compare/ListComparison.h"

#include <QColor>
#include <QString>

namespace kavrelix {

// The marks of one side of a comparison as its rows show them: a tint for
// each kind of difference and a hint naming it and the fields that changed.
class DifferenceMarks {
public:
    enum class Side { A, B };

    DifferenceMarks(const ListComparison& comparison, Side side, const WindowTexts& texts)
        : comparison_(comparison), side_(side), texts_(texts) {}

    // Nothing for a row the comparison does not know, or one that is the same.
    const RowDifference* of(ComparedTable table, int row) const;
    // No colour for a row without a difference.
    QColor tint(ComparedTable table, int row) const;
    // "zmieniony — Zmienione: Nazwa, PID audio"; empty without a difference.
    QString hint(ComparedTable table, int row) const;

private:
    const ListComparison& comparison_;
    Side side_;
    const WindowTexts& texts_;
};

// The hint of one difference, for the rows and the side panel.
QString DifferenceHint(const WindowTexts& texts, ComparedTable table,
                       const RowDifference& difference);

} // namespace kavrelix
