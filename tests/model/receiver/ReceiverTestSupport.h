/*
 * Helpers for the receiver tests: they read image fixtures, decode an image into a freshly
 * allocated ChannelDatabase, and reshape an in-memory list into the form a receiver keeps, so it
 * can be compared with a decoded image. AsCarriedByReceiver returns a new database and leaves its
 * input as it was. MoveTerrestrialTranspondersFirst rewrites the given database in place and
 * renumbers channel references to match.
 */
#pragma once

#include "model/receiver/ListAsWritten.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/UploadEncoder.h"
#include "model/tables/ChannelDatabase.h"
#include "platform/DiskFileStore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kavrelix::testing {

using Bytes = std::vector<std::uint8_t>;

// Throws std::runtime_error with the store's message when the read fails, so a missing fixture
// stops the test instead of decoding an empty buffer.
inline Bytes ReadImageFixture(const std::string& name) {
    Bytes bytes;
    const Status read =
        DiskFileStore().read(std::string(KAVRELIX_TEST_DATA) + "/images/" + name, 1 << 20, bytes);
    if (!read)
        throw std::runtime_error(read.message());
    return bytes;
}

// The database is returned whatever the decoder reports; pass a report pointer to receive a copy
// of that report.
inline std::unique_ptr<ChannelDatabase> Decode(std::span<const std::uint8_t> image,
                                               std::uint8_t receiverType,
                                               ImageDecodeReport* report = nullptr) {
    auto db = std::make_unique<ChannelDatabase>();
    const ImageDecodeReport made = DecodeReceiverImage(image, receiverType, *db);
    if (report)
        *report = made;
    return db;
}

// The list as a receiver keeps it: 16-bit numbers, channel names as their 12
// stored bytes, satellite names without zero bytes, no FEC or marks, and the
// terrestrial entry reduced to its name.
inline std::unique_ptr<ChannelDatabase> AsCarriedByReceiver(const ChannelDatabase& list) {
    auto carried = std::make_unique<ChannelDatabase>();
    carried->ListReceiverType = list.ListReceiverType;
    // Keeps the low 16 bits: 0x12345678 becomes 0x5678.
    const auto low16 = [](std::int32_t v) { return static_cast<std::int32_t>(v & 0xFFFF); };
    for (int i = 0; i < list.SatelliteTable.count(); ++i) {
        const SatelliteRecord& from = list.SatelliteTable[i];
        SatelliteRecord s;
        s.Name = from.Name;
        // In a type-1 list satellite 0 is the terrestrial entry, so only its name is kept and
        // every other field stays at its default.
        if (i == 0 && list.ListReceiverType == 1) {
            carried->SatelliteTable.append(s);
            continue;
        }
        // Only the first five characters are kept, so 019.2 followed by a degree sign compares
        // equal to 019.2.
        s.Position.assign(from.Position.view().substr(0, 5));
        s.West = from.West;
        s.LNB1 = low16(from.LNB1);
        s.LNB2 = low16(from.LNB2);
        // LNB type 2 is sent as bit 1, which reads back as DiSEqC port A.
        s.LNBType = from.LNBType == 1 ? 1 : 0;
        s.DiSEqC = from.LNBType == 2 && from.DiSEqC == 0 ? 1 : from.DiSEqC;
        s.kHz22Tone = from.kHz22Tone;
        s.C_Ku_Band = from.C_Ku_Band;
        s.Volt_0_12 = from.Volt_0_12;
        carried->SatelliteTable.append(s);
    }
    for (const TransponderRecord& from : list.TransponderTable) {
        TransponderRecord t = from;
        t.FEC = 0;
        // Terrestrial-form frequencies stay whole; only satellite-form ones are cut to 16 bits.
        if (!t.isTerrestrialForm())
            t.Freq = low16(t.Freq);
        carried->TransponderTable.append(t);
    }
    const auto channels = [&](const ChannelRecordTable& from, ChannelRecordTable& to) {
        for (ChannelRecord c : from) {
            // Pads the name with zero bytes to 12, e.g. Ch becomes Ch plus ten zeros; names longer
            // than 12 bytes are not expected here.
            c.Nazwa.assign(std::string(c.Nazwa.view()) +
                           std::string(12 - c.Nazwa.view().size(), '\0'));
            c.VPID = low16(c.VPID);
            c.APID = low16(c.APID);
            c.PRC = low16(c.PRC);
            c.TXT = low16(c.TXT);
            c.ChID = low16(c.ChID);
            c.Mark = 0;
            c.Reserved23 = 0;
            to.append(c);
        }
    };
    channels(list.TvTable, carried->TvTable);
    channels(list.RadioTable, carried->RadioTable);
    return carried;
}

// A KR 411 ST list in the order the upload presumes: the terrestrial
// transponders first, channel references following their transponders.
inline void MoveTerrestrialTranspondersFirst(ChannelDatabase& db) {
    // Pass 0 collects the transponders on satellite 0 and pass 1 the rest, each group keeping its
    // old relative order.
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j < db.TransponderTable.count(); ++j)
            if ((db.TransponderTable[j].SatelliteIndex == 0) == (pass == 0))
                order.push_back(j);
    std::vector<int> newIndex(order.size());
    TransponderRecordTable reordered;
    for (std::size_t n = 0; n < order.size(); ++n) {
        // Maps each old index to its new one. Satellites 1, 0, 1 give the order 1, 0, 2, so a
        // channel on old transponder 0 moves to 1 and a channel on old 1 moves to 0.
        newIndex[order[n]] = static_cast<int>(n);
        reordered.append(db.TransponderTable[order[n]]);
    }
    db.TransponderTable = reordered;
    for (auto* table : {&db.TvTable, &db.RadioTable})
        for (ChannelRecord& c : *table)
            c.TransponderIndex = newIndex[c.TransponderIndex];
}

} // namespace kavrelix::testing
