/*
 * Connects the transponder list view to its edit group: adding, deleting and editing transponders,
 * selection helpers that pick all transponders, those of one satellite or the inverse, drag
 * reordering, and the side panel. enableCommands acts only after listShown and runs on every
 * selection change and each opening of the menu, which also rebuilds the satellite submenu.
 * Selecting a transponder updates both the current transponder and the current satellite in the
 * shared context.
 */
#include "gui/lists/TransponderListController.h"

#include "gui/editors/TransponderEditorDialog.h"
#include "gui/listmodels/ListModels.h"
#include "gui/lists/ListViewSelection.h"
#include "model/ops/ChannelSelection.h"
#include "model/ops/TransponderOperations.h"
#include "model/texts/TextKey.h"
#include "model/ui/CommandEnabling.h"

#include <QAction>
#include <QListView>
#include <QMenu>

namespace kavrelix {

TransponderListController::TransponderListController(const ListContext& context,
                                                     const TransponderGroup& group, QWidget* parent)
    : ListController(context, parent), group_(group),
      model_(new TransponderListModel(context.document, context.dataText, this)),
      TranspList(MakeListView("TranspList", model_, parent)),
      transponderEditor_(
          new TransponderEditorDialog(context.texts, context.dataText, context.prompts, parent)) {
    AttachGroup(group_.PopupMenu2, {group_.ZazTrWszystkie}, {TranspList});
    connect(group_.PopTrDodaj, &QAction::triggered, this,
            &TransponderListController::PopTrDodajClick);
    connect(group_.PopTrUsun, &QAction::triggered, this,
            &TransponderListController::PopTrUsunClick);
    connect(group_.ZazTrWszystkie, &QAction::triggered, this,
            [this] { ShowSelection(TranspList, AddAllTransponders(tables())); });
    // The transponders of the current satellite are added to the rows already selected.
    connect(group_.ZazTrZBSat, &QAction::triggered, this, [this] {
        ShowSelection(TranspList,
                      AddTranspondersOfCurrentSatellite(tables(), SelectedRows(TranspList)));
    });
    connect(group_.PopTrInwZazn, &QAction::triggered, this, [this] {
        ShowSelection(TranspList,
                      InvertSelection(SelectedRows(TranspList), tables().TransponderTable.count()));
    });
    // The submenu's actions are rebuilt from the satellites each time the group opens; PickedLine
    // turns the picked action into its line.
    connect(group_.PopTrZSat, &QMenu::triggered, this, [this](QAction* picked) {
        ShowSelection(TranspList, SelectTranspondersOfSatellite(
                                      tables(), PickedLine(group_.PopTrZSat, picked)));
    });
    connect(group_.PopupMenu2, &QMenu::aboutToShow, this,
            &TransponderListController::PopupMenu2Popup);
    onRowConcerned(TranspList, [this](int row) { TranspListSelectItem(row); });
    watchSelection(TranspList);
    // Commands follow every selection change, so shortcuts match the selection even while the menu
    // stays closed.
    connect(TranspList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TransponderListController::enableCommands);
    reorderOnDrop(TranspList, ReorderTransponders);
    // The menu item opens the editor wherever the pointer is.
    connect(group_.PopTrEdytuj, &QAction::triggered, this,
            &TransponderListController::TranspListDblClick);
    onRowDoubleClicked(TranspList, [this] { TranspListDblClick(); });
    applyOnAccept(transponderEditor_);
}

void TransponderListController::TranspListDblClick() {
    // Opens the editor for the lowest selected row whatever the count; with nothing selected, -1
    // leaves it closed.
    const int first = FirstSelectedRow(TranspList);
    if (first >= 0)
        transponderEditor_->EditTransponder(tables(), first);
}

void TransponderListController::listShown() {
    listShown_ = true;
    TranspList->setContextMenuPolicy(Qt::CustomContextMenu);
    enableCommands();
}

void TransponderListController::PopupMenu2Popup() {
    enableCommands();
    // Rebuilding on every opening keeps the satellite submenu in step with the satellites as they
    // are now.
    RebuildChoices(group_.PopTrZSat, satelliteChoices(), 16);
}

// Edit, add, delete and add-by-satellite depend on the selection count; the selection menu and its
// all, invert and by-satellite items are always enabled once a list is shown.
void TransponderListController::enableCommands() {
    if (!listShown_)
        return;
    const TransponderCommands enabled = EnabledTransponderCommands(SelectedCount(TranspList));
    group_.PopTrEdytuj->setEnabled(enabled.PopTrEdytuj);
    group_.PopTrDodaj->setEnabled(enabled.PopTrDodaj);
    group_.PopTrUsun->setEnabled(enabled.PopTrUsun);
    group_.ZazTrZBSat->setEnabled(enabled.ZazTrZBSat);
    for (QAction* always : {group_.PopTrZaznacz->menuAction(), group_.ZazTrWszystkie,
                            group_.PopTrInwZazn, group_.PopTrZSat->menuAction()})
        always->setEnabled(true);
}

void TransponderListController::PopTrDodajClick() {
    // Runs whatever the selection, none included; the operation itself decides what is added.
    runOperation(TranspList, [](ChannelDatabase& tables, ListSelection& selection) {
        return AddTransponders(tables, selection);
    });
}

void TransponderListController::PopTrUsunClick() {
    // With nothing selected, nothing is asked and nothing runs.
    if (SelectedCount(TranspList) == 0 || !confirm(TextKey::DeleteTranspondersQuestion))
        return;
    runOperation(TranspList, [](ChannelDatabase& tables, ListSelection& selection) {
        return DeleteTransponders(tables, selection);
    });
}

// Acts only for the page on screen, a non-empty list and a row inside the table. A selection also
// moves the current satellite to this transponder's satellite, so the satellite page later selects
// it. For one selected row 4 the panel shows transponder record 5 and satellite record
// SatelliteIndex + 1; with none it shows `rowConcerned`; with several it only empties the channel
// boxes.
void TransponderListController::TranspListSelectItem(int rowConcerned) {
    const TransponderRecordTable& table = tables().TransponderTable;
    if (!onScreen() || TranspList->model()->rowCount() == 0 || rowConcerned >= table.count())
        return;
    const int selected = SelectedCount(TranspList);
    if (selected > 0) {
        context_.current.CurrentTransponder = FirstSelectedRow(TranspList);
        context_.current.CurrentSatellite =
            table[context_.current.CurrentTransponder].SatelliteIndex;
    }
    SidePanel& panel = context_.sidePanel;
    if (selected >= 2) {
        panel.clearChannelBoxes();
        return;
    }
    const int row = selected == 1 ? FirstSelectedRow(TranspList) : rowConcerned;
    panel.ShowTransponderDetails(row + 1);
    panel.ShowSatelliteDetails(table[row].SatelliteIndex + 1);
    panel.showTransponderChannels(row, true);
}

void TransponderListController::pageShown() {
    // The handler runs only when SelectCurrentRow reports a row of 0 or more.
    if (const int row = SelectCurrentRow(TranspList, context_.current.CurrentTransponder); row >= 0)
        TranspListSelectItem(row);
}

void TransponderListController::refreshDetails() {
    // Only a single selection shows transponder details; with none or several the whole panel is
    // emptied.
    if (SelectedCount(TranspList) == 1) {
        TranspListSelectItem(FirstSelectedRow(TranspList));
        return;
    }
    context_.sidePanel.clear();
    context_.sidePanel.clearBoxes();
}

} // namespace kavrelix
