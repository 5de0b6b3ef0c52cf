// Operations through the main window on a full list: the operation and the
// time the list views take to show its result.
#include "ListFixtures.h"
#include "ListingRows.h"
#include "OffscreenWindow.h"
#include "gui/satcodx/ImportDialog.h"
#include "model/listfile/ListFileCodec.h"
#include "model/satcodx/PositionText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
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
// `fillFolder` puts files the window reads at its start in its folder.
void TimeWindowOperation(benchmark::State& state,
                         const std::function<void(ChannelDatabase&)>& shape,
                         const std::function<void(MainWindow&)>& prepare,
                         const std::function<void(MainWindow&)>& act,
                         const std::function<void(const QString& folder)>& fillFolder = {}) {
    OffscreenWindow offscreen(fillFolder);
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

// Satellite 1 of a full list holds 1000 transponders, and so 1000 TV and
// 1000 radio channels.
void SatelliteWith1000Transponders(ChannelDatabase& tables) {
    for (int i = 0; i < 1000; ++i)
        tables.TransponderTable[i * 4].SatelliteIndex = 1;
}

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
        state, SatelliteWith1000Transponders,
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

// The listing of `satellite` as `tables` hold it, every other channel left
// out: an update finds half its channels again and strikes out the rest.
std::vector<std::uint8_t> ListingOf(const ChannelDatabase& tables, int satellite) {
    std::vector<test::ListingRow> rows;
    for (const auto& [table, type] : {std::pair{&tables.TvTable, 'T'}, {&tables.RadioTable, 'R'}})
        for (int i = 0; i < table->count(); i += 2) {
            const ChannelRecord& channel = (*table)[i];
            const TransponderRecord& transponder =
                tables.TransponderTable[channel.TransponderIndex];
            if (transponder.SatelliteIndex != satellite || channel.PRC < 0)
                continue;
            test::ListingRow row;
            row.type = type;
            row.khz = test::Padded(transponder.Freq * 1000, 9);
            row.polarity = static_cast<char>('0' + transponder.Polarity);
            row.name1 = std::string(channel.Nazwa.view()).substr(0, 8);
            row.vpid = test::Padded(channel.VPID, 4);
            row.apid = test::Padded(channel.APID, 4);
            row.pcr = test::Padded(channel.PRC, 4);
            row.chid = test::Padded(channel.ChID, 5);
            rows.push_back(row);
        }
    return test::Listing(rows);
}

int StruckOut(const ChannelDatabase& tables) {
    int marked = 0;
    for (const ChannelRecordTable* table : {&tables.TvTable, &tables.RadioTable})
        for (const ChannelRecord& channel : *table)
            marked += channel.Mark == 1;
    return marked;
}

// "Import listy z SatcoDX" with "Aktualizacja" of a satellite of a full list
// that holds 2000 of its channels. The listing is fetched and merged before
// the clock starts, the dialog's signals held back so that it closes holding
// the new tables; timed is their hand-over to the document as one undo step,
// as the dialog's end starts it, and the views' refresh.
void BM_WindowSatcoDxUpdateHandOver(benchmark::State& state) {
    const std::string address = "http://listings.example/3.7w.txt";
    test::FakeListingSource source;
    {
        ChannelDatabase tables;
        fixtures::FillSampleList(tables, fixtures::kFullList);
        SatelliteWith1000Transponders(tables);
        source.listings[address] = ListingOf(tables, 1);
    }
    TimeWindowOperation(
        state, SatelliteWith1000Transponders,
        [&source](MainWindow& w) {
            Trigger(w, "ImpSatcoDX");
            auto* dialog = w.findChild<ImportDialog*>("TForm11");
            dialog->findChild<QRadioButton*>("AppendButton")->click();
            dialog->findChild<QCheckBox*>("UpdateBox")->setChecked(true);
            dialog->findChild<QListWidget*>("SatelliteList")->item(0)->setCheckState(Qt::Checked);
            const QSignalBlocker heldBack(dialog);
            dialog->runImport(w.document().tables(), source);
        },
        [](MainWindow& w) {
            w.findChild<QDialog*>("TForm11")->accept();
            const int struckOut = StruckOut(w.document().tables());
            if (!w.document().canUndo() || struckOut == 0 || struckOut >= 2000)
                w.prompts().errors.push_back("the update did not find half the channels");
        },
        [&address](const QString& folder) {
            // Satellite 1 of the sample list stands at 3.7 degrees west.
            const std::vector<SatListEntry> entries = {
                {std::string("3.7") + kDegreeByte + "W", "Sat 1", address}};
            const std::vector<std::uint8_t> satList = EncodeSatList(entries);
            QFile file(folder + "/SatList.sat");
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char*>(satList.data()),
                           static_cast<qint64>(satList.size()));
            for (const QString name : {"Crypt.kve", "Langs.kve"})
                QFile::copy(KAVRELIX_DATA_DIR "/satcodx/" + name, folder + "/" + name);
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
BENCHMARK(BM_WindowSatcoDxUpdateHandOver)->Unit(benchmark::kMillisecond)->Iterations(5);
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
