#pragma once

#include <functional>

class QEvent;
class QObject;

namespace kavrelix {

// Calls `handle` with every event `watched` receives, for as long as it
// lives; `handle` returns true to stop an event there.
void HookEvents(QObject* watched, std::function<bool(QEvent*)> handle);

} // namespace kavrelix
