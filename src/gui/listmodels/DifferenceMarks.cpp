/*
 * Turns one side of a ListComparison into what a list row shows: of() finds the row's difference
 * on side A or B, tint() maps its mark to a background colour, and hint() has DifferenceHint name
 * the mark and the changed fields. A row out of range or marked Same gets no colour and an empty
 * hint.
 */
#include "gui/listmodels/DifferenceMarks.h"

#include "model/texts/TextKey.h"

#include <vector>

namespace kavrelix {
namespace {

// Light enough that the rows' own colours and the selection stay readable.
QColor TintOf(RowMark mark) {
    switch (mark) {
    case RowMark::OnlyInB:
        return QColor(204, 238, 204);
    case RowMark::OnlyInA:
        return QColor(246, 206, 206);
    case RowMark::Changed:
        return QColor(250, 238, 180);
    case RowMark::Moved:
        return QColor(210, 226, 248);
    case RowMark::Ambiguous:
        return QColor(250, 214, 170);
    case RowMark::Same:
        // Same gives an invalid QColor, which means no tint.
        break;
    }
    return {};
}

} // namespace

const RowDifference* DifferenceMarks::of(ComparedTable table, int row) const {
    const TableComparison& compared = comparison_.table(table);
    // The range is checked against the chosen side's row count, since the two lists can differ in
    // length.
    const int rows = side_ == Side::A ? compared.rowsInA() : compared.rowsInB();
    if (row < 0 || row >= rows)
        return nullptr;
    const RowDifference& difference =
        side_ == Side::A ? compared.ofRowInA(row) : compared.ofRowInB(row);
    return difference.mark == RowMark::Same ? nullptr : &difference;
}

QColor DifferenceMarks::tint(ComparedTable table, int row) const {
    const RowDifference* difference = of(table, row);
    return difference ? TintOf(difference->mark) : QColor();
}

QString DifferenceMarks::hint(ComparedTable table, int row) const {
    const RowDifference* difference = of(table, row);
    return difference ? DifferenceHint(texts_, table, *difference) : QString();
}

QString DifferenceHint(const WindowTexts& texts, ComparedTable table,
                       const RowDifference& difference) {
    const QString mark = texts.text(MarkWord(difference.mark));
    std::vector<Message> fields;
    // Fields are named in ComparedField order; with bits 0 and 3 set, the labels of fields 0 and 3
    // are joined with ", ".
    for (std::size_t f = 0; f < kComparedFieldCount; ++f)
        if (difference.fields.test(f))
            fields.emplace_back(FieldLabel(table, static_cast<ComparedField>(f)));
    // With no field bit set, the hint is the mark word alone.
    if (fields.empty())
        return mark;
    return mark + QStringLiteral(" \u2014 ") +
           texts.message({TextKey::ChangedFieldsTip, {Nested(Joined(fields, ", "))}});
}

} // namespace kavrelix
