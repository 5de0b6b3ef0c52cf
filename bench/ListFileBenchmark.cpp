#include "ListFixtures.h"
#include "listfile/ListFileCodec.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

const fixtures::ListShape& ShapeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? fixtures::kTypicalList : fixtures::kFullList;
}

void LabelShape(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "typical list" : "full list");
}

void BM_EncodeListFile(benchmark::State& state) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, ShapeOf(state));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = EncodeListFile(*db);
        benchmark::DoNotOptimize(file.data());
        size = file.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    LabelShape(state);
}

void BM_DecodeListFile(benchmark::State& state) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, ShapeOf(state));
    const std::vector<std::uint8_t> file = EncodeListFile(*db);
    auto scratch = std::make_unique<ChannelDatabase>();
    for (auto _ : state) {
        const Status status = DecodeListFile(file, *scratch);
        if (!status)
            state.SkipWithError(status.message().c_str());
        benchmark::DoNotOptimize(scratch->RadioTable.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    LabelShape(state);
}

BENCHMARK(BM_EncodeListFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeListFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix

BENCHMARK_MAIN();
