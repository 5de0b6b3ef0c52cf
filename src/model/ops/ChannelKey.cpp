/*
 * Builds a ChannelKey for each channel of the TV or radio table, taking the satellite place,
 * frequency and polarity from the transponder the channel points to, and its own ID, name and
 * PIDs. The second overload also fills in satellite names.
 */
#include "model/ops/ChannelKey.h"

namespace kavrelix {

std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list) {
    std::vector<ChannelKey> keys;
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    keys.reserve(static_cast<std::size_t>(table.count()));
    for (const ChannelRecord& channel : table) {
        const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
        // satelliteName is left empty here; only the overload with a converter fills it.
        keys.push_back({{},
                        PlaceOf(db.SatelliteTable[transponder.SatelliteIndex]),
                        transponder.Freq,
                        transponder.Polarity,
                        channel.ChID,
                        std::string(channel.Nazwa.shown()),
                        {channel.VPID, channel.APID, channel.PRC, channel.TXT}});
    }
    return keys;
}

std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list,
                                      const ListTextConverter& text) {
    // The base keys are built first; the loop below then fills in names by index, so keys[i]
    // belongs to table[i].
    std::vector<ChannelKey> keys = ChannelKeysOf(db, list);
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    for (int i = 0; i < table.count(); ++i) {
        const TransponderRecord& transponder = db.TransponderTable[table[i].TransponderIndex];
        keys[static_cast<std::size_t>(i)].satelliteName =
            text.toUtf8(db.SatelliteTable[transponder.SatelliteIndex].Name.shown());
    }
    return keys;
}

} // namespace kavrelix
