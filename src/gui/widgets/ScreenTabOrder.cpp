/*
 * Sets a window's Tab order by on-screen position. Tab stops are collected and split into shown
 * and hidden boxes. The shown ones are sorted row by row, then the given buttons follow, then the
 * hidden boxes, and the widgets are chained pairwise with setTabOrder. KeepTabsAsShown repeats
 * this on every Show event.
 */
#include "gui/widgets/ScreenTabOrder.h"

#include "gui/widgets/EventHook.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace kavrelix {
namespace {

// A widget Tab stops at on its own, not a part of a box Tab stops at.
bool StopsTab(const QWidget* widget, const QWidget* window) {
    // A widget with a focus proxy passes its focus on, so only the proxy is a stop.
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
        return false;
    // If any ancestor below the window takes Tab focus itself, this widget is a part of that box.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (up->focusPolicy() & Qt::TabFocus)
            return false;
    return true;
}

struct Placed {
    QWidget* widget;
    QRect at; // in the window
};

// Row by row from the top: a box whose middle is above the bottom of a row's
// first box is in that row.
std::vector<QWidget*> InReadingOrder(std::vector<Placed> boxes) {
    // Sorting by vertical centre makes each row's first box the one placed highest.
    std::ranges::sort(boxes, {}, [](const Placed& p) { return p.at.center().y(); });
    std::vector<QWidget*> order;
    for (auto row = boxes.begin(); row != boxes.end();) {
        const int bottom = row->at.bottom();
        // A row ends at the first box whose centre lies below the row's first box. With the first
        // box at y 0–19, a box centred at 15 joins its row, while one centred at 40 starts the
        // next.
        auto end = std::find_if(row, boxes.end(),
                                [bottom](const Placed& p) { return p.at.center().y() > bottom; });
        // Within a row, boxes go left to right by their left edge.
        std::sort(row, end, [](const Placed& a, const Placed& b) { return a.at.x() < b.at.x(); });
        for (auto p = row; p != end; ++p)
            order.push_back(p->widget);
        row = end;
    }
    return order;
}

} // namespace

void OrderTabsAsShown(QWidget* window, const std::vector<QWidget*>& buttons) {
    if (QLayout* layout = window->layout())
        layout->activate();
    std::vector<Placed> shown;
    std::vector<QWidget*> hidden;
    for (QWidget* box : window->findChildren<QWidget*>()) {
        // The buttons are skipped here and appended after every shown box.
        if (!StopsTab(box, window) || std::ranges::find(buttons, box) != buttons.end())
            continue;
        // Positions are mapped into window coordinates, so boxes in different containers compare
        // on one scale.
        if (box->isVisibleTo(window))
            shown.push_back({box, QRect(box->mapTo(window, QPoint(0, 0)), box->size())});
        else
            hidden.push_back(box);
    }
    std::vector<QWidget*> order = InReadingOrder(std::move(shown));
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), hidden.begin(), hidden.end());
    // Chaining each neighbour pair gives the whole sequence; with fewer than two widgets nothing
    // is set.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void KeepTabsAsShown(QWidget* window, std::vector<QWidget*> buttons) {
    HookEvents(window, [window, buttons = std::move(buttons)](QEvent* event) {
        // The event is never consumed, so the window still handles its Show.
        if (event->type() == QEvent::Show)
            OrderTabsAsShown(window, buttons);
        return false;
    });
}

} // namespace kavrelix
