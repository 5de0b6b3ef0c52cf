/*
 * Sizes each row for the model's widest text, not its own. The option is filled as for painting,
 * its text is replaced by WidestTextRole in bold, and the style measures it together with its
 * margins.
 */
#include "gui/listmodels/WidestRowDelegate.h"

#include "gui/listmodels/ListModels.h"

#include <QApplication>
#include <QStyle>

namespace kavrelix {

QSize WidestRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem widest = option;
    initStyleOption(&widest, index);
    widest.text = index.data(TableListModel::WidestTextRole).toString();
    widest.font.setBold(true);
    // Changing the font does not update the cached metrics, so they are rebuilt from the bold
    // font.
    widest.fontMetrics = QFontMetrics(widest.font);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &widest, QSize(), widget);
}

} // namespace kavrelix
