#pragma once

#include <QStyledItemDelegate>

namespace kavrelix {

// Gives every row of a list the size of its widest possible row: the row's
// pictures and the model's WidestTextRole in bold, measured by the style
// with its own margins, so that no padded row text is ever cut short.
class WidestRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kavrelix
