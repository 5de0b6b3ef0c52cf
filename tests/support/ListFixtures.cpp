/*
 * Builds the sample channel lists the tests use. FillSampleList empties the four tables, then
 * fills satellites, transponders, TV channels and radio channels in that order, computing every
 * value from its row index so the same shape always gives the same list. Transponders refer to
 * satellites by index modulo the satellite count, and channels refer to transponders by index
 * modulo the transponder count, so every reference is in range. A table whose target table is
 * empty is left empty.
 */
#include "ListFixtures.h"

#include <array>
#include <cstdio>
#include <string>

namespace kavrelix::fixtures {

void FillSampleList(ChannelDatabase& db, const ListShape& shape) {
    // Clearing first means a reused database keeps no rows from an earlier fill.
    db.SatelliteTable.clearToZero();
    db.TransponderTable.clearToZero();
    db.TvTable.clearToZero();
    db.RadioTable.clearToZero();
    db.ListReceiverType = shape.receiverType;

    for (int i = 0; i < shape.satellites; ++i) {
        SatelliteRecord s;
        // With receiver type 1, the first satellite is the terrestrial entry: only its name is
        // set, and its position and LNB fields keep their defaults.
        const bool terrestrialEntry = i == 0 && shape.receiverType == 1;
        if (terrestrialEntry) {
            s.Name.assign("DVB_T");
        } else {
            s.Name.assign("Sat " + std::to_string(i) +
                          (i % 7 == 0 ? " \xA3\xF3"
                                        "d\x9F"
                                      : ""));
            // The tenths wrap at 1800 and are printed as three digits, a dot and one digit: i=5
            // gives 185, printed as "018.5", and i=50 gives 1850 % 1800 = 50, printed as "005.0".
            const int tenths = (i * 37) % 1800;
            char position[8];
            std::snprintf(position, sizeof position, "%03d.%d", tenths / 10, tenths % 10);
            s.Position.assign(position);
            s.West = static_cast<std::uint8_t>(i % 2);
            s.LNB1 = 9750 + i % 3;
            // Every fifth satellite, starting with 0, gets -1, so the list holds negative values.
            s.LNB2 = i % 5 == 0 ? -1 : 10600;
        }
        s.LNBType = static_cast<std::uint8_t>(i % 3);
        s.kHz22Tone = static_cast<std::uint8_t>((i + 1) % 3);
        s.DiSEqC = static_cast<std::uint8_t>(i % 5);
        s.C_Ku_Band = static_cast<std::uint8_t>((i + 2) % 3);
        s.Volt_0_12 = static_cast<std::uint8_t>(i % 3);
        db.SatelliteTable.append(s);
    }

    // The satellites > 0 guard keeps the modulo below from dividing by zero.
    for (int i = 0; shape.satellites > 0 && i < shape.transponders; ++i) {
        TransponderRecord t;
        t.SatelliteIndex = static_cast<std::uint8_t>(i % shape.satellites);
        // Transponders of the terrestrial entry hold 0 to 2 in SR and frequencies from 474000
        // upward.
        if (t.SatelliteIndex == 0 && shape.receiverType == 1) {
            t.SR = i % 3; // bandwidth code
            t.Freq = 474000 + i;
        } else {
            t.SR = 27500 + i % 5 - 2;
            t.Freq = 10700 + i % 2000;
            // FEC cycles through six codes: i=4 gives 5.
            t.FEC = static_cast<std::uint8_t>(std::array{0, 1, 2, 3, 5, 7}[i % 6]);
            t.Polarity = static_cast<std::uint8_t>(i % 2);
        }
        db.TransponderTable.append(t);
    }

    const auto fillChannels = [&](ChannelRecordTable& table, int count, const char* prefix) {
        for (int i = 0; shape.transponders > 0 && i < count; ++i) {
            ChannelRecord c;
            c.Nazwa.assign(std::string(prefix) + std::to_string(i) + (i % 11 == 0 ? " Extra" : ""));
            for (std::size_t f = 0; f < kChannelFlagMembers.size(); ++f)
                c.*kChannelFlagMembers[f] = static_cast<std::uint8_t>((i >> f) & 1);
            c.TransponderIndex = i % shape.transponders;
            // Every 13th channel, starting with 0, has VPID 0; every 17th has PRC -5.
            c.VPID = i % 13 == 0 ? 0 : 512 + i;
            c.APID = 650 + i;
            c.PRC = i % 17 == 0 ? -5 : 512 + i;
            c.TXT = i % 2 == 0 ? 0 : 8191;
            c.ChID = 1000 + i * 3;
            table.append(c);
        }
    };
    fillChannels(db.TvTable, shape.tv, "TV ");
    fillChannels(db.RadioTable, shape.radio, "Radio ");
}

} // namespace kavrelix::fixtures
