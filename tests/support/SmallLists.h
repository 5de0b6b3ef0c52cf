/*
 * Builds small channel lists for tests and reads them back as plain vectors, so a test can see
 * what an operation moved or changed. MakeList creates satellites, transponders and channels whose
 * names and numbers show their original positions. Names, TransponderRefs, SatelliteRefs and Freqs
 * each project one field of a table in its current order. TableBytes turns every table into one
 * byte vector for comparing whole lists.
 */
#pragma once

#include "model/tables/ChannelDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace kavrelix::testing {

// A small list that shows what moved: satellite i is named "Sat<i+1>" at
// position "0<i+1>0.0", transponder i has Freq 11000 + 10 * i, TV channel i
// is "TV<i+1>" and radio channel i "R<i+1>". References are given per record.
inline std::unique_ptr<ChannelDatabase> MakeList(int satellites,
                                                 const std::vector<int>& transponderSatellites,
                                                 const std::vector<int>& tvTransponders,
                                                 const std::vector<int>& radioTransponders = {},
                                                 std::uint8_t receiverType = 0) {
    auto db = std::make_unique<ChannelDatabase>();
    db->ListReceiverType = receiverType;
    for (int i = 0; i < satellites; ++i) {
        SatelliteRecord s;
        s.Name.assign("Sat" + std::to_string(i + 1));
        // On a receiver type 1 list the first satellite keeps its default position; with two
        // satellites, Sat1 has none and Sat2 gets "020.0".
        if (!(receiverType == 1 && i == 0))
            s.Position.assign("0" + std::to_string(i + 1) + "0.0");
        s.LNB1 = 9750;
        db->SatelliteTable.append(s);
    }
    for (std::size_t i = 0; i < transponderSatellites.size(); ++i) {
        TransponderRecord t;
        // The index is narrowed to one byte, so a value above 255 wraps.
        t.SatelliteIndex = static_cast<std::uint8_t>(transponderSatellites[i]);
        // Frequencies rise by 10 per transponder, so transponder 2 (the third) has 11020 and a
        // reorder shows in Freqs.
        t.Freq = 11000 + 10 * static_cast<int>(i);
        t.SR = 27500;
        db->TransponderTable.append(t);
    }
    const auto fill = [](ChannelRecordTable& table, const std::vector<int>& refs,
                         const std::string& prefix) {
        for (std::size_t i = 0; i < refs.size(); ++i) {
            ChannelRecord c;
            c.Nazwa.assign(prefix + std::to_string(i + 1));
            // References are stored as given and not checked against the transponder table, so
            // tests can also build lists with dangling references.
            c.TransponderIndex = refs[i];
            // VPID also follows the channel's original position: the third channel gets 102.
            c.VPID = 100 + static_cast<int>(i);
            c.Reserved23 = 7;
            table.append(c);
        }
    };
    fill(db->TvTable, tvTransponders, "TV");
    fill(db->RadioTable, radioTransponders, "R");
    return db;
}

// Each channel's Nazwa, in table order.
inline std::vector<std::string> Names(const ChannelRecordTable& table) {
    std::vector<std::string> names;
    for (const ChannelRecord& c : table)
        names.push_back(c.Nazwa.str());
    return names;
}

inline std::vector<std::string> Names(const SatelliteRecordTable& table) {
    std::vector<std::string> names;
    for (const SatelliteRecord& s : table)
        names.push_back(s.Name.str());
    return names;
}

inline std::vector<int> TransponderRefs(const ChannelRecordTable& table) {
    std::vector<int> refs;
    for (const ChannelRecord& c : table)
        refs.push_back(c.TransponderIndex);
    return refs;
}

inline std::vector<int> SatelliteRefs(const ChannelDatabase& db) {
    std::vector<int> refs;
    for (const TransponderRecord& t : db.TransponderTable)
        refs.push_back(t.SatelliteIndex);
    return refs;
}

inline std::vector<int> Freqs(const ChannelDatabase& db) {
    std::vector<int> freqs;
    for (const TransponderRecord& t : db.TransponderTable)
        freqs.push_back(t.Freq);
    return freqs;
}

// Every count and every byte of every record in use, to show that nothing
// changed or that everything came back.
inline std::vector<std::uint8_t> TableBytes(const ChannelDatabase& db) {
    std::vector<std::uint8_t> bytes;
    const auto add = [&bytes](const auto& table) {
        // The count goes first as two bytes, low byte first: 300 gives 0x2C then 0x01. Only the
        // low 16 bits are kept.
        bytes.push_back(static_cast<std::uint8_t>(table.count() & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(table.count() >> 8));
        for (const auto& record : table) {
            const auto recordBytes = record.toBytes();
            bytes.insert(bytes.end(), recordBytes.begin(), recordBytes.end());
        }
    };
    // The order is fixed, so two lists match only if every table matches in count and in record
    // bytes.
    add(db.SatelliteTable);
    add(db.TransponderTable);
    add(db.TvTable);
    add(db.RadioTable);
    return bytes;
}

} // namespace kavrelix::testing
