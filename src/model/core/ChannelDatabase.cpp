/*
 * Checks the links between the tables: each transponder's satellite index must lie below the
 * satellite count, and each channel's transponder index from zero up to below the transponder
 * count.
 */
#include "ChannelDatabase.h"

namespace kavrelix {

bool ChannelDatabase::referencesAreValid() const {
    for (const auto& transponder : TransponderTable)
        if (transponder.SatelliteIndex >= SatelliteTable.count())
            return false;
    const auto channelIsValid = [this](const ChannelRecord& channel) {
        return channel.TransponderIndex >= 0 && channel.TransponderIndex < TransponderTable.count();
    };
    for (const auto* table : {&TvTable, &RadioTable})
        for (const auto& channel : *table)
            if (!channelIsValid(channel))
                return false;
    return true;
}

} // namespace kavrelix
