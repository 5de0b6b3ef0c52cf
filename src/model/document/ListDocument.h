#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"
#include "model/undo/TableChanges.h"
#include "model/undo/UndoHistory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kavrelix {

// What the views of the list hear from its document. Each call comes after
// the document has changed; every call defaults to nothing. A view refreshes
// what it shows itself on listReplaced() and tablesChanged(); what reads
// other views (a selection, a row count) waits for the after...() call that
// follows once every observer has heard the first. So the order the views
// were added in never matters.
class ListDocumentObserver {
public:
    virtual ~ListDocumentObserver() = default;
    // A whole new list is in memory: a view drops what it showed of the old one.
    virtual void listReplaced() {}
    // Every view shows the new list: what follows a load (its first rows
    // selected, say) may rely on them.
    virtual void afterListReplaced() {}
    // An edit, undo or redo changed these runs of the tables.
    virtual void tablesChanged(const TableChanges& /*which*/) {}
    // Every view shows the changed runs.
    virtual void afterTablesChanged(const TableChanges& /*which*/) {}
    virtual void fileNameChanged() {}
    virtual void listChangedChanged() {}
    // The oldest undo steps were dropped to keep the history within its budget.
    virtual void undoStepsDropped() {}
};

// The one owner of the list in memory: the four tables with their receiver
// type, ListChanged, ListFileName and the undo history. Everything that
// changes the list comes through one of its doors, which keep the changed
// state and the history right and tell the observers.
class ListDocument {
public:
    // A change of the tables: a plain function of them that returns a failure
    // (and changes nothing) for bad input.
    using Edit = std::function<Status(ChannelDatabase&)>;

    // The empty list of a program that has none yet, unchanged and unnamed.
    ListDocument();
    ~ListDocument();
    ListDocument(const ListDocument&) = delete;
    ListDocument& operator=(const ListDocument&) = delete;

    const ChannelDatabase& tables() const { return *tables_; }
    bool ListChanged() const { return listChanged_; }
    const std::string& ListFileName() const { return fileName_; }
    // The list came from a damaged receiver read: it is never written back.
    bool ListDamaged() const { return damaged_; }

    // Each observer must outlive its membership. Watching changes nothing, so
    // a const document takes them.
    void addObserver(ListDocumentObserver& observer) const;
    void removeObserver(ListDocumentObserver& observer) const;
    // Who is watching, in the order they are told.
    std::vector<ListDocumentObserver*> observers() const { return observers_; }

    // A whole list arrived (a list file, a receiver image, an import): it
    // takes the place of the tables, built aside so that a bad source never
    // leaves half a list. The history starts afresh.
    void replaceList(std::unique_ptr<ChannelDatabase> tables, std::string fileName,
                     bool listChanged, bool damaged = false);

    // An import's list takes the place of the tables as one undo step, so
    // that it can be undone; the views hear of a new list, once. A new list is
    // no file yet: it loses the name, so that saving it never overwrites the
    // list that was open. ListChanged is set.
    void importList(const ChannelDatabase& tables, bool newList);

    // Runs `change` on the tables. When it succeeded and changed them, the
    // change becomes one undo step and ListChanged is set; a failure is
    // returned as it came, with the tables as they were.
    Status edit(const Edit& change);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // The runs the step changed; nothing when there was nothing to undo or redo.
    std::optional<TableChanges> undo();
    std::optional<TableChanges> redo();

    // The list in memory is now the file at `path`: it becomes ListFileName
    // and the saved state, and ListChanged is cleared.
    void savedAs(const std::string& path);

    // "Wyczyść oznakowania": every channel's Mark goes to 0. Marks are not
    // saved, so this is no change of the list and no undo step.
    void clearMarks();

private:
    // Records the change as a step, telling the observers when older steps made room for it.
    std::optional<TableChanges> record();
    // After an undo or redo: tells what moved, and whether that is the saved state.
    std::optional<TableChanges> moved(std::optional<TableChanges> changes);
    void setListChanged(bool changed);
    void setFileName(std::string fileName);
    // tablesChanged(), then afterTablesChanged(), to every observer.
    void tellChanged(const TableChanges& changes);
    // The new tables are in place: the name and changed state are set before
    // any view hears of the new list, so that each finds the document whole.
    void showNewList(std::string fileName, bool listChanged);
    void tell(const std::function<void(ListDocumentObserver&)>& call);

    std::unique_ptr<ChannelDatabase> tables_;
    bool listChanged_ = false;
    std::string fileName_;
    bool damaged_ = false;
    UndoHistory history_;
    mutable std::vector<ListDocumentObserver*> observers_;
};

} // namespace kavrelix
