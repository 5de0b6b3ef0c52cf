#pragma once

#include <QColor>
#include <QPixmap>

namespace kavrelix {

// Pixels of this colour are see-through: the window takes the remote's outline.
inline const QColor kRemoteSeeThrough{255, 0, 255};

// The hand-held remote, drawn with each key where its click area lies.
QPixmap DrawRemotePicture();

} // namespace kavrelix
