#pragma once

#include "ChannelDatabase.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace kavrelix {

// Undo and redo of every change to the four tables, whatever made it.
//
// The history keeps a copy of the tables as last recorded. record() compares
// the tables with it and keeps, per table, only the run of records that
// differs (before and after): a flag toggle costs one record, an insert the
// inserted records, a delete the deleted ones. Snapshots of that kind restore
// the tables byte for byte without each operation needing an inverse of its
// own, and the editors and the import are covered by calling record() too.
// Old steps are dropped when the history passes its memory budget.
//
// ListChanged follows the saved state: undoing or redoing back to the state
// last saved clears it, any other state sets it.
class UndoHistory {
public:
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t{64} << 20;

    // Starts with the empty tables of a program that has no list yet.
    explicit UndoHistory(std::size_t memoryBudget = kDefaultMemoryBudget);

    // After a list was loaded: forgets every step and starts from these tables.
    void reset(const ChannelDatabase& db);

    // After a change: keeps the difference from the last recorded tables as one
    // step and drops the steps that could have been redone. Returns false (and
    // keeps no step) when the tables did not change.
    bool record(const ChannelDatabase& db);

    // After the list was saved: the current tables are the saved state.
    void markSaved(const ChannelDatabase& db);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }

    // Each first records a change not yet recorded; false when there is no step.
    bool undo(ChannelDatabase& db);
    bool redo(ChannelDatabase& db);

    // The bytes the steps hold.
    std::size_t memoryUsed() const { return memoryUsed_; }

private:
    template <class Record> struct Splice {
        int at = 0;
        std::vector<Record> before;
        std::vector<Record> after;
    };
    struct Step {
        Splice<SatelliteRecord> satellites;
        Splice<TransponderRecord> transponders;
        Splice<ChannelRecord> tv;
        Splice<ChannelRecord> radio;
    };
    struct Tables {
        SatelliteRecordTable satellites;
        TransponderRecordTable transponders;
        ChannelRecordTable tv;
        ChannelRecordTable radio;
    };
    enum class Direction { Undo, Redo };

    static std::size_t BytesOf(const Step& step);
    static void Apply(const Step& step, Direction direction, SatelliteRecordTable& satellites,
                      TransponderRecordTable& transponders, ChannelRecordTable& tv,
                      ChannelRecordTable& radio);
    void move(const Step& step, Direction direction, ChannelDatabase& db);
    void dropOldestOverBudget();

    std::size_t memoryBudget_;
    std::size_t memoryUsed_ = 0;
    Tables recorded_;
    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps applied
    std::optional<std::size_t> savedPosition_ = 0;
};

} // namespace kavrelix
