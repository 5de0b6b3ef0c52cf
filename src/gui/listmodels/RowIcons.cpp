/*
 * Paints the small row pictures once and hands them out as a shared table indexed by image number.
 * Draw turns one image number into a 16 by 16 pixmap by calling one painter helper, or two for the
 * padlock over stripes. RowIcons fills a function-local static array by calling Draw for each
 * number below kRowImageCount on first use, then returns that same array on every later call.
 */
#include "gui/listmodels/RowIcons.h"

#include "model/ui/RowLook.h"

#include <QPainter>
#include <QPainterPath>

namespace kavrelix {
namespace {

constexpr int kSize = 16;

// Four coloured bands 3 pixels wide start at x = 2, 5, 8 and 11, so together they cover x 2 to 14
// and y 2 to 14.
void DrawStripes(QPainter& p) {
    const QColor colours[] = {Qt::red, QColor(255, 160, 0), QColor(0, 160, 0), Qt::blue};
    for (int i = 0; i < 4; ++i)
        p.fillRect(2 + i * 3, 2, 3, 12, colours[i]);
}

void DrawPadlock(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the 6 by
    // 8 ellipse, which forms the shackle.
    p.drawArc(QRectF(5, 2, 6, 8), 0, 180 * 16);
    p.drawLine(QPointF(5, 6), QPointF(5, 8));
    p.drawLine(QPointF(11, 6), QPointF(11, 8));
    p.setPen(QColor(90, 60, 0));
    p.setBrush(QColor(230, 180, 30));
    // The body is drawn after the shackle legs, so it covers their lower ends.
    p.drawRect(QRectF(3.5, 7.5, 9, 7));
    p.fillRect(7, 10, 2, 3, Qt::black);
}

void DrawAntenna(QPainter& p) {
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.drawLine(QPointF(8, 5), QPointF(4, 15));
    p.drawLine(QPointF(8, 5), QPointF(12, 15));
    p.drawLine(QPointF(6, 10), QPointF(10, 10));
    p.drawLine(QPointF(8, 2), QPointF(8, 6));
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 0, 8, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(1, -2, 14, 12), 40 * 16, 100 * 16);
}

void DrawDish(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 210));
    QPainterPath bowl;
    bowl.moveTo(2, 3);
    bowl.quadTo(4, 13, 13, 12);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.drawLine(QPointF(5, 9), QPointF(11, 4));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(10, 2.5, 3, 3));
    p.drawLine(QPointF(7, 11), QPointF(6, 15));
    p.drawLine(QPointF(4, 15), QPointF(10, 15));
}

// The letter uses an 11 pixel bold font, centred in the 14 by 14 square inside the frame.
void DrawLetterBox(QPainter& p, const QString& letter, const QColor& colour) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, letter);
}

void DrawCheckBox(QPainter& p, bool checked) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    // An unchecked box is only the empty frame.
    if (!checked)
        return;
    p.setPen(QPen(QColor(0, 120, 0), 2));
    p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(7, 11), QPointF(11, 5)}));
}

QPixmap Draw(int image) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent first. An image number
    // with no case below comes back fully transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case kImagePadlock:
        DrawPadlock(p);
        break;
    case kImageStripes:
        DrawStripes(p);
        break;
    case kImagePadlockOverStripes:
        // The stripes must come first so that the padlock is painted over them.
        DrawStripes(p);
        DrawPadlock(p);
        break;
    case kImageAntenna:
        DrawAntenna(p);
        break;
    case kImageDish:
        DrawDish(p);
        break;
    case kImageVertical:
        DrawLetterBox(p, "V", Qt::red);
        break;
    case kImageHorizontal:
        DrawLetterBox(p, "H", Qt::black);
        break;
    case kImageUnchecked:
    case kImageChecked:
        DrawCheckBox(p, image == kImageChecked);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace

const std::array<QPixmap, 10>& RowIcons() {
    // A function-local static is built once, even under concurrent first calls. The first call
    // must come after the application object exists, since QPixmap needs it.
    static const std::array<QPixmap, 10> icons = [] {
        std::array<QPixmap, 10> drawn;
        for (int i = 0; i < kRowImageCount; ++i)
            drawn[static_cast<std::size_t>(i)] = Draw(i);
        return drawn;
    }();
    return icons;
}

} // namespace kavrelix
