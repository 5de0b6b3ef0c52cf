#include "gui/main/SplashFirst.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace kavrelix {
namespace {

// Most of a second: a window system that shows nothing by then does not hold
// up the rest of the start any longer.
constexpr int kExposeWaitMs = 700;

// Ends `loop` once the window it watches has been exposed, and so painted.
class ExposeWait : public QObject {
public:
    explicit ExposeWait(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            loop_.quit(); // after the event is handled, which paints the window
        return false;
    }

private:
    QEventLoop& loop_;
};

// Until the window system has shown `window` and it has painted itself: an X
// server says so a round trip after the window was mapped.
void WaitUntilPainted(QWidget& window) {
    if (window.testAttribute(Qt::WA_Mapped))
        return;
    QEventLoop loop;
    ExposeWait wait(loop);
    window.windowHandle()->installEventFilter(&wait);
    QTimer::singleShot(kExposeWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

std::unique_ptr<SplashWindow> ShowSplashFirst() {
    auto splash = std::make_unique<SplashWindow>(SplashWindow::Role::Splash);
    splash->show();
    WaitUntilPainted(*splash);
    splash->showVersion();
    return splash;
}

} // namespace kavrelix
