/*
 * Reads and sets a list view's selection as row numbers, working through its selection model and
 * column 0 of each row. Readers count or sort the selected indexes; writers build the selection
 * and then move the current index with NoUpdate, so that making a row current does not change what
 * is selected.
 */
#include "gui/lists/ListViewSelection.h"

#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>

namespace kavrelix {

int SelectedCount(const QListView* list) {
    return static_cast<int>(list->selectionModel()->selectedIndexes().size());
}

int FirstSelectedRow(const QListView* list) {
    // Starts at -1 so an empty selection returns -1; any selected row replaces it and later rows
    // keep only the lowest.
    int first = -1;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

ListSelection SelectedRows(const QListView* list) {
    ListSelection rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Neighbouring rows are merged into ranges: rows {2, 3, 4, 9} give the ranges 2–4 and 9–9. An
// empty list clears the selection and leaves the current index and scroll position alone.
void ShowSelection(QListView* list, const ListSelection& rows) {
    const QAbstractItemModel* model = list->model();
    QItemSelection items;
    // Runs of neighbouring rows go in as one range each.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        items.select(model->index(rows[i], 0), model->index(rows[last], 0));
        i = last + 1;
    }
    QItemSelectionModel* selection = list->selectionModel();
    // Cleared first: ClearAndSelect compares every old range with every new
    // one, which on full tables grows with the square of the rows.
    selection->clearSelection();
    selection->select(items, QItemSelectionModel::Select);
    if (!rows.empty()) {
        const QModelIndex first = model->index(rows.front(), 0);
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        list->scrollTo(first);
    }
}

void SelectOnly(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}

void ShowRow(QListView* list, int row) {
    // Guards against rows such as -1 from record 0, or rows past the end, before any selection
    // changes.
    if (row < 0 || row >= list->model()->rowCount())
        return;
    SelectOnly(list, row);
    list->setFocus();
}

// Only the horizontal position is tested: with a row starting at x 0, x 0 to 19 are over the
// picture and x 20 is not.
bool OverRowPicture(const QListView* list, const QModelIndex& index, const QPoint& at) {
    constexpr int kPictureWidth = 20;
    const QRect row = list->visualRect(index);
    return at.x() >= row.left() && at.x() < row.left() + kPictureWidth;
}

} // namespace kavrelix
