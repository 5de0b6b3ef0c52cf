/*
 * Measures encoding and decoding list files against a plain copy of the same bytes. Argument 0
 * selects a typical sample list and argument 1 a full one, and LabelShape names the argument in
 * the report. Every benchmark encodes a sample list before timing. Bytes processed are the encoded
 * file's size per run, so the codecs' speeds compare directly with the copy's.
 */
#include "ListFixtures.h"
#include "model/listfile/ListFileCodec.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

// Arg(0) gives the typical list; any other argument gives the full one.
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
        // The size comes from the last run and is used for the bytes processed.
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
    // A single scratch database is decoded into on every run.
    for (auto _ : state) {
        const Status status = DecodeListFile(file, *scratch);
        if (!status)
            state.SkipWithError(status.message().c_str());
        benchmark::DoNotOptimize(scratch->RadioTable.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    LabelShape(state);
}

// What the codecs are measured against: a copy of the file's bytes.
void BM_CopyListFile(benchmark::State& state) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, ShapeOf(state));
    const std::vector<std::uint8_t> file = EncodeListFile(*db);
    // The destination is allocated once, so only the copy is timed.
    std::vector<std::uint8_t> copy(file.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the copied bytes count as written, so the copy is not dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["file bytes"] = static_cast<double>(file.size());
    LabelShape(state);
}

BENCHMARK(BM_CopyListFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeListFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeListFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix

// Supplies main() for this benchmark program.
BENCHMARK_MAIN();
