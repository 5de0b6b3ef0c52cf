#include "ListFixtures.h"
#include "model/compare/ListComparison.h"
#include "model/tables/TableRebuild.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>

namespace kavrelix {
namespace {

// Two full lists (4000 TV and 4000 radio channels each); the second changed
// in a few hundred places: renamed channels, new PIDs, retuned transponders,
// channels moved, removed and added.
void BM_CompareFullLists(benchmark::State& state) {
    auto a = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*a, fixtures::kFullList);
    auto b = std::make_unique<ChannelDatabase>(*a);
    for (int i = 0; i < 4000; i += 40) {
        b->TvTable[i].Nazwa.assign("Renamed");
        b->RadioTable[i + 1].APID += 1;
        b->TransponderTable[i + 2].Freq += 1;
    }
    std::vector<int> order(static_cast<std::size_t>(b->TvTable.count()));
    std::iota(order.begin(), order.end(), 0);
    std::rotate(order.begin() + 100, order.begin() + 200, order.begin() + 300);
    order.erase(order.end() - 100, order.end());
    RebuildInOrder(b->TvTable, order);
    for (int i = 0; i < 100; ++i) {
        ChannelRecord added = b->TvTable[i];
        added.ChID = 900000 + i;
        b->TvTable.append(added);
    }
    for (auto _ : state) {
        ListComparison comparison;
        const Status status = CompareLists(*a, *b, comparison);
        if (!status)
            state.SkipWithError(status.message().c_str());
        benchmark::DoNotOptimize(comparison.counts());
    }
}

BENCHMARK(BM_CompareFullLists)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix
