#include "ListFixtures.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadEncoder.h"
#include "model/receiver/WorkBuffer.h"

#include <benchmark/benchmark.h>
#include <cstring>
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

// The bytes the upload stages of `list` send.
std::size_t StageBytes(const ChannelDatabase& list) {
    std::size_t sent = 0;
    UploadEncoder encoder(list, 0);
    for (int stage = 1; stage <= 5; ++stage)
        encoder.SendStage(stage, [&sent](std::span<const std::uint8_t> bytes, int) {
            sent += bytes.size();
            return true;
        });
    return sent;
}

// The sink stands in for a port that takes each record: it keeps no count of
// its own, whose sum in memory would chain every call to the one before.
void BM_EncodeUploadStages(benchmark::State& state) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, kListAtTransferLimits);
    const StageChunkSink sink = [](std::span<const std::uint8_t> bytes, int) {
        benchmark::DoNotOptimize(bytes.data());
        return true;
    };
    for (auto _ : state) {
        UploadEncoder encoder(*list, 0);
        for (int stage = 1; stage <= 5; ++stage)
            encoder.SendStage(stage, sink);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StageBytes(*list)));
}

// What the codecs are measured against: a copy of as many bytes.
void CopyBytes(benchmark::State& state, std::size_t size) {
    const std::vector<std::uint8_t> from(size, 0x5A);
    std::vector<std::uint8_t> to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_CopyReceiverImage(benchmark::State& state) {
    CopyBytes(state, WorkBuffer::kSize);
}

void BM_CopyUploadStages(benchmark::State& state) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, kListAtTransferLimits);
    CopyBytes(state, StageBytes(*list));
}

BENCHMARK(BM_CopyReceiverImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyUploadStages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeReceiverImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeUploadStages)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kavrelix
