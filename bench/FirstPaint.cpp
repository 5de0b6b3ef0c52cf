// How long the start takes to show something: the first paint of the splash,
// or of a bare window built here as the reference, each in a process of its
// own so that the platform plugin, the fonts and the image readers start from
// nothing as they do for a user. bench/first-paint.sh runs it.
//
// Usage: kavrelix_first_paint splash|bare
// Prints when the first paint event came: the wall clock in nanoseconds since
// the epoch (for the time since the launch) and the milliseconds since main().
// A splash that is not painted by the time the program would go on with its
// other windows fails the run.
#include "gui/main/SplashFirst.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(std::chrono::steady_clock::time_point start) : start_(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto wall = std::chrono::system_clock::now().time_since_epoch();
        const std::chrono::duration<double, std::milli> sinceMain =
            std::chrono::steady_clock::now() - start_;
        std::printf("%lld %.3f\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()),
                    sinceMain.count());
        std::fflush(stdout);
        // The measurement is all this process is for.
        std::_Exit(0);
    }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace

int main(int argc, char* argv[]) {
    const auto start = std::chrono::steady_clock::now();
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "splash" && mode != "bare") {
        std::fprintf(stderr, "usage: %s splash|bare\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    FirstPaintReport report(start);
    app.installEventFilter(&report);
    if (mode == "splash") {
        const auto splash = kavrelix::ShowSplashFirst();
        // The program goes on building its windows from here, before its
        // event loop runs: a splash not painted by now would wait for them.
        std::fprintf(stderr, "the splash was not painted before the start went on\n");
        return 1;
    }
    QWidget bare;
    bare.resize(450, 467); // the splash's size
    bare.show();
    return app.exec();
}
