/*
 * Checks the cross-table references of a ChannelDatabase: each transponder's satellite index and
 * each TV and radio channel's transponder index must be below the count of the table it points
 * into.
 */
#include "model/tables/ChannelDatabase.h"

#include <algorithm>

namespace kavrelix {

bool ChannelDatabase::referencesAreValid() const {
    const auto valid = [this](const auto& record) { return referenceIsValid(record); };
    return std::ranges::all_of(TransponderTable, valid) && std::ranges::all_of(TvTable, valid) &&
           std::ranges::all_of(RadioTable, valid);
}

bool ChannelDatabase::referenceIsValid(const ChannelRecord& channel) const {
    return channel.TransponderIndex >= 0 && channel.TransponderIndex < TransponderTable.count();
}

// SatelliteIndex is unsigned, so only the upper bound needs a check; an index equal to the count
// already points past the records in use.
bool ChannelDatabase::referenceIsValid(const TransponderRecord& transponder) const {
    return transponder.SatelliteIndex < SatelliteTable.count();
}

} // namespace kavrelix
