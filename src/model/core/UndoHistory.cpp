/*
 * Keeps an undo history of the four tables as a list of steps. recorded_ holds a copy of the
 * tables as they were at the last record. record compares the database with that copy, keeps only
 * the changed middle of each table as a splice, and applies the step to the copy so the two match
 * again. undo and redo first record any pending edit, then replay one step on both the database
 * and the copy. savedPosition_ marks which position matches the saved list, and ListChanged is
 * derived from it. The oldest steps are dropped when over the memory budget.
 */
#include "UndoHistory.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kavrelix {
namespace {

// Records have no padding, so their bytes compare directly.
template <class Record> bool SameBytes(const Record& a, const Record& b) {
    static_assert(std::has_unique_object_representations_v<Record>);
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Trims the common start and end of the two tables, and the splice replaces the rest. From
// [A,B,C,D] to [A,X,D], the prefix is 1 and the suffix is 1, so at=1, before=[B,C] and after=[X].
template <class Splice, class Record, int Capacity>
Splice Difference(const RecordTable<Record, Capacity>& from,
                  const RecordTable<Record, Capacity>& to) {
    const int common = std::min(from.count(), to.count());
    int prefix = 0;
    while (prefix < common && SameBytes(from[prefix], to[prefix]))
        ++prefix;
    int suffix = 0;
    // The suffix may not reach into the prefix. From [A,A] to [A], the prefix is 1 and the suffix
    // stays 0, giving before=[A] and after=[].
    while (suffix < common - prefix &&
           SameBytes(from[from.count() - 1 - suffix], to[to.count() - 1 - suffix]))
        ++suffix;
    Splice splice;
    splice.at = prefix;
    splice.before.assign(&from[0] + prefix, &from[0] + (from.count() - suffix));
    splice.after.assign(&to[0] + prefix, &to[0] + (to.count() - suffix));
    return splice;
}

// Undo takes out the after records at `at` and puts the before records back; redo does the
// opposite.
template <class Splice, class Table> void Replace(const Splice& splice, bool undo, Table& table) {
    const auto& out = undo ? splice.after : splice.before;
    const auto& in = undo ? splice.before : splice.after;
    table.replace(splice.at, static_cast<int>(out.size()), in);
}

template <class Splice> std::size_t SpliceBytes(const Splice& splice) {
    using Record = typename decltype(splice.before)::value_type;
    return (splice.before.size() + splice.after.size()) * sizeof(Record);
}

template <class Splice> bool Unchanged(const Splice& splice) {
    return splice.before.empty() && splice.after.empty();
}

} // namespace

UndoHistory::UndoHistory(std::size_t memoryBudget) : memoryBudget_(memoryBudget) {}

void UndoHistory::reset(const ChannelDatabase& db) {
    recorded_.satellites = db.SatelliteTable;
    recorded_.transponders = db.TransponderTable;
    recorded_.tv = db.TvTable;
    recorded_.radio = db.RadioTable;
    steps_.clear();
    memoryUsed_ = 0;
    position_ = 0;
    // A list that already differs from its file has no saved position until markSaved or an undo
    // reaches one.
    savedPosition_ = db.ListChanged ? std::nullopt : std::optional<std::size_t>(0);
}

bool UndoHistory::record(const ChannelDatabase& db) {
    Step step{
        Difference<Splice<SatelliteRecord>>(recorded_.satellites, db.SatelliteTable),
        Difference<Splice<TransponderRecord>>(recorded_.transponders, db.TransponderTable),
        Difference<Splice<ChannelRecord>>(recorded_.tv, db.TvTable),
        Difference<Splice<ChannelRecord>>(recorded_.radio, db.RadioTable),
    };
    if (Unchanged(step.satellites) && Unchanged(step.transponders) && Unchanged(step.tv) &&
        Unchanged(step.radio))
        return false;

    // Recording a new edit discards every step that could still be redone. A saved position among
    // them can no longer be reached.
    while (steps_.size() > position_) {
        memoryUsed_ -= BytesOf(steps_.back());
        steps_.pop_back();
    }
    if (savedPosition_ && *savedPosition_ > position_)
        savedPosition_.reset();
    Apply(step, Direction::Redo, recorded_.satellites, recorded_.transponders, recorded_.tv,
          recorded_.radio);
    memoryUsed_ += BytesOf(step);
    steps_.push_back(std::move(step));
    ++position_;
    dropOldestOverBudget();
    return true;
}

void UndoHistory::markSaved(const ChannelDatabase& db) {
    record(db);
    savedPosition_ = position_;
}

// Edits not yet recorded become a step first, so undo reverts the newest change.
bool UndoHistory::undo(ChannelDatabase& db) {
    // A list shown as unchanged is the saved one, even if nobody said so.
    if (!record(db) && !db.ListChanged)
        savedPosition_ = position_;
    if (!canUndo())
        return false;
    --position_;
    move(steps_[position_], Direction::Undo, db);
    return true;
}

bool UndoHistory::redo(ChannelDatabase& db) {
    if (!record(db) && !db.ListChanged)
        savedPosition_ = position_;
    if (!canRedo())
        return false;
    move(steps_[position_], Direction::Redo, db);
    ++position_;
    return true;
}

void UndoHistory::move(const Step& step, Direction direction, ChannelDatabase& db) {
    Apply(step, direction, db.SatelliteTable, db.TransponderTable, db.TvTable, db.RadioTable);
    Apply(step, direction, recorded_.satellites, recorded_.transponders, recorded_.tv,
          recorded_.radio);
    // Undo decremented position_ before this call and redo increments it after, so `reached` is
    // the position after the move. With the list saved at 2 and the history at 3, undo reaches 2
    // and clears ListChanged.
    const std::size_t reached = direction == Direction::Undo ? position_ : position_ + 1;
    db.ListChanged = savedPosition_ != reached;
}

std::size_t UndoHistory::BytesOf(const Step& step) {
    return SpliceBytes(step.satellites) + SpliceBytes(step.transponders) + SpliceBytes(step.tv) +
           SpliceBytes(step.radio);
}

void UndoHistory::Apply(const Step& step, Direction direction, SatelliteRecordTable& satellites,
                        TransponderRecordTable& transponders, ChannelRecordTable& tv,
                        ChannelRecordTable& radio) {
    const bool undo = direction == Direction::Undo;
    Replace(step.satellites, undo, satellites);
    Replace(step.transponders, undo, transponders);
    Replace(step.tv, undo, tv);
    Replace(step.radio, undo, radio);
}

void UndoHistory::dropOldestOverBudget() {
    // At least one step is kept even over budget. Dropping the front shifts every index down by
    // one, and a saved position at 0 falls off and is cleared.
    while (memoryUsed_ > memoryBudget_ && steps_.size() > 1) {
        memoryUsed_ -= BytesOf(steps_.front());
        steps_.pop_front();
        --position_;
        if (savedPosition_)
            savedPosition_ = *savedPosition_ == 0 ? std::nullopt
                                                  : std::optional<std::size_t>(*savedPosition_ - 1);
    }
}

} // namespace kavrelix
