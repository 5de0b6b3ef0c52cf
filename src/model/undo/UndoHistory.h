#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/undo/TableChanges.h"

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
// Old steps are dropped when the history passes its memory budget. Each
// change, undo and redo reports its runs as TableChanges, so views redraw
// only what moved.
//
// The history also knows which of its states was last saved: the list owner
// asks atSavedState() after an undo or redo to set ListChanged.
class UndoHistory {
public:
    // With a full list (some 45 MB in the window) and its history, the
    // program stays under 80 MB however long the session.
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t{24} << 20;

    // Starts with the empty tables of a program that has no list yet.
    explicit UndoHistory(std::size_t memoryBudget = kDefaultMemoryBudget);

    // After a list was loaded: forgets every step and starts from these
    // tables, which are the saved state when `saved` is true.
    void reset(const ChannelDatabase& db, bool saved = true);

    // After a change: keeps the difference from the last recorded tables as one
    // step and drops the steps that could have been redone. Returns nothing
    // (and keeps no step) when the tables did not change.
    std::optional<TableChanges> record(const ChannelDatabase& db);

    // After the list was saved: the current tables are the saved state.
    void markSaved(const ChannelDatabase& db);

    // After a change that is not to be undone (clearing the marks): the
    // current tables become the recorded ones without a step.
    void absorb(const ChannelDatabase& db);
    // After a change that is not to be kept: the recorded tables come back.
    void revert(ChannelDatabase& db) const;

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    bool atSavedState() const { return savedPosition_ == position_; }

    // Each first records a change not yet recorded, then returns what it did
    // to the tables; nothing when there is no step.
    std::optional<TableChanges> undo(ChannelDatabase& db);
    std::optional<TableChanges> redo(ChannelDatabase& db);

    // The bytes the steps hold.
    std::size_t memoryUsed() const { return memoryUsed_; }
    std::size_t memoryBudget() const { return memoryBudget_; }
    // The oldest steps dropped to stay within the budget, since the list was loaded.
    std::size_t stepsDropped() const { return stepsDropped_; }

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
        // An import can change the type of the list.
        std::uint8_t receiverTypeBefore = 0;
        std::uint8_t receiverTypeAfter = 0;
    };
    struct Tables {
        SatelliteRecordTable satellites;
        TransponderRecordTable transponders;
        ChannelRecordTable tv;
        ChannelRecordTable radio;
        std::uint8_t receiverType = 0;
    };
    enum class Direction { Undo, Redo };

    static std::size_t BytesOf(const Step& step);
    static TableChanges ChangesOf(const Step& step, Direction direction);
    static void Apply(const Step& step, Direction direction, SatelliteRecordTable& satellites,
                      TransponderRecordTable& transponders, ChannelRecordTable& tv,
                      ChannelRecordTable& radio, std::uint8_t& receiverType);
    TableChanges move(const Step& step, Direction direction, ChannelDatabase& db);
    void dropOldestOverBudget();

    std::size_t memoryBudget_;
    std::size_t memoryUsed_ = 0;
    std::size_t stepsDropped_ = 0;
    Tables recorded_;
    std::deque<Step> steps_;
    std::size_t position_ = 0; // steps applied
    std::optional<std::size_t> savedPosition_ = 0;
};

} // namespace kavrelix
