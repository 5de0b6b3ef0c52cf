#include "gui/receiver/RemotePicture.h"

#include "model/link/RemoteKeys.h"

#include <QPainter>
#include <QPainterPath>

namespace kavrelix {
namespace {

QColor KeyColour(std::string_view hint) {
    if (hint == "POWER")
        return QColor(200, 40, 40);
    if (hint.size() == 1) // the digits
        return QColor(235, 235, 238);
    if (hint == "OK")
        return QColor(70, 120, 200);
    return QColor(175, 178, 186);
}

QRect KeyRect(const RemoteKeyPlace& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

} // namespace

QPixmap DrawRemotePicture() {
    QPixmap picture(kRemotePictureWidth, kRemotePictureHeight);
    picture.fill(kRemoteSeeThrough);
    QPainter painter(&picture);

    // The body without smoothing, so no edge pixel is a blend of the see-through colour.
    QPainterPath body;
    body.addRoundedRect(QRectF(6, 1, kRemotePictureWidth - 12, kRemotePictureHeight - 3), 34, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 54, 62));
    painter.drawPath(body);

    painter.setRenderHint(QPainter::Antialiasing);
    // The ring around the channel, volume and OK keys.
    painter.setBrush(QColor(34, 35, 41));
    painter.drawEllipse(QPoint(72, 192), 54, 54);

    QFont font = painter.font();
    font.setPixelSize(7);
    painter.setFont(font);
    for (const RemoteKey& key : kRemoteKeys) {
        const QColor face = KeyColour(key.hint);
        painter.setPen(QPen(face.darker(160), 1));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(KeyRect(key.place)).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        // A name too wide for its key is left to the hint.
        const QString name = QString::fromLatin1(key.hint.data(), qsizetype(key.hint.size()));
        if (painter.fontMetrics().horizontalAdvance(name) > key.place.width - 2)
            continue;
        painter.setPen(face.lightness() > 150 ? Qt::black : Qt::white);
        painter.drawText(KeyRect(key.place), Qt::AlignCenter, name);
    }
    return picture;
}

} // namespace kavrelix
