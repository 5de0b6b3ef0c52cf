#pragma once

#include <QItemSelectionModel>
#include <QListView>

namespace kavrelix {

inline int SelectedCount(const QListView* list) {
    return static_cast<int>(list->selectionModel()->selectedIndexes().size());
}

// The lowest selected row, -1 when none is selected.
inline int FirstSelectedRow(const QListView* list) {
    int first = -1;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

} // namespace kavrelix
