/*
 * Keeps an undo history of the four record tables and the list receiver type as a deque of steps.
 * Each step holds, for every table, the run of records that differed between two snapshots. A
 * private copy, recorded_, holds the tables as of the last recorded step; record compares the
 * database with it, stores the difference and brings the copy up to date. Undo and redo first
 * record any pending edits, then replay one step on both the database and the copy so the two stay
 * equal. Steps past position_ can be redone; a new step discards them, and the oldest steps are
 * dropped while memory use exceeds the budget.
 */
#include "model/undo/UndoHistory.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kavrelix {
namespace {

// Records have no padding, so their bytes compare directly.
template <class Record> bool SameBytes(const Record& a, const Record& b) {
    // This makes a record type with padding fail to compile rather than compare indeterminate
    // bytes.
    static_assert(std::has_unique_object_representations_v<Record>);
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

template <class Splice, class Record, int Capacity>
Splice Difference(const RecordTable<Record, Capacity>& from,
                  const RecordTable<Record, Capacity>& to) {
    // The common prefix is trimmed first and then the common suffix. For example, going from ABCD
    // to ABXD gives prefix 2 and suffix 1, so before is C and after is X at index 2.
    const int common = std::min(from.count(), to.count());
    int prefix = 0;
    while (prefix < common && SameBytes(from[prefix], to[prefix]))
        ++prefix;
    // The suffix is limited to common minus prefix, so it never overlaps the prefix records.
    int suffix = 0;
    while (suffix < common - prefix &&
           SameBytes(from[from.count() - 1 - suffix], to[to.count() - 1 - suffix]))
        ++suffix;
    Splice splice;
    splice.at = prefix;
    // An identical pair of tables leaves both before and after empty, which Unchanged reads as no
    // change.
    splice.before.assign(&from[0] + prefix, &from[0] + (from.count() - suffix));
    splice.after.assign(&to[0] + prefix, &to[0] + (to.count() - suffix));
    return splice;
}

template <class Splice, class Table> void Replace(const Splice& splice, bool undo, Table& table) {
    // Undo takes out the after records and puts back the before records; redo does the reverse.
    const auto& out = undo ? splice.after : splice.before;
    const auto& in = undo ? splice.before : splice.after;
    table.replace(splice.at, static_cast<int>(out.size()), in);
}

template <class Splice> std::size_t SpliceBytes(const Splice& splice) {
    using Record = typename decltype(splice.before)::value_type;
    // Only record bytes count toward the budget; the receiver type is not counted.
    return (splice.before.size() + splice.after.size()) * sizeof(Record);
}

template <class Splice> bool Unchanged(const Splice& splice) {
    return splice.before.empty() && splice.after.empty();
}

template <class Splice> std::optional<TableSplice> RunOf(const Splice& splice, bool undo) {
    if (Unchanged(splice))
        return std::nullopt;
    const auto before = static_cast<int>(splice.before.size());
    const auto after = static_cast<int>(splice.after.size());
    // On undo the removed and inserted counts swap, so the result describes the change just made
    // to the table.
    return TableSplice{splice.at, undo ? after : before, undo ? before : after};
}

} // namespace

UndoHistory::UndoHistory(std::size_t memoryBudget) : memoryBudget_(memoryBudget) {}

void UndoHistory::reset(const ChannelDatabase& db, bool saved) {
    stepsDropped_ = 0;
    // Absorb runs before clearing, so the copy matches the database the new history starts from;
    // when saved is true, position 0 becomes the saved mark.
    absorb(db);
    steps_.clear();
    memoryUsed_ = 0;
    position_ = 0;
    savedPosition_ = saved ? std::optional<std::size_t>(0) : std::nullopt;
}

void UndoHistory::absorb(const ChannelDatabase& db) {
    recorded_.satellites = db.SatelliteTable;
    recorded_.transponders = db.TransponderTable;
    recorded_.tv = db.TvTable;
    recorded_.radio = db.RadioTable;
    recorded_.receiverType = db.ListReceiverType;
}

void UndoHistory::revert(ChannelDatabase& db) const {
    db.SatelliteTable = recorded_.satellites;
    db.TransponderTable = recorded_.transponders;
    db.TvTable = recorded_.tv;
    db.RadioTable = recorded_.radio;
    db.ListReceiverType = recorded_.receiverType;
}

std::optional<TableChanges> UndoHistory::record(const ChannelDatabase& db) {
    Step step{
        Difference<Splice<SatelliteRecord>>(recorded_.satellites, db.SatelliteTable),
        Difference<Splice<TransponderRecord>>(recorded_.transponders, db.TransponderTable),
        Difference<Splice<ChannelRecord>>(recorded_.tv, db.TvTable),
        Difference<Splice<ChannelRecord>>(recorded_.radio, db.RadioTable),
        recorded_.receiverType,
        db.ListReceiverType,
    };
    // If nothing changed, including the receiver type, no step is stored and nothing is returned.
    if (Unchanged(step.satellites) && Unchanged(step.transponders) && Unchanged(step.tv) &&
        Unchanged(step.radio) && step.receiverTypeBefore == step.receiverTypeAfter)
        return std::nullopt;
    // The changes are worked out here, before the step is moved into steps_.
    const TableChanges changes = ChangesOf(step, Direction::Redo);

    // Steps beyond position_ are the redo branch, which is lost once a new edit is recorded.
    while (steps_.size() > position_) {
        memoryUsed_ -= BytesOf(steps_.back());
        steps_.pop_back();
    }
    // A saved mark inside the discarded branch can no longer be reached, so it is cleared.
    if (savedPosition_ && *savedPosition_ > position_)
        savedPosition_.reset();
    Apply(step, Direction::Redo, recorded_.satellites, recorded_.transponders, recorded_.tv,
          recorded_.radio, recorded_.receiverType);
    memoryUsed_ += BytesOf(step);
    steps_.push_back(std::move(step));
    ++position_;
    // Dropping old steps may lower position_ and savedPosition_.
    dropOldestOverBudget();
    return changes;
}

void UndoHistory::markSaved(const ChannelDatabase& db) {
    // Pending edits are recorded first, so the saved mark falls on the state just written.
    record(db);
    savedPosition_ = position_;
}

std::optional<TableChanges> UndoHistory::undo(ChannelDatabase& db) {
    // Pending edits become a step first, so undo takes back even an edit that has not been
    // recorded yet.
    record(db);
    if (!canUndo())
        return std::nullopt;
    --position_;
    return move(steps_[position_], Direction::Undo, db);
}

std::optional<TableChanges> UndoHistory::redo(ChannelDatabase& db) {
    record(db);
    if (!canRedo())
        return std::nullopt;
    ++position_;
    // The step redone is the one at the old position_.
    return move(steps_[position_ - 1], Direction::Redo, db);
}

TableChanges UndoHistory::move(const Step& step, Direction direction, ChannelDatabase& db) {
    Apply(step, direction, db.SatelliteTable, db.TransponderTable, db.TvTable, db.RadioTable,
          db.ListReceiverType);
    // Applying the same step to recorded_ keeps the copy equal to the database.
    Apply(step, direction, recorded_.satellites, recorded_.transponders, recorded_.tv,
          recorded_.radio, recorded_.receiverType);
    return ChangesOf(step, direction);
}

TableChanges UndoHistory::ChangesOf(const Step& step, Direction direction) {
    const bool undo = direction == Direction::Undo;
    return {RunOf(step.satellites, undo), RunOf(step.transponders, undo), RunOf(step.tv, undo),
            RunOf(step.radio, undo)};
}

std::size_t UndoHistory::BytesOf(const Step& step) {
    return SpliceBytes(step.satellites) + SpliceBytes(step.transponders) + SpliceBytes(step.tv) +
           SpliceBytes(step.radio);
}

void UndoHistory::Apply(const Step& step, Direction direction, SatelliteRecordTable& satellites,
                        TransponderRecordTable& transponders, ChannelRecordTable& tv,
                        ChannelRecordTable& radio, std::uint8_t& receiverType) {
    const bool undo = direction == Direction::Undo;
    // The receiver type is set outright, not spliced, so each direction restores its own value.
    receiverType = undo ? step.receiverTypeBefore : step.receiverTypeAfter;
    Replace(step.satellites, undo, satellites);
    Replace(step.transponders, undo, transponders);
    Replace(step.tv, undo, tv);
    Replace(step.radio, undo, radio);
}

void UndoHistory::dropOldestOverBudget() {
    // At least one step is always kept, even when over budget. Each drop shifts the indices down
    // by one, so position_ and savedPosition_ follow; a saved mark at 0 was the state before the
    // dropped step and is cleared.
    while (memoryUsed_ > memoryBudget_ && steps_.size() > 1) {
        memoryUsed_ -= BytesOf(steps_.front());
        steps_.pop_front();
        --position_;
        ++stepsDropped_;
        if (savedPosition_)
            savedPosition_ = *savedPosition_ == 0 ? std::nullopt
                                                  : std::optional<std::size_t>(*savedPosition_ - 1);
    }
}

} // namespace kavrelix
