/*
 * Runs a function on each event an object receives, by installing as its event filter a small
 * QObject that holds the function.
 */
#include "gui/widgets/EventHook.h"

#include <QObject>

namespace kavrelix {
namespace {

class EventHook : public QObject {
public:
    // The hook is a child of the watched object, so it is deleted along with it.
    EventHook(QObject* watched, std::function<bool(QEvent*)> handle)
        : QObject(watched), handle_(std::move(handle)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return handle_(event); }

private:
    std::function<bool(QEvent*)> handle_;
};

} // namespace

void HookEvents(QObject* watched, std::function<bool(QEvent*)> handle) {
    watched->installEventFilter(new EventHook(watched, std::move(handle)));
}

} // namespace kavrelix
