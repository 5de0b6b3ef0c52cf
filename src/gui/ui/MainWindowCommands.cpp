// Command enabling of the main window's three edit groups.
#include "ChannelClipboardMime.h"
#include "ListSelection.h"
#include "MainWindow.h"
#include "ui/CommandEnabling.h"
#include "ui/RowTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>

namespace kavrelix {
namespace {

// Clears the menu and refills it with one action per row, in the order given, so an action's
// position in the menu equals the 0-based record index that PickedLine reads back. The typewriter
// font keeps fixed-width row texts aligned. The height cap is visibleRows times the font height
// plus 6; with a 14 px font and 16 rows that is 16 × 20 = 320 px. The menu-scrollable style lets
// the rows past that cap be reached by scrolling.
void RebuildChoices(QMenu* menu, const std::vector<QString>& rows, int visibleRows) {
    menu->clear();
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    menu->setFont(font);
    menu->setStyleSheet(QString("QMenu { menu-scrollable: 1; }"));
    for (const QString& row : rows)
        menu->addAction(row);
    menu->setMaximumHeight(visibleRows * (QFontMetrics(font).height() + 6));
}

} // namespace

// The spin box range follows the active channel table. For 50 channels the range is 1..50, and
// setValue(0) clamps to 1. For an empty table the range is 0..1 and the value stays 0, which
// PopPrzedKanAccept then refuses as below 1. The choice lists are rebuilt on each opening, so they
// match the current tables.
void MainWindow::PopupMenu1Popup() {
    const int count = (tvTabActive() ? tables().TvTable : tables().RadioTable).count();
    auto* przedKan = findChild<QSpinBox*>("PopPrzedKan");
    przedKan->setRange(count > 0 ? 1 : 0, std::max(count, 1));
    przedKan->setValue(0);
    enableChannelCommands();
    rebuildChoiceLists();
}

// Does nothing until a list is loaded. After that it refreshes all three groups, whatever tab is
// shown, so the shortcuts of every list stay in step. The satellite group has no separate enabling
// method, so PopupMenu3Popup serves here.
void MainWindow::enableEditCommands() {
    if (!listLoaded_)
        return;
    enableChannelCommands();
    enableTransponderCommands();
    PopupMenu3Popup();
}

// The enabled states come from two inputs: the number of rows selected in the active list, and
// whether the clipboard holds a channel block of that list's kind.
void MainWindow::enableChannelCommands() {
    QListView* list = activeChannelList();
    auto* przedKan = findChild<QSpinBox*>("PopPrzedKan");
    const ChannelCommands enabled =
        EnabledChannelCommands(SelectedCount(list), ClipboardHoldsChannels(activeChannelKind()));
    namedAction("PopEdytuj")->setEnabled(enabled.PopEdytuj);
    namedAction("PopDodaj")->setEnabled(enabled.PopDodaj);
    namedAction("PopUsun")->setEnabled(enabled.PopUsun);
    namedAction("PopZaznBSat")->setEnabled(enabled.PopZaznBSat);
    namedAction("PopZaznBTransp")->setEnabled(enabled.PopZaznBTransp);
    // The single PopPrzenies flag gates the list change, copy and cut actions, the PopPrzenies
    // submenu and the number spin box alike.
    for (const char* name : {"ZmianaList", "PopKopiuj", "PopWytnij"})
        namedAction(name)->setEnabled(enabled.PopPrzenies);
    findChild<QMenu*>("PopPrzenies")->menuAction()->setEnabled(enabled.PopPrzenies);
    przedKan->setEnabled(enabled.PopPrzenies);
    namedAction("PopWklej")->setEnabled(enabled.PopWklej);
    // These submenus and their plain items are always enabled. The two "current
    // satellite/transponder" items are skipped because they keep their computed state, and nested
    // submenus are skipped because the next loop handles them.
    for (const char* name : {"PopZaznacz", "PopWyszukaj"}) {
        QMenu* menu = findChild<QMenu*>(name);
        menu->menuAction()->setEnabled(true);
        for (QAction* item : menu->actions())
            if (!item->menu() && item->objectName() != "PopZaznBSat" &&
                item->objectName() != "PopZaznBTransp")
                item->setEnabled(true);
    }
    // The choice submenus are enabled item by item, whatever the selection.
    for (const char* name : {"PopZaznSat", "PopZaznTransp", "PopWgListy", "PopWgStatusu"}) {
        QMenu* menu = findChild<QMenu*>(name);
        menu->menuAction()->setEnabled(true);
        for (QAction* item : menu->actions())
            item->setEnabled(true);
    }
}

void MainWindow::PopupMenu2Popup() {
    enableTransponderCommands();
    rebuildChoiceLists();
}

// Only the four computed actions depend on the selected transponder count. Select-all, invert and
// the by-satellite submenu stay enabled.
void MainWindow::enableTransponderCommands() {
    const TransponderCommands enabled = EnabledTransponderCommands(SelectedCount(TranspList));
    namedAction("PopTrEdytuj")->setEnabled(enabled.PopTrEdytuj);
    namedAction("PopTrDodaj")->setEnabled(enabled.PopTrDodaj);
    namedAction("PopTrUsun")->setEnabled(enabled.PopTrUsun);
    namedAction("ZazTrZBSat")->setEnabled(enabled.ZazTrZBSat);
    QMenu* zaznacz = findChild<QMenu*>("PopTrZaznacz");
    zaznacz->menuAction()->setEnabled(true);
    namedAction("ZazTrWszystkie")->setEnabled(true);
    namedAction("PopTrInwZazn")->setEnabled(true);
    findChild<QMenu*>("PopTrZSat")->menuAction()->setEnabled(true);
}

void MainWindow::PopupMenu3Popup() {
    const SatelliteCommands enabled = EnabledSatelliteCommands(SelectedCount(SatList));
    namedAction("PopSatEdytuj")->setEnabled(enabled.PopSatEdytuj);
    namedAction("PopSatDodaj")->setEnabled(enabled.PopSatDodaj);
    namedAction("PopSatUsun")->setEnabled(enabled.PopSatUsun);
}

// Maps PageControl2's tab index to the group: 0 gives channels, 1 gives transponders, 2 gives
// satellites.
QMenu* MainWindow::activeEditGroup() const {
    QMenu* groups[] = {PopupMenu1, PopupMenu2, PopupMenu3};
    return groups[PageControl2->currentIndex()];
}

void MainWindow::EditMenuPopup() {
    // The "Edycja" menu shows the group of the active tab.
    EditMenu->clear();
    QMenu* group = activeEditGroup();
    EditMenu->addActions(group->actions());
    EditMenu->addSeparator();
    // Undo and redo follow a separator and are appended even before a list is loaded; only the
    // group's enabling below waits for a loaded list.
    EditMenu->addActions({namedAction("Cofnij"), namedAction("Ponow")});
    if (!listLoaded_)
        return;
    if (group == PopupMenu1)
        PopupMenu1Popup();
    else if (group == PopupMenu2)
        PopupMenu2Popup();
    else
        PopupMenu3Popup();
}

// Both texts number records from 1 in table order. The transponder text also reads the satellite
// table. Each text is decoded through dataText_ into a QString.
void MainWindow::rebuildChoiceLists() {
    std::vector<QString> satellites;
    for (int i = 0; i < tables().SatelliteTable.count(); ++i)
        satellites.push_back(
            dataText_.decode(SatelliteChoiceText(i + 1, tables().SatelliteTable[i])));
    std::vector<QString> transponders;
    for (int i = 0; i < tables().TransponderTable.count(); ++i)
        transponders.push_back(dataText_.decode(
            TransponderChoiceText(i + 1, tables().TransponderTable[i], tables().SatelliteTable)));
    // The satellite rows feed both the channel and the transponder "by satellite" menus. The
    // satellite menus show 16 rows before scrolling, the transponder menu 32.
    RebuildChoices(findChild<QMenu*>("PopZaznSat"), satellites, 16);
    RebuildChoices(findChild<QMenu*>("PopTrZSat"), satellites, 16);
    RebuildChoices(findChild<QMenu*>("PopZaznTransp"), transponders, 32);
}

} // namespace kavrelix
