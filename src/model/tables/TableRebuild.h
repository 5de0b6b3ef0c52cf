#pragma once

#include "model/tables/RecordTable.h"

#include <span>
#include <vector>

namespace kavrelix {

// The new 0-based index of each old record, or kRecordGone for one left out.
using RenumberingMap = std::vector<int>;
inline constexpr int kRecordGone = -1;

// Rebuilds `table` in item order: record i becomes the old record order[i].
// Every index in `order` is a record in use, and each appears at most once.
// Returns the map from old to new indices.
template <class Record, int Capacity>
RenumberingMap RebuildInOrder(RecordTable<Record, Capacity>& table, std::span<const int> order) {
    RenumberingMap newIndexOf(static_cast<std::size_t>(table.count()), kRecordGone);
    std::vector<Record> rebuilt;
    rebuilt.reserve(order.size());
    for (const int old : order) {
        newIndexOf[static_cast<std::size_t>(old)] = static_cast<int>(rebuilt.size());
        rebuilt.push_back(table[old]);
    }
    table.assign(rebuilt);
    return newIndexOf;
}

} // namespace kavrelix
