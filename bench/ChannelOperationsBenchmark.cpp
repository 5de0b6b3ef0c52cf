/*
 * Times the list-editing operations (deleting, moving, reordering, pasting, searching, undo and
 * redo) on a full sample list. FullList fills a source database once and copies it into a working
 * database before each run. RunOnFreshList does that copy and the selection copy with the clock
 * paused, so only the operation is timed. A failing Status ends the benchmark with its message.
 * Benchmarks that need a different list change the source or its shape before the runs, so every
 * fresh copy carries the change.
 */
#include "ListFixtures.h"
#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/ChannelOperations.h"
#include "model/ops/NameSearch.h"
#include "model/ops/SatelliteOperations.h"
#include "model/ops/TransponderOperations.h"
#include "model/undo/UndoHistory.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <numeric>

namespace kavrelix {
namespace {

// A full list (255 satellites, 4000 transponders, 4000 TV and 4000 radio
// channels) kept aside, and a working copy restored before every run.
class FullList {
public:
    // Only the source is filled; the working database stays empty until the first fresh().
    explicit FullList(fixtures::ListShape shape = fixtures::kFullList) {
        fixtures::FillSampleList(*source_, shape);
    }

    ChannelDatabase& source() { return *source_; }

    // Only the four tables and the receiver type are copied back, so an operation that changes
    // only these starts each run from the source's state.
    ChannelDatabase& fresh() {
        work_->SatelliteTable = source_->SatelliteTable;
        work_->TransponderTable = source_->TransponderTable;
        work_->TvTable = source_->TvTable;
        work_->RadioTable = source_->RadioTable;
        work_->ListReceiverType = source_->ListReceiverType;
        return *work_;
    }

private:
    std::unique_ptr<ChannelDatabase> source_ = std::make_unique<ChannelDatabase>();
    // The working database is reused by every run; fresh() overwrites it and never allocates
    // another.
    std::unique_ptr<ChannelDatabase> work_ = std::make_unique<ChannelDatabase>();
};

// Builds first, first+step, … for count items; for example Range(0, 2000, 2) gives 0, 2, …, 3998,
// every other channel of the first 4000.
ListSelection Range(int first, int count, int step = 1) {
    ListSelection items;
    for (int i = 0; i < count; ++i)
        items.push_back(first + i * step);
    return items;
}

// Times `operation` on a fresh copy of the list and the selection each run.
void RunOnFreshList(benchmark::State& state, FullList& list, const ListSelection& selection,
                    const std::function<Status(ChannelDatabase&, ListSelection&)>& operation) {
    for (auto _ : state) {
        state.PauseTiming();
        ChannelDatabase& db = list.fresh();
        // Copied each run because the operation takes the selection by non-const reference and may
        // change it.
        ListSelection items = selection;
        state.ResumeTiming();
        const Status status = operation(db, items);
        if (!status)
            state.SkipWithError(status.message().c_str());
        // Reading the count keeps the operation's result observed.
        benchmark::DoNotOptimize(db.TvTable.count());
    }
}

void BM_DeleteHalfTheChannels(benchmark::State& state) {
    FullList list;
    RunOnFreshList(state, list, Range(0, 2000, 2), [](ChannelDatabase& db, ListSelection& s) {
        return DeleteChannels(db, ChannelList::Tv, s);
    });
}

void BM_MoveSelectedBeforeChannel1(benchmark::State& state) {
    FullList list;
    RunOnFreshList(state, list, Range(1, 2000, 2), [](ChannelDatabase& db, ListSelection& s) {
        return MoveSelectedBefore(db, ChannelList::Tv, s, 1);
    });
}

void BM_DeleteSatelliteWith1000Transponders(benchmark::State& state) {
    FullList list;
    for (int i = 0; i < 1000; ++i)
        list.source().TransponderTable[i * 4].SatelliteIndex = 1;
    RunOnFreshList(state, list, {1},
                   [](ChannelDatabase& db, ListSelection& s) { return DeleteSatellites(db, s); });
}

void BM_ReorderTransponders(benchmark::State& state) {
    FullList list;
    // Range(3000, 1000) selects transponders 3000 to 3999, which are moved to the front.
    RunOnFreshList(state, list, Range(3000, 1000), [](ChannelDatabase& db, ListSelection& s) {
        return ReorderTransponders(db, s, 0);
    });
}

void BM_Paste500Channels(benchmark::State& state) {
    // Room for 500 more TV channels; the copied channels sit on transponders
    // late in the table, so every lookup walks most of it.
    fixtures::ListShape shape = fixtures::kFullList;
    // 3500 TV channels instead of the 4000 of a full list.
    shape.tv = 3500;
    FullList list(shape);
    std::vector<std::uint8_t> block;
    // Copied once, outside the timed loop; every run pastes the same block.
    if (!CopyChannels(list.source(), ChannelList::Tv, Range(3000, 500), block))
        state.SkipWithError("copy failed");
    // The paste goes at row 0.
    RunOnFreshList(state, list, {0}, [&block](ChannelDatabase& db, ListSelection& s) {
        return PasteChannels(db, ChannelList::Tv, s, block);
    });
}

void BM_SearchChannels(benchmark::State& state) {
    FullList list;
    // Argument 0 searches plain text, argument 1 a pattern with wildcards.
    const char* text = state.range(0) == 0 ? "extra" : "*v*1?";
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchChannels(list.source(), ChannelList::Tv, text));
    state.SetLabel(text);
}

// Recording the deletion of half the channels, then undoing and redoing it.
void BM_UndoRedoDeleteHalf(benchmark::State& state) {
    FullList list;
    ChannelDatabase& db = list.fresh();
    UndoHistory history;
    // The history must hold the state before the delete, so that record() below stores the delete
    // as one step.
    history.reset(db);
    ListSelection half = Range(0, 2000, 2);
    if (!DeleteChannels(db, ChannelList::Tv, half))
        state.SkipWithError("delete failed");
    history.record(db);
    // Each run undoes and then redoes the step, leaving the list deleted again, so every run
    // repeats the same pair.
    for (auto _ : state) {
        history.undo(db);
        history.redo(db);
        benchmark::DoNotOptimize(db.TvTable.count());
    }
    state.counters["step bytes"] = static_cast<double>(history.memoryUsed());
}

void BM_RecordFlagToggle(benchmark::State& state) {
    FullList list;
    ChannelDatabase& db = list.fresh();
    UndoHistory history;
    history.reset(db);
    for (auto _ : state) {
        // Each run toggles radio channel 2000 and records it, so the history gets one step longer
        // with every run.
        ToggleFav(db, ChannelList::Radio, 2000);
        history.record(db);
    }
}

BENCHMARK(BM_DeleteHalfTheChannels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveSelectedBeforeChannel1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteSatelliteWith1000Transponders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReorderTransponders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste500Channels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchChannels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedoDeleteHalf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordFlagToggle)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix
