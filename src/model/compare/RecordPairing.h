#pragma once

#include "model/tables/SatellitePlace.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavrelix {

// What makes a record of one list the same record of another: the parts
// that must be equal, a frequency that may lie within a tolerance, and a
// name that tells apart records the rest leaves alike.
struct RecordIdentity {
    SatellitePlace place;
    std::uint8_t polarity = 0;
    std::int32_t chid = 0;
    std::string_view name; // part of the identity where nothing else names a channel
    std::int64_t frequency = 0;
    std::string_view tieName;
};

inline constexpr int kUnpaired = -1;
inline constexpr int kAmbiguous = -2;

// For each record of each list, the index of its record in the other list,
// kUnpaired when it has none, or kAmbiguous when it could be several, or
// several could be it, and their names do not tell them apart one to one.
struct RecordPairing {
    std::vector<int> ofA;
    std::vector<int> ofB;
};

// Pairs the records through an index of `b` sorted by identity: each record
// of `a` looks up its frequency range instead of scanning `b`.
RecordPairing PairRecords(std::span<const RecordIdentity> a, std::span<const RecordIdentity> b,
                          std::int64_t frequencyTolerance);

} // namespace kavrelix
