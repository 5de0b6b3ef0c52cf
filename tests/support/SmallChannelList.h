#pragma once

#include "model/tables/ChannelDatabase.h"

#include <memory>
#include <string>

namespace kavrelix::testing {

// Three satellites (one west), a transponder on each, four TV channels (two of
// them with the same channel ID on the same transponder) and two radio
// channels. Every channel has its own PIDs, flags and mark, so that a test
// sees what moved and what changed.
inline std::unique_ptr<ChannelDatabase> SmallChannelList() {
    auto db = std::make_unique<ChannelDatabase>();
    const struct {
        const char* name;
        const char* position;
        std::uint8_t west;
    } satellites[] = {
        {"Astra", "019.2", 0}, {"Hot \xE9t\xE9", "013.0\xB0", 0}, {"Thor", "001.0", 1}};
    for (const auto& s : satellites) {
        SatelliteRecord satellite;
        satellite.Name.assign(s.name);
        satellite.Position.assign(s.position);
        satellite.West = s.west;
        db->SatelliteTable.append(satellite);
    }
    const struct {
        std::uint8_t satellite;
        std::int32_t freq;
        std::uint8_t polarity;
    } transponders[] = {{0, 11778, 1}, {1, 10971, 0}, {2, 11216, 1}};
    for (const auto& t : transponders) {
        TransponderRecord transponder;
        transponder.SatelliteIndex = t.satellite;
        transponder.Freq = t.freq;
        transponder.Polarity = t.polarity;
        transponder.SR = 27500;
        transponder.FEC = 2;
        db->TransponderTable.append(transponder);
    }
    const auto channel = [](const char* name, int transponder, int chid, int seed) {
        ChannelRecord c;
        c.Nazwa.assign(name);
        c.TransponderIndex = transponder;
        c.ChID = chid;
        c.VPID = 100 + seed;
        c.APID = 200 + seed;
        c.PRC = 300 + seed;
        c.TXT = 400 + seed;
        c.Mark = static_cast<std::uint8_t>(seed % 3);
        c.FAV = static_cast<std::uint8_t>(seed % 2);
        c.Locked = static_cast<std::uint8_t>(seed / 2 % 2);
        return c;
    };
    db->TvTable.append(channel("TVP 1", 1, 1, 1));
    db->TvTable.append(channel("Eurosport", 0, 7, 2));
    db->TvTable.append(channel("Dup A", 0, 9, 3));
    db->TvTable.append(channel("Dup B", 0, 9, 4));
    db->RadioTable.append(channel("Radio \xE9", 2, 3, 5));
    db->RadioTable.append(channel("Jazz", 1, 4, 6));
    return db;
}

} // namespace kavrelix::testing
