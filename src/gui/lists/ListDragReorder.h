#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <functional>

class QListView;
class QMimeData;

namespace kavrelix {

// Drag and drop inside one list view: the selected items are dragged and
// dropped before an unselected item of the same list; a drag coming from
// another program, or from another list that the list does not take drops
// from, is refused. While the drag is under way a
// timer scrolls the list when the pointer nears its edges.
class ListDragReorder : public QObject {
public:
    // Receives the row dropped on.
    using Drop = std::function<void(int target)>;

    // Without `drop` the list's rows are only dragged out, never dropped on it.
    ListDragReorder(QListView* list, Drop drop);

    // The selected rows of `source`, another list of this program, dropped
    // before any row of this list or after its last row.
    void takeDropsFrom(const QListView* source, Drop drop);

    // What a drag from `list` carries: which list of which process it left.
    static QMimeData* DragData(const QListView* list);
    // The horizontal scroll of one timer tick for the pointer at `at` in a
    // list of size `area`: 10 pixels near the left or right edge, a whole
    // list width at or above the top edge or near the bottom edge.
    static int EdgeScrollStep(QSize area, QPoint at);

    // The row a drop at `at` would land before, -1 when it is refused.
    int dropRow(const QMimeData* data, QPoint at) const;
    // The handler of a drag's data; nothing when it is refused.
    const Drop* dropFor(const QMimeData* data) const;

    // The row the marker shows as drop target during a drag, -1 for none.
    int DropTargetRow = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();
    void scrollTick();
    // Marks `row` as where a drop would land, or hides the mark for -1.
    void showDropTarget(int row);

    QListView* list_;
    Drop drop_;
    const QListView* source_ = nullptr;
    Drop dropFromSource_;
    QWidget* marker_;
    QTimer scrollTimer_;
    QPoint pressedAt_;
    bool pressedOnSelected_ = false;
};

} // namespace kavrelix
