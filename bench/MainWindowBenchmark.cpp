// The main window taking a full list, offscreen.
#include "ListFixtures.h"
#include "gui/main/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kavrelix {
namespace {

// A new full list taking the place of another in the window: every view
// refills itself from the document's notice, the first rows are selected and
// the TV page is shown, as after opening a file.
void BM_ReplaceListFull(benchmark::State& state) {
    QTemporaryDir dir;
    MainWindow window(
        {dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}});
    window.prompts().recordErrorsOnly = true;
    window.resize(1100, 720);
    window.show();
    ChannelDatabase full;
    fixtures::FillSampleList(full, fixtures::kFullList);
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = std::make_unique<ChannelDatabase>(full);
        QApplication::processEvents();
        state.ResumeTiming();
        window.document().replaceList(std::move(tables), "", false);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReplaceListFull)->Unit(benchmark::kMillisecond);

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
