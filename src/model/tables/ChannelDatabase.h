#pragma once

#include "model/tables/ChannelRecords.h"
#include "model/tables/RecordTable.h"

#include <cstdint>

namespace kavrelix {

using SatelliteRecordTable = RecordTable<SatelliteRecord, 255>;
using TransponderRecordTable = RecordTable<TransponderRecord, 4000>;
using ChannelRecordTable = RecordTable<ChannelRecord, 4000>;

// The four tables of a list and the receiver type the list is for. The list
// in memory is a ListDocument's; codecs and operations work on tables alone.
struct ChannelDatabase {
    SatelliteRecordTable SatelliteTable;
    TransponderRecordTable TransponderTable;
    ChannelRecordTable TvTable;
    ChannelRecordTable RadioTable;

    std::uint8_t ListReceiverType = 0;

    // True when every channel points at a transponder in use and every
    // transponder at a satellite in use.
    bool referencesAreValid() const;
    // True when the record this one points at is in use.
    bool referenceIsValid(const ChannelRecord& channel) const;
    bool referenceIsValid(const TransponderRecord& transponder) const;
};

} // namespace kavrelix
