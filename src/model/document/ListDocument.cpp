/*
 * Holds the tables, their undo history, the file name, the changed flag and the observers. Edits
 * run on the live tables and are then recorded as history steps. Undo and redo let the history
 * move the tables, then set ListChanged from whether the history is at its saved state. Every
 * notice goes out through tell. Clearing marks hands the tables to the history through absorb
 * rather than record, and leaves ListChanged alone.
 */
#include "model/document/ListDocument.h"

#include <algorithm>
#include <cassert>

namespace kavrelix {
namespace {

// Sets every Mark of `table` to 0 and returns the run of records that had one.
std::optional<TableSplice> ClearMarksOf(ChannelRecordTable& table) {
    // The splice covers the run from the first marked record to the last, unmarked records between
    // them included: marks at 2 and 5 give {2, 4, 4}.
    int first = -1;
    int last = -1;
    for (int i = 0; i < table.count(); ++i) {
        if (table[i].Mark == 0)
            continue;
        table[i].Mark = 0;
        first = first < 0 ? i : first;
        last = i;
    }
    if (first < 0)
        return std::nullopt;
    return TableSplice{first, last - first + 1, last - first + 1};
}

} // namespace

ListDocument::ListDocument() : tables_(std::make_unique<ChannelDatabase>()) {
    // The history is reset on the new, empty tables before any edit can be recorded against them.
    history_.reset(*tables_);
}

ListDocument::~ListDocument() = default;

void ListDocument::addObserver(ListDocumentObserver& observer) const {
    observers_.push_back(&observer);
}

void ListDocument::removeObserver(ListDocumentObserver& observer) const {
    std::erase(observers_, &observer);
}

void ListDocument::tell(const std::function<void(ListDocumentObserver&)>& call) {
    // An observer may come or go while the others are told.
    const std::vector<ListDocumentObserver*> observers = observers_;
    for (ListDocumentObserver* observer : observers)
        if (std::ranges::find(observers_, observer) != observers_.end())
            call(*observer);
}

void ListDocument::showNewList(std::string fileName, bool listChanged) {
    // Worked out before the assignments, so fileNameChanged and listChangedChanged are sent only
    // for a real change, and only after both replacement notices.
    const bool renamed = fileName_ != fileName;
    const bool flipped = listChanged_ != listChanged;
    fileName_ = std::move(fileName);
    listChanged_ = listChanged;
    tell([](ListDocumentObserver& o) { o.listReplaced(); });
    tell([](ListDocumentObserver& o) { o.afterListReplaced(); });
    if (renamed)
        tell([](ListDocumentObserver& o) { o.fileNameChanged(); });
    if (flipped)
        tell([](ListDocumentObserver& o) { o.listChangedChanged(); });
}

void ListDocument::tellChanged(const TableChanges& changes) {
    tell([&changes](ListDocumentObserver& o) { o.tablesChanged(changes); });
    tell([&changes](ListDocumentObserver& o) { o.afterTablesChanged(changes); });
}

void ListDocument::setListChanged(bool changed) {
    if (listChanged_ == changed)
        return;
    listChanged_ = changed;
    tell([](ListDocumentObserver& o) { o.listChangedChanged(); });
}

void ListDocument::setFileName(std::string fileName) {
    if (fileName_ == fileName)
        return;
    fileName_ = std::move(fileName);
    tell([](ListDocumentObserver& o) { o.fileNameChanged(); });
}

void ListDocument::replaceList(std::unique_ptr<ChannelDatabase> tables, std::string fileName,
                               bool listChanged, bool damaged) {
    assert(tables);
    tables_ = std::move(tables);
    damaged_ = damaged;
    history_.reset(*tables_, !listChanged);
    showNewList(std::move(fileName), listChanged);
}

Status ListDocument::edit(const Edit& change) {
    if (Status status = change(*tables_); !status) {
        // Operations refuse before they touch anything; should one not, the
        // list still stays as it was.
        history_.revert(*tables_);
        return status;
    }
    // A successful change that touched nothing gives no step, so it sends no notice and leaves
    // ListChanged alone.
    if (const std::optional<TableChanges> changes = record()) {
        tellChanged(*changes);
        setListChanged(true);
    }
    return Status::Ok();
}

void ListDocument::importList(const ChannelDatabase& tables, bool newList) {
    *tables_ = tables;
    // One undo step; the runs it changed are no news to views that refill.
    record();
    // Only a new list drops the damaged state; an import onto a damaged list keeps it.
    if (newList)
        damaged_ = false;
    // The flag passed is always true, so an import always leaves ListChanged set.
    showNewList(newList ? std::string() : fileName_, true);
}

std::optional<TableChanges> ListDocument::record() {
    // Comparing the dropped-step count before and after means undoStepsDropped is sent only when
    // this step pushed older ones out.
    const std::size_t droppedBefore = history_.stepsDropped();
    std::optional<TableChanges> changes = history_.record(*tables_);
    if (history_.stepsDropped() != droppedBefore)
        tell([](ListDocumentObserver& o) { o.undoStepsDropped(); });
    return changes;
}

std::optional<TableChanges> ListDocument::undo() {
    return moved(history_.undo(*tables_));
}

std::optional<TableChanges> ListDocument::redo() {
    return moved(history_.redo(*tables_));
}

std::optional<TableChanges> ListDocument::moved(std::optional<TableChanges> changes) {
    if (changes) {
        tellChanged(*changes);
        // Undoing back to the last save clears ListChanged, and stepping away from it sets it
        // again.
        setListChanged(!history_.atSavedState());
    }
    return changes;
}

void ListDocument::savedAs(const std::string& path) {
    // The saved state is marked before the notices, so observers hearing of the new name or the
    // cleared flag already find the history saved.
    history_.markSaved(*tables_);
    setFileName(path);
    setListChanged(false);
}

void ListDocument::clearMarks() {
    TableChanges changes;
    changes.tv = ClearMarksOf(tables_->TvTable);
    changes.radio = ClearMarksOf(tables_->RadioTable);
    // With no marks in either table, nothing is told and the history is left untouched.
    if (!changes.any())
        return;
    history_.absorb(*tables_);
    tellChanged(changes);
}

} // namespace kavrelix
