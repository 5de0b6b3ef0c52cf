#include "ChannelDatabase.h"

#include <utility>

namespace kavrelix {

void ChannelDatabase::adoptTablesFrom(ChannelDatabase& loaded) {
    std::swap(SatelliteTable, loaded.SatelliteTable);
    std::swap(TransponderTable, loaded.TransponderTable);
    std::swap(TvTable, loaded.TvTable);
    std::swap(RadioTable, loaded.RadioTable);
    ListReceiverType = loaded.ListReceiverType;
}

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
