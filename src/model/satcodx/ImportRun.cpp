/*
 * Imports satellite listings into a fresh list or a copy of the current one. Each ticked satellite
 * is fetched through the ListingSource and merged by one ListingMerge that is shared across the
 * run. Notes accumulate across satellites, and the first failed download ends the run with its
 * status and no tables. The progress bar spans 100 per ticked satellite.
 */
#include "model/satcodx/ImportRun.h"

#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"

namespace kavrelix {
namespace {

// Appending copies the whole current list. Otherwise the list starts empty, and a type 1 list
// first gets the "DVB-T" satellite entry.
std::unique_ptr<ChannelDatabase> StartingTables(const ImportChoices& choices,
                                                const ChannelDatabase& current) {
    if (choices.appendChannels)
        return std::make_unique<ChannelDatabase>(current);
    auto tables = std::make_unique<ChannelDatabase>();
    if (choices.receiverType == 1) {
        // The terrestrial entry leads every KR 411 ST list.
        SatelliteRecord terrestrial;
        terrestrial.Name.assign("DVB-T");
        tables->SatelliteTable.append(terrestrial);
    }
    return tables;
}

Message DownloadFailure(const std::string& address, const Message& reason) {
    return Joined({Message(TextKey::SatcoDxDownloadError),
                   Message(TextKey::ListingAddress, {ListText(address)}), reason},
                  "\n");
}

} // namespace

// Example: 50 of 200 bytes with 2 satellites done gives 25 + 200 = 225, and 12.5 percent rounds to
// 12. A total of 0 yields nothing, which avoids dividing by zero.
std::optional<int> DownloadBarPosition(std::int64_t received, std::int64_t total,
                                       int satellitesDone) {
    if (total == 0)
        return std::nullopt;
    const double percent = 100.0 * static_cast<double>(received) / static_cast<double>(total);
    return static_cast<int>(RoundHalfEven(percent)) + satellitesDone * 100;
}

ImportOutcome RunImport(const ImportSupport& support, const ImportChoices& choices,
                        const ChannelDatabase& current, ListingSource& source,
                        ImportProgress& progress) {
    ImportOutcome outcome;
    auto tables = StartingTables(choices, current);
    tables->ListReceiverType = choices.receiverType;
    ListingMerge merge(*tables, choices.filter, choices.merge);
    const int checked = static_cast<int>(choices.satellites.size());
    int done = 0;
    std::vector<std::uint8_t> listing;
    // An index past the SatList is skipped without advancing done, although checked still counts
    // it.
    for (const std::size_t index : choices.satellites) {
        if (index >= support.satList.entries.size())
            continue;
        const SatListEntry& entry = support.satList.entries[index];
        const MessagePart name = ListText(entry.name);
        progress.satelliteStarted(SatListLine(entry));
        // Without an address no fetch runs, so the listing buffer from an earlier satellite is
        // never merged for this one.
        if (entry.address.empty()) {
            // Never a stale listing of another satellite in its place.
            outcome.notes.push_back({TextKey::ListingNoAddress, {name}});
        } else {
            progress.barRange(checked * 100);
            const Status fetched = source.fetch(
                entry.address,
                [&](std::int64_t received, std::int64_t total) {
                    if (const auto position = DownloadBarPosition(received, total, done))
                        progress.barPosition(*position);
                },
                listing);
            // The return leaves tables empty, but outcome keeps the notes gathered so far.
            if (!fetched) {
                // The user's own stop needs no address.
                outcome.status =
                    fetched.failure().key == TextKey::ImportCancelled
                        ? fetched
                        : Status::Failure(DownloadFailure(entry.address, fetched.failure()));
                return outcome;
            }
            // The same listing buffer is refilled by every fetch and read here right after.
            const ListingMergeResult merged = merge.merge(entry, listing);
            if (merged.satelliteRefused)
                outcome.notes.push_back({TextKey::ListingSatelliteLimit, {name}});
            if (merged.unreadable > 0)
                outcome.notes.push_back(
                    {TextKey::ListingRecordsSkipped, {name, Plain(merged.unreadable)}});
        }
        // done also counts satellites that had no address, so the bar base advances by 100 for
        // them too.
        ++done;
    }
    outcome.tables = std::move(tables);
    return outcome;
}

} // namespace kavrelix
