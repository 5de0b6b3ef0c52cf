// A SatcoDX listing as a download hands it over, read on its own and merged
// by an import of three satellites. The first byte holds the dialog's choices.
#include "FuzzTarget.h"
#include "ListFixtures.h"
#include "model/satcodx/ImportRun.h"
#include "model/satcodx/SatcoDxRecord.h"

#include <array>
#include <memory>

using namespace kavrelix;
using fuzz::Require;

namespace {

// Every address serves the fuzzed listing.
class FuzzedListing : public ListingSource {
public:
    // Keeps only a view of the bytes, not a copy, so the fuzzer's input must outlive the source;
    // here both live for a single call.
    explicit FuzzedListing(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Ignores the address, reports the whole size as both done and total, then hands over the
    // bytes, so every fetch succeeds with the same listing.
    Status fetch(const std::string&, const Progress& progress,
                 std::vector<std::uint8_t>& into) override {
        progress(static_cast<std::int64_t>(bytes_.size()),
                 static_cast<std::int64_t>(bytes_.size()));
        into.assign(bytes_.begin(), bytes_.end());
        return Status::Ok();
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Two satellites the list in memory has (7.4 E and 11.1 W), a new one, and
// one without a listing address.
ImportSupport Support() {
    ImportSupport support;
    // Each hex escape is split from the following E or W because a hex escape takes every hex
    // digit after it, so "\xB0E" would be read as one escape.
    support.satList.entries = {{"7.4\xB0"
                                "E",
                                "Sat B", "http://listings.invalid/b"},
                               {"19.2\xB0"
                                "E",
                                "Sat N", "http://listings.invalid/n"},
                               {"11.1\xB0"
                                "W",
                                "Sat C", "http://listings.invalid/c"},
                               {"1\xB0"
                                "W",
                                "No address", ""}};
    // The small tables of encryption systems and languages that the filter built in Choices is
    // given.
    support.systems = ReadEncryptionSystems("Free to air;____;\nConax;0B00;0B01;\nIrdeto;0600;\n");
    support.languages = ReadChannelLanguages("German;ger\nPolish;pol\n");
    return support;
}

// One list per receiver type, built on first use and kept across inputs; receiverType must be 0 or
// 1, which Choices ensures by taking bits & 1.
const ChannelDatabase& Current(std::uint8_t receiverType) {
    static std::array<std::unique_ptr<ChannelDatabase>, 2> lists;
    auto& list = lists[receiverType];
    if (!list) {
        list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, {5, 30, 20, 10, receiverType});
    }
    return *list;
}

// Each of the seven low bits sets one choice, and the top bit is not read; for example bits = 0x06
// gives receiver type 0, append and update on, TV and radio merged, free-to-air only and all
// languages.
ImportChoices Choices(std::uint8_t bits, const ImportSupport& support) {
    ImportChoices choices;
    choices.receiverType = bits & 1;
    choices.appendChannels = bits & 2;
    choices.merge.update = bits & 4;
    choices.merge.tv = !(bits & 8);
    choices.merge.radio = !(bits & 16);
    const bool freeToAirOnly = !(bits & 32);
    const bool allLanguages = !(bits & 64);
    choices.filter = ImportFilter(freeToAirOnly, support.systems, {true, true, true}, allLanguages,
                                  support.languages, {false, true});
    // All four satellites are chosen, including the one with no listing address.
    choices.satellites = {0, 1, 2, 3};
    return choices;
}

// Reads the listing with no merge, so faults in the reader show apart from the import.
void ReadAlone(std::span<const std::uint8_t> listing) {
    int handed = 0;
    const int unreadable =
        ReadSatcoDxFile(listing, [&handed](const SatcoDxRecord& record, const ChannelRecord&) {
            Require(record.system() == "MPG2" && (record.type() == 'T' || record.type() == 'R'),
                    "only MPG2 TV and radio records are handed over");
            ++handed;
        });
    // A trailing partial block may be counted too; with 250 bytes and a kSize of 100 the bound
    // would be 250 / 100 + 1 = 3.
    Require(handed + unreadable <= static_cast<int>(listing.size() / SatcoDxRecord::kSize) + 1,
            "each block is handed over or counted at most once");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t bits = input.byte();
    ReadAlone(input.rest());

    const ImportSupport support = Support();
    const ImportChoices choices = Choices(bits, support);
    const ChannelDatabase& current = Current(choices.receiverType);
    // Serves the same bytes that ReadAlone has just read.
    FuzzedListing source(input.rest());
    ImportProgress progress;
    const ImportOutcome outcome = RunImport(support, choices, current, source, progress);

    // Every fetch succeeds here, so an import that fails or gives no tables breaks the promise.
    Require(outcome.status.ok() && outcome.tables, "an import whose downloads work gives a list");
    const ChannelDatabase& tables = *outcome.tables;
    Require(tables.referencesAreValid(), "an imported list has valid references");
    Require(tables.ListReceiverType == choices.receiverType, "an import keeps the receiver type");
    // The list in memory is below the limits, so the whole list keeps them.
    Require(tables.TvTable.count() <= ListingMerge::kChannelLimit &&
                tables.RadioTable.count() <= ListingMerge::kChannelLimit &&
                tables.TransponderTable.count() <= ListingMerge::kTransponderLimit,
            "an import adds nothing past its limits");
    return 0;
}
