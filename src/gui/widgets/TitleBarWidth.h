#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace kavrelix {

// The width a window needs for the window manager to show `title` whole
// beside its own buttons; its title font is larger and bolder than ours.
inline int TitleBarWidth(const QString& title) {
    return QFontMetrics(QFont()).horizontalAdvance(title) * 5 / 4 + 100;
}

} // namespace kavrelix
