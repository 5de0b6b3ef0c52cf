/*
 * Sums a ListComparison into counts for the channels and for the tuning tables, and turns those
 * counts into the messages shown before and after a write. ChangesIntoA is derived from
 * ChangesIntoB by swapping added and removed, because a record only in B is new in one direction
 * and removed in the other.
 */
#include "model/compare/ListChanges.h"

#include "model/texts/TextKey.h"

#include <initializer_list>
#include <utility>

namespace kavrelix {
namespace {

DifferenceCounts CountsOf(const ListComparison& comparison,
                          std::initializer_list<ComparedTable> tables) {
    DifferenceCounts sum;
    for (const ComparedTable table : tables)
        sum += comparison.table(table).counts();
    return sum;
}

// Taken by value so the swap works on a copy; changed, moved and ambiguous read the same in both
// directions.
DifferenceCounts Reversed(DifferenceCounts counts) {
    std::swap(counts.added, counts.removed);
    return counts;
}

} // namespace

ListChanges ChangesIntoB(const ListComparison& comparison) {
    return {CountsOf(comparison, {ComparedTable::Tv, ComparedTable::Radio}),
            CountsOf(comparison, {ComparedTable::Satellites, ComparedTable::Transponders})};
}

ListChanges ChangesIntoA(const ListComparison& comparison) {
    const ListChanges intoB = ChangesIntoB(comparison);
    return {Reversed(intoB.channels), Reversed(intoB.tuning)};
}

// The channel line is always present, even when all its counts are zero; the tuning line is added
// only when satellites or transponders differ.
Message ChangeLines(const ListChanges& changes) {
    std::vector<Message> lines{
        {TextKey::ChannelChangesLine, {Nested(SummaryOf(changes.channels))}}};
    if (!changes.tuning.none())
        lines.push_back({TextKey::TuningChangesLine, {Nested(SummaryOf(changes.tuning))}});
    return Joined(lines, "\n");
}

Message WriteChangesQuestion(const ListChanges& onReceiver) {
    if (onReceiver.none())
        return {TextKey::ReceiverListSameQuestion};
    return Joined({{TextKey::WriteChangesReceiverList},
                   ChangeLines(onReceiver),
                   {TextKey::WriteListQuestion}},
                  "\n");
}

Message WriteNotAsSentReport(const Message& how) {
    return Joined({{TextKey::WriteNotAsSent}, how}, "\n");
}

} // namespace kavrelix
