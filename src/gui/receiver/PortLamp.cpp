/*
 * Draws a small round lamp that lights on each flash and goes dark again when a single-shot timer
 * of kLitMs runs out. Each flash restarts the timer, so steady traffic keeps the lamp lit.
 */
#include "gui/receiver/PortLamp.h"

#include <QPainter>

namespace kavrelix {

PortLamp::PortLamp(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setFixedSize(14, 14);
    dark_.setSingleShot(true);
    dark_.setInterval(kLitMs);
    connect(&dark_, &QTimer::timeout, this, [this] {
        lit_ = false;
        update();
    });
}

void PortLamp::flash() {
    lit_ = true;
    dark_.start();
    // A blocking write follows at once: paint now, not after it.
    if (isVisible())
        repaint();
}

// When unlit the lamp's colour is drawn darker; the one-pixel inset keeps the outline inside the
// 14x14 widget.
void PortLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(lit_ ? colour_ : colour_.darker(300));
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

} // namespace kavrelix
