#pragma once

#include "model/satcodx/FilterTables.h"
#include "model/satcodx/ListingMerge.h"
#include "model/satcodx/ListingSource.h"
#include "model/satcodx/SatList.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <memory>
#include <optional>
#include <vector>

namespace kavrelix {

// The three support files the import works from.
struct ImportSupport {
    SatListTable satList;
    EncryptionSystemTable systems;
    ChannelLanguageTable languages;
};

// What the user chose in the import dialog.
struct ImportChoices {
    std::uint8_t receiverType = 0;
    MergeChoices merge;
    ImportFilter filter;
    bool appendChannels = false; // "Dołącz kanały" to the list in memory, else a new list
    std::vector<std::size_t> satellites; // ticked SatList entries, 0-based, in list order
};

// What an import reports while it runs: the line of the satellite being
// fetched, and the progress bar.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    virtual void satelliteStarted(const std::string& /*line*/) {}
    virtual void barRange(int /*maximum*/) {}
    virtual void barPosition(int /*position*/) {}
};

// The bar's position for a report of a download: its share in percent plus
// 100 for each satellite done; nothing while the total is unknown.
std::optional<int> DownloadBarPosition(std::int64_t received, std::int64_t total,
                                       int satellitesDone);

struct ImportOutcome {
    // A failed download: nothing to hand over.
    Status status = Status::Ok();
    // The new list, its receiver type set.
    std::unique_ptr<ChannelDatabase> tables;
    // What the user should hear of: skipped records, satellites or entries.
    std::vector<Message> notes;
};

// Fetches and merges the listing of every ticked satellite into a new list or
// a copy of `current`. The list in memory is never touched: the caller hands
// the outcome over, or drops it.
ImportOutcome RunImport(const ImportSupport& support, const ImportChoices& choices,
                        const ChannelDatabase& current, ListingSource& source,
                        ImportProgress& progress);

} // namespace kavrelix
