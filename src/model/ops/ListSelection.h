#pragma once

#include "model/texts/Status.h"

#include <vector>

namespace kavrelix {

// The selected items of a list on screen by 0-based item index (item i shows
// record i + 1), ascending and without repeats once normalised.
using ListSelection = std::vector<int>;

// Sorts and de-duplicates `selection`. An index outside 0 .. itemCount - 1 is
// refused with a message and `selection` is left as it was.
Status NormalizeSelection(ListSelection& selection, int itemCount);

// The start every operation on a selection shares: `change` runs on a copy of
// `selection` normalised against a list of `itemCount` items once `admit` has
// accepted it. A selection naming an item outside the list, or one `admit`
// refuses, gets the message and changes nothing; an empty one changes nothing.
template <class Admit, class Change>
Status ChangeSelectedIf(const ListSelection& selection, int itemCount, Admit admit, Change change) {
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, itemCount); !status)
        return status;
    if (Status admitted = admit(selected); !admitted)
        return admitted;
    if (selected.empty())
        return Status::Ok();
    return change(selected);
}

template <class Change>
Status ChangeSelected(const ListSelection& selection, int itemCount, Change change) {
    return ChangeSelectedIf(
        selection, itemCount, [](const ListSelection&) { return Status::Ok(); }, change);
}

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
