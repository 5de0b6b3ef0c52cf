/*
 * Adds drag-and-drop reordering to a list view through an event filter on its viewport, without
 * using QListView's built-in drag support. Pressing on a selected row and moving past the
 * start-drag distance starts a QDrag that carries a token naming the list and process. On a drop,
 * the token picks a handler: drop_ for rows of the same list, or dropFromSource_ for rows of the
 * list registered with takeDropsFrom. dropRow decides the target row, and showDropTarget draws the
 * DropMarker there during the drag. A timer scrolls the view sideways while the cursor is near an
 * edge during the drag.
 */
#include "gui/lists/ListDragReorder.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace kavrelix {
namespace {

constexpr auto kDragMimeType = "application/x-kavrelix-list-drag";
// Pixel width of the edge zone and pixels scrolled per tick; with the 10 ms interval, that is
// about 1000 pixels per second.
constexpr int kEdge = 20;
constexpr int kEdgeStep = 10;
constexpr int kScrollIntervalMs = 10;

// Where a drop would land: a bar over the top of the row dropped on, which
// the dragged rows are moved before, and a frame around that row.
class DropMarker : public QWidget {
public:
    // Mouse events pass through the marker to the viewport, so it never takes the clicks under it.
    // It stays hidden until a drop target is shown.
    explicit DropMarker(QWidget* viewport) : QWidget(viewport) {
        setObjectName("DropMarker");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Highlight);
        // A 3-pixel bar along the top marks the insertion point, and a dotted frame marks the
        // target row.
        painter.fillRect(QRect(0, 0, width(), 3), colour);
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QByteArray DragToken(const QListView* list) {
    // A list named TVList in process 1234 gives "TVList:1234". A drag from another running
    // instance carries a different process id, so dropFor matches neither handler.
    return list->objectName().toUtf8() + ':' +
           QByteArray::number(QCoreApplication::applicationPid());
}

} // namespace

ListDragReorder::ListDragReorder(QListView* list, Drop drop)
    : QObject(list), list_(list), drop_(std::move(drop)) {
    // Per-pixel horizontal scrolling makes scrollTick's steps move by pixels instead of whole
    // columns.
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->viewport()->setAcceptDrops(true);
    list_->viewport()->installEventFilter(this);
    marker_ = new DropMarker(list_->viewport());
    scrollTimer_.setInterval(kScrollIntervalMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &ListDragReorder::scrollTick);
}

QMimeData* ListDragReorder::DragData(const QListView* list) {
    auto* data = new QMimeData;
    data->setData(kDragMimeType, DragToken(list));
    return data;
}

// For a 400×300 viewport, (10, 50) gives -10 and (395, 50) gives 10. (200, -1), above the top
// edge, gives -400, a full viewport width to the left, and (200, 290) gives 400. Horizontal edges
// are checked first.
int ListDragReorder::EdgeScrollStep(QSize area, QPoint at) {
    if (at.x() < kEdge)
        return -kEdgeStep;
    if (at.x() > area.width() - kEdge)
        return kEdgeStep;
    if (at.y() <= 0)
        return -area.width();
    if (at.y() > area.height() - kEdge)
        return area.width();
    return 0;
}

void ListDragReorder::takeDropsFrom(const QListView* source, Drop drop) {
    source_ = source;
    dropFromSource_ = std::move(drop);
}

const ListDragReorder::Drop* ListDragReorder::dropFor(const QMimeData* data) const {
    if (!data)
        return nullptr;
    const QByteArray token = data->data(kDragMimeType);
    // Rows of this list are only accepted when a drop_ handler was given, and rows of the other
    // list only after takeDropsFrom.
    if (drop_ && token == DragToken(list_))
        return &drop_;
    if (source_ && token == DragToken(source_))
        return &dropFromSource_;
    return nullptr;
}

int ListDragReorder::dropRow(const QMimeData* data, QPoint at) const {
    const Drop* drop = dropFor(data);
    if (!drop)
        return -1;
    const QModelIndex target = list_->indexAt(at);
    // Rows from another list may also go after the last row, or into an empty list.
    if (drop == &dropFromSource_)
        return target.isValid() ? target.row() : list_->model()->rowCount();
    // Within the same list, a drop on a selected row or on empty space is refused, so rows cannot
    // be moved before themselves.
    if (!target.isValid() || list_->selectionModel()->isSelected(target))
        return -1;
    return target.row();
}

void ListDragReorder::startDrag() {
    const int selected = static_cast<int>(list_->selectionModel()->selectedIndexes().size());
    if (selected == 0)
        return;
    auto* drag = new QDrag(list_);
    drag->setMimeData(DragData(list_));
    const QStyle::StandardPixmap shape =
        selected == 1 ? QStyle::SP_FileIcon : QStyle::SP_FileDialogListView;
    drag->setPixmap(list_->style()->standardPixmap(shape));
    // exec blocks in its own event loop until the drag ends, and that loop keeps the scroll timer
    // ticking. Stopping the timer afterwards ends the edge scrolling.
    scrollTimer_.start();
    // Without drop_, the list only lends its rows to another list, so the drag offers a copy.
    drag->exec(drop_ ? Qt::MoveAction : Qt::CopyAction);
    scrollTimer_.stop();
}

void ListDragReorder::scrollTick() {
    QWidget* area = list_->viewport();
    const int step = EdgeScrollStep(area->size(), area->mapFromGlobal(QCursor::pos()));
    if (step != 0)
        list_->horizontalScrollBar()->setValue(list_->horizontalScrollBar()->value() + step);
}

void ListDragReorder::showDropTarget(int row) {
    DropTargetRow = row;
    if (row < 0) {
        marker_->hide();
        return;
    }
    const QModelIndex index = list_->model()->index(row, 0);
    if (!index.isValid()) {
        marker_->hide();
        return;
    }
    marker_->setGeometry(list_->visualRect(index));
    marker_->show();
    marker_->raise();
}

bool ListDragReorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressedAt_ = mouse->position().toPoint();
        const QModelIndex index = list_->indexAt(pressedAt_);
        // A press is not consumed, so the view still updates its selection. Only a left press on a
        // row that is already selected can start a drag.
        pressedOnSelected_ = mouse->button() == Qt::LeftButton && index.isValid() &&
                             list_->selectionModel()->isSelected(index);
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressedOnSelected_ || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - pressedAt_).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        // Returning true keeps the view from treating the move as rubber-band selection once the
        // drag starts.
        pressedOnSelected_ = false;
        startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressedOnSelected_ = false;
        return false;
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (dropFor(enter->mimeData()))
            enter->acceptProposedAction();
        else
            enter->ignore();
        // Drag events are consumed here, so QListView's own drop handling never sees them.
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        showDropTarget(dropRow(move->mimeData(), move->position().toPoint()));
        if (DropTargetRow >= 0)
            move->acceptProposedAction();
        else
            move->ignore();
        return true;
    }
    case QEvent::DragLeave:
        showDropTarget(-1);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        showDropTarget(-1);
        const int row = dropRow(drop->mimeData(), drop->position().toPoint());
        if (row < 0) {
            drop->ignore();
            return true;
        }
        // Copied from another list, moved within this one.
        const Drop& handler = *dropFor(drop->mimeData());
        drop->setDropAction(&handler == &drop_ ? Qt::MoveAction : Qt::CopyAction);
        drop->accept();
        handler(row);
        return true;
    }
    default:
        return false;
    }
}

} // namespace kavrelix
