/*
 * Helpers that the list operations share: checking selections and drop targets, and building item
 * orders that callers apply to tables. An order maps each new place to an old index. OrderWithout
 * is built on OrderMovingBefore. The binary search and the in-step walk below expect the selection
 * to be normalised first.
 */
#include "model/ops/ListSelection.h"

#include "model/texts/TextKey.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace kavrelix {

Status NormalizeSelection(ListSelection& selection, int itemCount) {
    for (const int item : selection)
        if (item < 0 || item >= itemCount)
            return Status::Failure(TextKey::SelectionOutOfRange,
                                   {Plain(item + 1), Plain(itemCount)});
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    return Status::Ok();
}

Status CheckDropTarget(const ListSelection& selection, int itemCount, int target) {
    if (target < 0 || target >= itemCount)
        return Status::Failure(TextKey::NoDropTarget, {Plain(target + 1), Plain(itemCount)});
    // The binary search only works on a normalised, sorted selection.
    if (std::binary_search(selection.begin(), selection.end(), target))
        return Status::Failure(TextKey::DropOnSelected);
    return Status::Ok();
}

std::vector<int> OrderMovingBefore(const ListSelection& selection, int itemCount, int target) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(itemCount));
    // `selected` moves forward through the sorted selection in step with `item`, so each selected
    // item is skipped exactly once.
    auto selected = selection.begin();
    for (int item = 0; item < itemCount; ++item) {
        // The block goes in before the target itself is handled, so it lands just above it: 5
        // items, selection {1, 3}, target 4 give 0, 2, 1, 3, 4.
        if (item == target)
            order.insert(order.end(), selection.begin(), selection.end());
        if (selected != selection.end() && *selected == item)
            ++selected;
        else
            order.push_back(item);
    }
    // A target of itemCount or more puts the block at the end.
    if (target >= itemCount)
        order.insert(order.end(), selection.begin(), selection.end());
    return order;
}

// With 3 items, 2 inserted at 1, the order is 0, 3, 4, 1, 2. `at` must lie in 0 .. itemCount.
std::vector<int> OrderInsertingAt(int itemCount, int inserted, int at) {
    std::vector<int> order(static_cast<std::size_t>(itemCount + inserted));
    std::iota(order.begin(), order.begin() + at, 0);
    std::iota(order.begin() + at, order.begin() + at + inserted, itemCount);
    std::iota(order.begin() + at + inserted, order.end(), at);
    return order;
}

std::vector<int> OrderWithout(const ListSelection& selection, int itemCount) {
    // Moving the selection to the end and cutting it off leaves the rest in order.
    std::vector<int> order = OrderMovingBefore(selection, itemCount, itemCount);
    // The moved block fills the last selection.size() places.
    order.resize(order.size() - selection.size());
    return order;
}

int IndexAfterMovingBefore(const ListSelection& selection, int item, int target) {
    const auto before = [&](int limit) {
        return static_cast<int>(std::lower_bound(selection.begin(), selection.end(), limit) -
                                selection.begin());
    };
    // Selected items above the item leave; when the block lands above it, they come back.
    const int moved = static_cast<int>(selection.size());
    // before(item) counts the selected items below `item`. With selection {1, 3}, item 2 and
    // target 2, the result is 2 - 1 + 2 = 3, which matches the order 0, 1, 3, 2, 4.
    return item - before(item) + (target <= item ? moved : 0);
}

} // namespace kavrelix
