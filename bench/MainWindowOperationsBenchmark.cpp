// Operations through the main window on a full list: the operation and the
// time the list views take to show its result.
#include "ListFixtures.h"
#include "OffscreenWindow.h"
#include "model/listfile/ListFileCodec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>

namespace kavrelix {
namespace {

void SelectRows(MainWindow& window, const char* listName, int first, int count, int step) {
    auto* list = window.findChild<QListView*>(listName);
    QItemSelection rows;
    for (int i = 0, row = first; i < count && row < list->model()->rowCount(); ++i, row += step)
        rows.select(list->model()->index(row, 0), list->model()->index(row, 0));
    list->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    // The row a click would have made current, for the commands that start from it.
    list->selectionModel()->setCurrentIndex(list->model()->index(first, 0),
                                            QItemSelectionModel::NoUpdate);
}

// Until the window has nothing left to do: one pass leaves the events that
// pass posts, so the set-up's repaints would land in the timed part.
void Settle() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Trigger(MainWindow& window, const char* actionName) {
    window.findChild<QAction*>(actionName)->trigger();
}

// Each run loads a fresh full list that `shape` may adjust, lets `prepare` set
// up the selection and the answers, then times `act` and the views' refresh.
void TimeWindowOperation(benchmark::State& state,
                         const std::function<void(ChannelDatabase&)>& shape,
                         const std::function<void(MainWindow&)>& prepare,
                         const std::function<void(MainWindow&)>& act) {
    OffscreenWindow offscreen;
    MainWindow& window = offscreen.window;
    for (auto _ : state) {
        state.PauseTiming();
        auto tables = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*tables, fixtures::kFullList);
        shape(*tables);
        window.document().replaceList(std::move(tables), "", false);
        prepare(window);
        Settle();
        state.ResumeTiming();
        act(window);
        Settle();
    }
    if (!window.prompts().errors.empty())
        state.SkipWithError(window.prompts().errors.front().toStdString().c_str());
}

void FullList(ChannelDatabase&) {}

void BM_WindowDeleteHalfTheChannels(benchmark::State& state) {
    TimeWindowOperation(
        state, FullList,
        [](MainWindow& w) {
            SelectRows(w, "TVList", 0, 2000, 2);
            w.prompts().nextYesNo.push_back(true);
        },
        [](MainWindow& w) {
            Trigger(w, "PopUsun");
            if (w.document().tables().TvTable.count() != 2000)
                w.prompts().errors.push_back("the delete did not happen");
        });
}

void BM_WindowMove2000BeforeChannel1(benchmark::State& state) {
    TimeWindowOperation(
        state, FullList,
        [](MainWindow& w) {
            SelectRows(w, "TVList", 1, 2000, 2);
            w.findChild<QSpinBox*>("PopPrzedKan")->setValue(1);
        },
        [](MainWindow& w) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(w.findChild<QSpinBox*>("PopPrzedKan"), &enter);
        });
}

void BM_WindowDeleteSatelliteWith1000Transponders(benchmark::State& state) {
    TimeWindowOperation(
        state,
        [](ChannelDatabase& tables) {
            for (int i = 0; i < 1000; ++i)
                tables.TransponderTable[i * 4].SatelliteIndex = 1;
        },
        [](MainWindow& w) {
            SelectRows(w, "SatList", 1, 1, 1);
            w.prompts().nextYesNo.push_back(true);
        },
        [](MainWindow& w) {
            Trigger(w, "PopSatUsun");
            if (w.document().tables().SatelliteTable.count() != 254)
                w.prompts().errors.push_back("the delete did not happen");
        });
}

void BM_WindowPaste500Channels(benchmark::State& state) {
    TimeWindowOperation(
        state,
        // Room for the pasted channels in the radio list.
        [](ChannelDatabase& tables) { tables.RadioTable.truncate(3000); },
        [](MainWindow& w) {
            w.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1); // radio
            SelectRows(w, "RList", 0, 500, 1);
            Trigger(w, "PopKopiuj");
            SelectRows(w, "RList", 10, 1, 1);
        },
        [](MainWindow& w) {
            Trigger(w, "PopWklej");
            if (w.document().tables().RadioTable.count() != 3500)
                w.prompts().errors.push_back("the paste did not happen");
        });
}

void BM_WindowSearch(benchmark::State& state) {
    TimeWindowOperation(
        state, FullList,
        [](MainWindow& w) { w.findChild<QLineEdit*>("PopSzukaj")->setText("*v*1?"); },
        [](MainWindow& w) { emit w.findChild<QLineEdit*>("PopSzukaj")->returnPressed(); });
}

