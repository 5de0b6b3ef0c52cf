#pragma once

#include "model/compare/ComparedField.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Message.h"
#include "model/texts/Status.h"

#include <array>
#include <span>
#include <vector>

namespace kavrelix {

// What became of a record between list A (mine) and list B (the other).
enum class RowMark : std::uint8_t {
    Same,
    Moved,     // the same record, at another place in its list
    Changed,   // the same record with other values (and Place if it moved too)
    OnlyInA,   // removed
    OnlyInB,   // new
    Ambiguous, // could be several records of the other list, or several could be it
};

inline constexpr int kNoRow = -1;

// One record of either list, or a record of each that are the same.
struct RowDifference {
    RowMark mark = RowMark::Same;
    int a = kNoRow; // its row in list A, from 0
    int b = kNoRow; // its row in list B
    ChangedFields fields;
};

// How many records took each mark; a record only in B is new, one only in A
// removed.
struct DifferenceCounts {
    int added = 0;
    int removed = 0;
    int changed = 0;
    int moved = 0;
    int ambiguous = 0;

    bool none() const { return added + removed + changed + moved + ambiguous == 0; }
    DifferenceCounts& operator+=(const DifferenceCounts& other);
    friend bool operator==(const DifferenceCounts&, const DifferenceCounts&) = default;
};

// One table of both lists compared: what a view of either list asks of its rows.
class TableComparison {
public:
    TableComparison() = default;
    // `rows` names every row of A (`rowsA` of them) and of B once.
    TableComparison(std::vector<RowDifference> rows, int rowsA, int rowsB);

    // A's records in its order, each with its partner where it has one,
    // then B's records without one in B's order.
    std::span<const RowDifference> rows() const { return rows_; }
    // The mark and changed fields of a row of list A or of list B.
    const RowDifference& ofRowInA(int row) const;
    const RowDifference& ofRowInB(int row) const;
    const DifferenceCounts& counts() const { return counts_; }
    int rowsInA() const { return static_cast<int>(ofA_.size()); }
    int rowsInB() const { return static_cast<int>(ofB_.size()); }

private:
    std::vector<RowDifference> rows_;
    std::vector<int> ofA_; // into rows_
    std::vector<int> ofB_;
    DifferenceCounts counts_;
};

struct ListComparison {
    std::array<TableComparison, kComparedTables.size()> tables;

    const TableComparison& table(ComparedTable which) const {
        return tables[static_cast<std::size_t>(which)];
    }
    DifferenceCounts counts() const;
};

// A receiver keeps no FEC: a list read from one has none to compare.
enum class FecCompared : std::uint8_t { Yes, No };

// Pairs the satellites (by position and direction), the transponders (by
// satellite position, polarisation and a frequency within
// kReferenceFrequencyTolerance MHz) and the TV and radio channels (by their
// transponder and ChID, or by name where the ChID is 0) of the two lists and
// marks every record. Refused when either list breaks a reference.
Status CompareLists(const ChannelDatabase& a, const ChannelDatabase& b, ListComparison& into,
                    FecCompared fec = FecCompared::Yes);

// "%1 new, %2 removed, %3 changed, %4 moved".
Message SummaryOf(const DifferenceCounts& counts);
// The word for a mark: "new", "removed", ...
TextKey MarkWord(RowMark mark);

} // namespace kavrelix
