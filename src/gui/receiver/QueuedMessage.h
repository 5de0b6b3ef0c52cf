#pragma once

#include "gui/widgets/QtUserPrompts.h"

#include <QObject>
#include <QTimer>

namespace kavrelix {

// Shows a message box once control is back in the event loop, never inside
// the port notification that produced it, so nothing re-enters the exchange.
// A success is shown as information, anything else as an error.
inline void QueueMessage(QObject* context, QtUserPrompts& prompts, const Message& message,
                         bool success = false) {
    QTimer::singleShot(0, context, [&prompts, message, success] {
        success ? prompts.showInformation(message) : prompts.showError(message);
    });
}

} // namespace kavrelix
