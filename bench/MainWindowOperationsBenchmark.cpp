// Operations through the main window on a full list: the operation and the
// time the list views take to show its result.
#include "ListFixtures.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kavrelix {
namespace {

void SelectTvRows(MainWindow& window, int first, int step) {
    auto* list = window.findChild<QListView*>("TVList");
    QItemSelection rows;
    for (int row = first; row < list->model()->rowCount(); row += step)
        rows.select(list->model()->index(row, 0), list->model()->index(row, 0));
    list->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void BM_WindowDeleteHalfTheChannels(benchmark::State& state) {
    QTemporaryDir dir;
    MainWindow window({dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR});
    window.prompts().recordErrorsOnly = true;
    window.resize(1100, 720);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        window.database() = ChannelDatabase{};
        fixtures::FillSampleList(window.database(), fixtures::kFullList);
        window.ShowLoadedList();
        SelectTvRows(window, 0, 2);
        window.prompts().nextYesNo.push_back(true);
        state.ResumeTiming();
        window.findChild<QAction*>("PopUsun")->trigger();
        QApplication::processEvents();
    }
    window.database().ListChanged = false;
}
BENCHMARK(BM_WindowDeleteHalfTheChannels)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace kavrelix
