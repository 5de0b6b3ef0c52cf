/*
 * Draws a dialog's caption strip and lays dialogs out beneath it. The strip watches its window for
 * title changes, re-reads its size and repaints. SetCaptionedLayout stacks the strip over a body
 * widget that holds the content inside style margins.
 */
#include "gui/widgets/GradientCaption.h"

#include "gui/widgets/TitleBarWidth.h"

#include <QDialog>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

const QColor kLeft(0, 0, 128);
const QColor kRight(16, 132, 208);
constexpr int kPadding = 4;

} // namespace

GradientCaption::GradientCaption(QWidget* window) : QWidget(window) {
    setObjectName("GradientCaption");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The strip filters its own window's events, so that eventFilter sees WindowTitleChange.
    window->installEventFilter(this);
}

QString GradientCaption::text() const {
    return window()->windowTitle();
}

QFont GradientCaption::captionFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize GradientCaption::sizeHint() const {
    const QFontMetrics metrics(captionFont());
    // The extra 16 pixels cover the 8 pixels of left inset and 4 of right inset used in
    // paintEvent, plus 4 spare. A title 100 wide in a font 15 high gives 116 × 23.
    return {metrics.horizontalAdvance(text()) + 4 * kPadding, metrics.height() + 2 * kPadding};
}

QSize GradientCaption::minimumSizeHint() const {
    // The dialog stays wide enough for the window manager to show its title.
    return sizeHint().expandedTo({TitleBarWidth(text()), 0});
}

void GradientCaption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, kLeft);
    gradient.setColorAt(1, kRight);
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(captionFont());
    // The text is inset 8 pixels on the left and 4 on the right, and is centred vertically.
    painter.drawText(rect().adjusted(2 * kPadding, 0, -kPadding, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

bool GradientCaption::eventFilter(QObject* watched, QEvent* event) {
    // updateGeometry makes the layout ask again for sizeHint and minimumSizeHint, which both
    // follow the new title. update repaints the text.
    if (watched == window() && event->type() == QEvent::WindowTitleChange) {
        updateGeometry();
        update();
    }
    // The event is never consumed, so the window still handles its title change.
    return QWidget::eventFilter(watched, event);
}

QLayout* SetCaptionedLayout(QDialog* dialog, QLayout* content) {
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new GradientCaption(dialog));
    // The content on a widget of its own: as a child of the outer layout it
    // would take its spacing of 0 and set its boxes against their labels.
    auto* body = new QWidget(dialog);
    auto* framed = new QVBoxLayout(body);
    // The margin comes from the dialog's style, so the body keeps the same inset as an ordinary
    // dialog layout.
    const int margin = dialog->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    framed->setContentsMargins(margin, margin, margin, margin);
    framed->addLayout(content);
    outer->addWidget(body);
    return outer;
}

} // namespace kavrelix
