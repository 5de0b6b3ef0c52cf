#pragma once

#include "app/QtUserPrompts.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace kavrelix {

// Shows a message box once control is back in the event loop, never inside
// the port notification that produced it, so nothing re-enters the exchange.
// A success is shown as information, anything else as an error.
inline void QueueMessage(QObject* context, QtUserPrompts& prompts, const QString& text,
                         bool success = false) {
    QTimer::singleShot(0, context, [&prompts, text, success] {
        const std::string bytes = text.toLocal8Bit().toStdString();
        success ? prompts.showInformation(bytes) : prompts.showError(bytes);
    });
}

} // namespace kavrelix
