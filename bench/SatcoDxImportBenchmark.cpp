// The SatcoDX import of one satellite's listing: reading its records, and
// merging them into a list that is nearly full already.
#include "ListFixtures.h"
#include "ListingRows.h"
#include "model/satcodx/ImportRun.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace kavrelix {
namespace {

constexpr int kRecords = 5000;
constexpr int kListingTransponders = 100;
const std::string kAddress = "http://listings.example/192e.txt";

// A listing of 5,000 services on 100 transponders, three TV services to a
// radio one.
std::vector<std::uint8_t> LargeListing() {
    std::vector<test::ListingRow> rows;
    for (int i = 0; i < kRecords; ++i) {
        test::ListingRow row;
        row.type = i % 4 == 3 ? 'R' : 'T';
        // Some TV records name the one before again, for another audio track.
        const int service = row.type == 'T' && i % 10 == 9 ? i - 1 : i;
        const int transponder = service % kListingTransponders;
        row.khz = test::Padded(10700000 + transponder * 19500, 9);
        row.polarity = transponder % 2 == 0 ? '0' : '1';
        row.name1 = "Ch" + test::Padded(service, 6);
        row.vpid = test::Padded(100 + service % 8000, 4);
        row.pcr = row.vpid;
        row.apid = test::Padded(200 + i % 8000, 4);
        row.chid = test::Padded(service, 5);
        rows.push_back(row);
    }
    return test::Listing(rows);
}

void BM_ReadListing(benchmark::State& state) {
    const std::vector<std::uint8_t> listing = LargeListing();
    for (auto _ : state) {
        int taken = 0;
        ReadSatcoDxFile(listing, [&taken](const SatcoDxRecord&, const ChannelRecord& channel) {
            benchmark::DoNotOptimize(channel.ChID);
            ++taken;
        });
        benchmark::DoNotOptimize(taken);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * listing.size()));
}

// "Dołącz kanały" into a list of 1,900 transponders and 1,900 TV channels on
// four satellites: the import copies the list, finds or adds each record's
// transponder among them and appends its channel.
void TimeImport(benchmark::State& state, bool update) {
    auto current = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*current, {4, 1900, 1900, 0});
    ImportSupport support;
    support.satList.entries = {{"19.2\xB0"
                                "E",
                                "Astra 1KR/1L/1M/1N/1P", kAddress}};
    ImportChoices choices;
    choices.appendChannels = true;
    choices.merge.update = update;
    choices.satellites = {0};
    test::FakeListingSource source;
    source.listings[kAddress] = LargeListing();
    ImportProgress quiet;

    int channels = 0;
    for (auto _ : state) {
        const ImportOutcome outcome = RunImport(support, choices, *current, source, quiet);
        if (!outcome.status || !outcome.tables) {
            state.SkipWithError("the import failed");
            break;
        }
        channels = outcome.tables->TvTable.count() + outcome.tables->RadioTable.count();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["channels after"] = channels;
}

void BM_ImportAppend(benchmark::State& state) {
    TimeImport(state, false);
}

// "Aktualizacja" as well: every record is also looked for among the channels.
void BM_ImportUpdate(benchmark::State& state) {
    TimeImport(state, true);
}

BENCHMARK(BM_ReadListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportUpdate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavrelix
