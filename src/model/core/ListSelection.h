#pragma once

#include "Status.h"

#include <vector>

namespace kavrelix {

// The selected items of a list on screen by 0-based item index (item i shows
// record i + 1), ascending and without repeats once normalised.
using ListSelection = std::vector<int>;

// Sorts and de-duplicates `selection`. An index outside 0 .. itemCount - 1 is
// refused with a message and `selection` is left as it was.
Status NormalizeSelection(ListSelection& selection, int itemCount);

// A drop is accepted only over an item that is in the list and not selected.
Status CheckDropTarget(const ListSelection& selection, int itemCount, int target);

// Item orders: entry i is the old index of the item that ends up at place i.
// Old indices from itemCount up stand for records appended for the operation.

// The selected items move, in their list order, to just before item `target`
// (or to the end when `target` is itemCount). `target` must not be selected.
std::vector<int> OrderMovingBefore(const ListSelection& selection, int itemCount, int target);
// `inserted` appended items go in just before item `at`.
std::vector<int> OrderInsertingAt(int itemCount, int inserted, int at);
// Every item except the selected ones, in list order.
std::vector<int> OrderWithout(const ListSelection& selection, int itemCount);

// Where an unselected item ends up after the selection moved before `target`.
int IndexAfterMovingBefore(const ListSelection& selection, int item, int target);

} // namespace kavrelix
