#pragma once

#include "model/ops/ListSelection.h"

class QListView;
class QModelIndex;
class QPoint;

namespace kavrelix {

// The selection of a list view as the operations take it: item indices.

int SelectedCount(const QListView* list);
// The lowest selected row, -1 when none is selected.
int FirstSelectedRow(const QListView* list);
// The selected rows, ascending.
ListSelection SelectedRows(const QListView* list);
// Selects exactly `rows` and makes the first of them current and visible.
void ShowSelection(QListView* list, const ListSelection& rows);
// Selects `row` alone and makes it current and visible.
void SelectOnly(QListView* list, int row);
// SelectOnly with the focus on the list; nothing for a row the list does not have.
void ShowRow(QListView* list, int row);
// True when `at` is over the first picture of row `index`: a channel's
// check box, the state image of the other rows.
bool OverRowPicture(const QListView* list, const QModelIndex& index, const QPoint& at);

} // namespace kavrelix
