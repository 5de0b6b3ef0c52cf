#include "gui/widgets/BoxLeaving.h"

#include "gui/widgets/EventHook.h"

#include <QFocusEvent>
#include <QWidget>

namespace kavrelix {

void OnLeave(QWidget* box, std::function<void()> left) {
    HookEvents(box, [left](QEvent* event) {
        if (event->type() != QEvent::FocusOut)
            return false;
        // Another window or a popup taking the focus (a message box, a list
        // opening) does not leave the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            left();
        return false;
    });
}

} // namespace kavrelix
