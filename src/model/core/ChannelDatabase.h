#pragma once

#include "ChannelRecords.h"
#include "RecordTable.h"

#include <cstdint>
#include <string>

namespace kavrelix {

using SatelliteRecordTable = RecordTable<SatelliteRecord, 255>;
using TransponderRecordTable = RecordTable<TransponderRecord, 4000>;
using ChannelRecordTable = RecordTable<ChannelRecord, 4000>;

// The four tables of the one list in memory and the values that describe the
// list as a whole. A load fills a scratch database and takes over its tables
// only when the whole load succeeded.
struct ChannelDatabase {
    SatelliteRecordTable SatelliteTable;
    TransponderRecordTable TransponderTable;
    ChannelRecordTable TvTable;
    ChannelRecordTable RadioTable;

    std::uint8_t ListReceiverType = 0;
    bool ListChanged = false;
    std::string ListFileName;

    // Takes the four tables and the list's receiver type from a loaded list.
    void adoptTablesFrom(ChannelDatabase& loaded);

    // True when every channel points at a transponder in use and every
    // transponder at a satellite in use.
    bool referencesAreValid() const;
};

} // namespace kavrelix