// An editor's "OK" on a full list: the editor is opened on the second row of
// `list` (on page `page` of the channels, transponders and satellites), `change`
// is ticked, and the click on "OK" is timed.
struct EditorRun {
    int page;
    const char* list;
    const char* command;
    const char* dialog;
    const char* change; // a check box, or nothing
};

void BM_WindowEditorOk(benchmark::State& state, EditorRun run) {
    TimeWindowOperation(
        state, FullList,
        [run](MainWindow& w) {
            w.findChild<QTabWidget*>("PageControl2")->setCurrentIndex(run.page);
            SelectRows(w, run.list, 1, 1, 1);
            Trigger(w, run.command);
            if (run.change)
                w.findChild<QDialog*>(run.dialog)->findChild<QCheckBox*>(run.change)->click();
        },
        [run](MainWindow& w) {
            auto* editor = w.findChild<QDialog*>(run.dialog);
            editor->findChild<QPushButton*>("Button2")->click(); // "OK"
            // The change is applied once the click's events are through.
            Settle();
            if (editor->isVisible() || (run.change && !w.document().canUndo()))
                w.prompts().errors.push_back("the editor did not close with its change");
        });
}

// "Import z CSV…" of the list's own export, every row of a full list matched
// back to its channel.
void BM_WindowImportCsv(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string csv = dir.filePath("full.csv").toStdString();
    TimeWindowOperation(
        state, FullList,
        [&csv](MainWindow& w) {
            w.prompts().nextSaveFile.push_back(csv);
            Trigger(w, "EksportCSV");
        },
        [&csv](MainWindow& w) {
            w.prompts().nextOpenFile.push_back(csv);
            Trigger(w, "ImportCSV");
        });
}

// "Kolejność wg listy wzorcowej…" from a list file holding the same channels,
// the TV list reversed.
void BM_WindowApplyOrder(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string reference = dir.filePath("reference.cch").toStdString();
    {
        ChannelDatabase tables;
        fixtures::FillSampleList(tables, fixtures::kFullList);
        std::reverse(&tables.TvTable[0], &tables.TvTable[0] + tables.TvTable.count());
        const std::vector<std::uint8_t> bytes = EncodeListFile(tables);
        std::ofstream(reference, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    TimeWindowOperation(
        state, FullList, [](MainWindow&) {},
        [&reference](MainWindow& w) {
            w.prompts().nextOpenFile.push_back(reference);
            Trigger(w, "KolejnoscWzorcowa");
        });
}

// A selection command of the TV list, from every other row selected (2000
// single rows, the most ranges a selection of a full table has), or from
// one row for the commands that start from the current one.
void BM_WindowSelectChannels(benchmark::State& state, const char* command, int selected) {
    TimeWindowOperation(
        state, FullList, [selected](MainWindow& w) { SelectRows(w, "TVList", 0, selected, 2); },
        [command](MainWindow& w) { Trigger(w, command); });
}

void BM_WindowSelectTransponders(benchmark::State& state, const char* command, int selected) {
    TimeWindowOperation(
        state, FullList,
        [selected](MainWindow& w) {
            w.findChild<QTabWidget*>("PageControl2")->setCurrentIndex(1); // transponders
            SelectRows(w, "TranspList", 0, selected, 2);
        },
        [command](MainWindow& w) { Trigger(w, command); });
}

BENCHMARK(BM_WindowDeleteHalfTheChannels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowMove2000BeforeChannel1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowDeleteSatelliteWith1000Transponders)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_WindowPaste500Channels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowImportCsv)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowApplyOrder)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WindowEditorOk, Channel, EditorRun{0, "TVList", "PopEdytuj", "TForm2", "FAV"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_WindowEditorOk, Transponder,
                  EditorRun{1, "TranspList", "PopTrEdytuj", "TForm7", nullptr})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_WindowEditorOk, Satellite,
                  EditorRun{2, "SatList", "PopSatEdytuj", "TForm9", nullptr})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
#define KAVRELIX_SELECTION_BENCHMARK(function, name, command, selected)                            \
    BENCHMARK_CAPTURE(function, name, command, selected)                                           \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(5)
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, All, "ZaznWszystkie", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, Invert, "PopInwZazn", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, OfCurrentSatellite, "PopZaznBSat", 1);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, OfCurrentTransponder, "PopZaznBTransp", 1);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, Fav, "PopFAV", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, Scrambled, "PopScrambled", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, DuplicateServices, "PopDuplProgram", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectChannels, DuplicateNames, "PopDuplNazwa", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectTransponders, All, "ZazTrWszystkie", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectTransponders, Invert, "PopTrInwZazn", 2000);
KAVRELIX_SELECTION_BENCHMARK(BM_WindowSelectTransponders, OfCurrentSatellite, "ZazTrZBSat", 1);

} // namespace
} // namespace kavrelix
