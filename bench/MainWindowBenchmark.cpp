// The main window taking a full list, offscreen.
#include "ListFixtures.h"
#include "OffscreenWindow.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace kavrelix {
namespace {

// A new full list taking the place of another in the window: every view
// refills itself from the document's notice, the first rows are selected and
// the TV page is shown, as after opening a file.
void BM_ReplaceListFull(benchmark::State& state) {
    OffscreenWindow offscreen;
    MainWindow& window = offscreen.window;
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

// A line of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1000.0;
    return 0;
}

// The window's memory with a full list after 500 large edits, each a 416 KB
// undo step (the 4000 TV channels reversed): the undo history's budget bounds it.
// Alone in its run, so that the peak is this benchmark's own.
void BM_WindowMemoryAfter500Edits(benchmark::State& state) {
    for (auto _ : state) {
        OffscreenWindow offscreen;
        MainWindow& window = offscreen.window;
        auto tables = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*tables, fixtures::kFullList);
        window.document().replaceList(std::move(tables), "", false);
        QApplication::processEvents();
        for (int edit = 0; edit < 500; ++edit) {
            window.document().edit([](ChannelDatabase& t) {
                std::reverse(&t.TvTable[0], &t.TvTable[0] + t.TvTable.count());
                return Status::Ok();
            });
            QApplication::processEvents();
        }
        state.counters["resident MB"] = StatusMegabytes("VmRSS");
        state.counters["peak MB"] = StatusMegabytes("VmHWM");
    }
}
BENCHMARK(BM_WindowMemoryAfter500Edits)->Unit(benchmark::kSecond)->Iterations(1);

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
