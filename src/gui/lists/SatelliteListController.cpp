/*
 * Connects the satellite list view to its edit group: adding, deleting and editing satellites,
 * drag reordering, and the side panel for the selected satellite. Until listShown runs,
 * PopupMenu3Popup does nothing; after it, the group's commands are enabled by the selection count
 * both when the menu opens and on every selection change. Additions and deletions go through
 * runOperation with the satellite operations, after a check that keeps the terrestrial entry
 * untouched, and the editor dialog applies its edits when accepted.
 */
#include "gui/lists/SatelliteListController.h"

#include "gui/editors/SatelliteEditorDialog.h"
#include "gui/listmodels/ListModels.h"
#include "gui/lists/ListViewSelection.h"
#include "model/ops/SatelliteOperations.h"
#include "model/texts/TextKey.h"
#include "model/ui/CommandEnabling.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>

namespace kavrelix {

SatelliteListController::SatelliteListController(const ListContext& context,
                                                 const SatelliteGroup& group, QWidget* parent)
    : ListController(context, parent), group_(group),
      model_(new SatelliteListModel(context.document, context.dataText, this)),
      SatList(MakeListView("SatList", model_, parent)),
      satelliteEditor_(
          new SatelliteEditorDialog(context.texts, context.dataText, context.prompts, parent)) {
    AttachGroup(group_.PopupMenu3, {}, {SatList});
    connect(group_.PopSatDodaj, &QAction::triggered, this,
            &SatelliteListController::PopSatDodajClick);
    connect(group_.PopSatUsun, &QAction::triggered, this,
            &SatelliteListController::PopSatUsunClick);
    connect(group_.PopupMenu3, &QMenu::aboutToShow, this,
            &SatelliteListController::PopupMenu3Popup);
    onRowConcerned(SatList, [this](int row) { SatListSelectItem(row); });
    watchSelection(SatList);
    // Commands follow every selection change, not only the opening of the menu, so shortcuts match
    // the selection.
    connect(SatList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SatelliteListController::PopupMenu3Popup);
    reorderOnDrop(SatList, ReorderSatellites);
    connect(group_.PopSatEdytuj, &QAction::triggered, this,
            &SatelliteListController::SatListDblClick);
    onRowDoubleClicked(SatList, [this] { SatListDblClick(); });
    applyOnAccept(satelliteEditor_);
}

void SatelliteListController::SatListDblClick() {
    // The count is tested first, so Edits is asked only with exactly one selected row and never
    // with -1.
    const int first = FirstSelectedRow(SatList);
    if (SelectedCount(SatList) != 1 || !SatelliteEditor::Edits(tables(), first))
        return;
    satelliteEditor_->EditSatellite(tables(), first);
}

void SatelliteListController::listShown() {
    listShown_ = true;
    // The custom context menu is turned on only once a list is loaded; listShown_ then lets
    // PopupMenu3Popup enable commands.
    SatList->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu3Popup();
}

void SatelliteListController::PopupMenu3Popup() {
    if (!listShown_)
        return;
    const SatelliteCommands enabled = EnabledSatelliteCommands(SelectedCount(SatList));
    group_.PopSatEdytuj->setEnabled(enabled.PopSatEdytuj);
    group_.PopSatDodaj->setEnabled(enabled.PopSatDodaj);
    group_.PopSatUsun->setEnabled(enabled.PopSatUsun);
}

bool SatelliteListController::satelliteSelectionMayChange() const {
    const ListSelection selection = SelectedRows(SatList);
    // An empty selection is refused silently; only the terrestrial entry brings a beep.
    if (selection.empty())
        return false;
    // The terrestrial entry is neither added to nor deleted: a beep says so.
    if (SelectsTerrestrialEntry(tables(), selection)) {
        QApplication::beep();
        return false;
    }
    return true;
}

void SatelliteListController::PopSatDodajClick() {
    if (!satelliteSelectionMayChange())
        return;
    runOperation(SatList, [](ChannelDatabase& tables, ListSelection& selection) {
        return AddSatellites(tables, selection);
    });
}

void SatelliteListController::PopSatUsunClick() {
    // The question is asked only after the selection has passed the check, so a refused selection
    // never reaches it.
    if (!satelliteSelectionMayChange() || !confirm(TextKey::DeleteSatellitesQuestion))
        return;
    runOperation(SatList, [](ChannelDatabase& tables, ListSelection& selection) {
        return DeleteSatellites(tables, selection);
    });
}

// Acts only for the page on screen, a non-empty list and a row inside the satellite table. Any
// selection sets the current satellite to its lowest row, so an empty selection keeps the previous
// one; the details take record numbers, row + 1, while the contents take the row.
void SatelliteListController::SatListSelectItem(int rowConcerned) {
    if (!onScreen() || SatList->model()->rowCount() == 0 ||
        rowConcerned >= tables().SatelliteTable.count())
        return;
    const int selected = SelectedCount(SatList);
    if (selected > 0)
        context_.current.CurrentSatellite = FirstSelectedRow(SatList);
    SidePanel& panel = context_.sidePanel;
    panel.clearBoxes();
    if (selected != 1) {
        panel.clearSatellite();
        return;
    }
    const int satellite = FirstSelectedRow(SatList);
    panel.ShowSatelliteDetails(satellite + 1);
    panel.showSatelliteContents(satellite);
}

void SatelliteListController::pageShown() {
    // The handler runs only when SelectCurrentRow reports a row of 0 or more.
    if (const int row = SelectCurrentRow(SatList, context_.current.CurrentSatellite); row >= 0)
        SatListSelectItem(row);
}

void SatelliteListController::refreshDetails() {
    // Only a single selection shows satellite details; with none or several the panel is emptied.
    if (SelectedCount(SatList) == 1) {
        SatListSelectItem(FirstSelectedRow(SatList));
        return;
    }
    context_.sidePanel.clearBoxes();
    context_.sidePanel.clearSatellite();
}

} // namespace kavrelix
