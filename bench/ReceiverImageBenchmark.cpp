#include "ListFixtures.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadEncoder.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace kavrelix {
namespace {

// A first-type list at the transfer limits.
constexpr fixtures::ListShape kListAtTransferLimits{63, 1850, 2000, 813, 0};

void BM_DecodeReceiverImage(benchmark::State& state) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, kListAtTransferLimits);
    ReceiverMemory memory(0);
    if (const Status loaded = memory.LoadList(*list); !loaded) {
        state.SkipWithError(loaded.message().c_str());
        return;
    }
    auto scratch = std::make_unique<ChannelDatabase>();
    for (auto _ : state) {
        const ImageDecodeReport report = DecodeReceiverImage(memory.image(), 0, *scratch);
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(scratch->RadioTable.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * memory.image().size()));
}

void BM_EncodeUploadStages(benchmark::State& state) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, kListAtTransferLimits);
    std::size_t sent = 0;
    const StageChunkSink sink = [&sent](std::span<const std::uint8_t> bytes, int) {
        sent += bytes.size();
        benchmark::DoNotOptimize(bytes.data());
        return true;
    };
    for (auto _ : state) {
        UploadEncoder encoder(*list, 0);
        for (int stage = 1; stage <= 5; ++stage)
            encoder.SendStage(stage, sink);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(sent));
}

BENCHMARK(BM_DecodeReceiverImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeUploadStages)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix
