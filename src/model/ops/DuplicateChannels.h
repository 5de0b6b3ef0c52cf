#pragma once

#include "model/tables/ChannelDatabase.h"

#include <vector>

namespace kavrelix {

// What makes a channel repeat another of its list.
enum class DuplicateRule {
    SameService, // the same transponder and ChID
    SameName,    // the same name, case as stored
};

// For each channel of `table`, the index of the first channel before it that
// it repeats under `rule`, or -1. A blank channel (ChID 0) names no service,
// and one with a blank name no name: neither repeats nor is repeated.
std::vector<int> EarlierDuplicates(const ChannelRecordTable& table, DuplicateRule rule);

} // namespace kavrelix
