// The main window's refresh routines over a full list, offscreen.
#include "ListFixtures.h"
#include "gui/lists/ListPages.h"
#include "gui/main/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kavrelix {
namespace {

struct FullWindow {
    FullWindow()
        : window({dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}}) {
        window.prompts().recordErrorsOnly = true;
        window.resize(1100, 720);
        window.show();
        auto tables = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*tables, fixtures::kFullList);
        window.document().replaceList(std::move(tables), "", false);
    }
    QTemporaryDir dir;
    MainWindow window;
};

void BM_ShowLoadedListFull(benchmark::State& state) {
    FullWindow full;
    for (auto _ : state) {
        full.window.ShowLoadedList();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowLoadedListFull)->Unit(benchmark::kMillisecond);

void BM_FillChannelList(benchmark::State& state) {
    FullWindow full;
    full.window.ShowLoadedList();
    const bool captionsOnly = state.range(0) != 0;
    for (auto _ : state) {
        full.window.pages().FillChannelList(true, captionsOnly);
        QApplication::processEvents();
    }
    state.SetLabel(captionsOnly ? "captions only" : "clear and refill");
}
BENCHMARK(BM_FillChannelList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavrelix

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
