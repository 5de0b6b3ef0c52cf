#pragma once

#include "app/QtUserPrompts.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace kavrelix {

// Shows a message box once control is back in the event loop, never inside
// the port notification that produced it, so nothing re-enters the exchange.
inline void QueueMessage(QObject* context, QtUserPrompts& prompts, const QString& text) {
    QTimer::singleShot(0, context,
                       [&prompts, text] { prompts.showError(text.toLocal8Bit().toStdString()); });
}

} // namespace kavrelix
