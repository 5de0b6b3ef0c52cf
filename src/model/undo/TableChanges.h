#pragma once

#include <optional>

namespace kavrelix {

// One table's change as a run of records replaced: from index `at`, `removed`
// records went and `inserted` came in their place; the records before and
// after the run stayed as they were.
struct TableSplice {
    int at = 0;
    int removed = 0;
    int inserted = 0;

    friend bool operator==(const TableSplice&, const TableSplice&) = default;
};

// What a change did to each of the four tables; a table it left alone has none.
struct TableChanges {
    std::optional<TableSplice> satellites;
    std::optional<TableSplice> transponders;
    std::optional<TableSplice> tv;
    std::optional<TableSplice> radio;

    bool any() const { return satellites || transponders || tv || radio; }
    friend bool operator==(const TableChanges&, const TableChanges&) = default;
};

} // namespace kavrelix
