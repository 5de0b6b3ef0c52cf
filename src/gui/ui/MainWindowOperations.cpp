// The channel, transponder and satellite operations of the main window, the
// selection commands, the search, and undo and redo.
#include "ChannelClipboardMime.h"
#include "ListDragReorder.h"
#include "ListModels.h"
#include "ListSelection.h"
#include "MainWindow.h"
#include "SidePanel.h"
#include "core/ChannelClipboard.h"
#include "core/ChannelSelection.h"
#include "core/NameSearch.h"
#include "core/SatelliteOperations.h"
#include "core/TransponderOperations.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace kavrelix {
namespace {

// Runs `accept` when Return or Enter is pressed in the watched field.
class ReturnKeyFilter : public QObject {
public:
    // The filter takes the given parent, so it is freed together with that parent.
    ReturnKeyFilter(QObject* parent, std::function<void()> accept)
        : QObject(parent), accept_(std::move(accept)) {}

protected:
    // Only Return and Enter key presses are consumed; returning true keeps the widget from
    // handling them. All other events pass on. The watched object is ignored, so the filter acts
    // the same on whatever it is installed on.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        accept_();
        return true;
    }

private:
    std::function<void()> accept_;
};

// The wait cursor while an operation works.
class WaitCursor {
public:
    // Sets the override cursor on construction and restores it on destruction, so every return
    // path of the enclosing scope restores it. Copying is deleted so that each set is matched by
    // exactly one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The item of `menu` picked, counted from 0: the 0-based record index.
int PickedLine(const QMenu* menu, QAction* picked) {
    // Relies on RebuildChoices adding one action per record in table order. An action not found in
    // the menu gives -1.
    return static_cast<int>(menu->actions().indexOf(picked));
}

} // namespace

void MainWindow::buildOperations() {
    // Each edit group's shortcuts act on the list that has the focus, so
    // Insert and Delete of the three lists never clash.
    const auto attach = [](std::initializer_list<QAction*> items,
                           std::initializer_list<QListView*> lists) {
        for (QAction* item : items) {
            // WidgetWithChildrenShortcut makes a shortcut fire only while its list has the focus.
            // The same key can therefore serve the TV, radio, transponder and satellite lists
            // without clashing.
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            for (QListView* list : lists)
                list->addAction(item);
        }
    };
    // Submenu entries are not commands, so only plain actions receive shortcuts.
    for (QAction* item : PopupMenu1->actions())
        if (!item->menu())
            attach({item}, {TVList, RList});
    attach({namedAction("ZaznWszystkie")}, {TVList, RList});
    for (QAction* item : PopupMenu2->actions())
        if (!item->menu())
            attach({item}, {TranspList});
    attach({namedAction("ZazTrWszystkie")}, {TranspList});
    // Every satellite group action is attached, with no submenu check.
    for (QAction* item : PopupMenu3->actions())
        attach({item}, {SatList});

    // Pairs each action's object name with its member handler; each pair becomes one triggered
    // connection in the loop below.
    const std::pair<const char*, void (MainWindow::*)()> handlers[] = {
        {"PopDodaj", &MainWindow::PopDodajClick},
        {"PopUsun", &MainWindow::PopUsunClick},
        {"PopKopiuj", &MainWindow::PopKopiujClick},
        {"PopWytnij", &MainWindow::PopWytnijClick},
        {"PopWklej", &MainWindow::PopWklejClick},
        {"PopTrDodaj", &MainWindow::PopTrDodajClick},
        {"PopTrUsun", &MainWindow::PopTrUsunClick},
        {"PopSatDodaj", &MainWindow::PopSatDodajClick},
        {"PopSatUsun", &MainWindow::PopSatUsunClick},
    };
    for (const auto& [name, handler] : handlers)
        connect(namedAction(name), &QAction::triggered, this, handler);

    // Selection commands of the channel list.
    const auto selectChannels = [this](const char* name, auto select) {
        connect(namedAction(name), &QAction::triggered, this, [this, select] {
            QListView* list = activeChannelList();
            showSelection(list, select(activeChannelKind(), selectionOf(list)));
        });
    };
    selectChannels("ZaznWszystkie", [this](ChannelList kind, const ListSelection&) {
        return SelectAllItems(ChannelTableOf(tables(), kind).count());
    });
    selectChannels("PopZaznBSat", [this](ChannelList kind, const ListSelection& current) {
        return SelectChannelsOfCurrentSatellite(tables(), kind, current);
    });
    selectChannels("PopZaznBTransp", [this](ChannelList kind, const ListSelection& current) {
        return SelectChannelsOfCurrentTransponder(tables(), kind, current);
    });
    selectChannels("PopInwZazn", [this](ChannelList kind, const ListSelection& current) {
        return InvertSelection(current, ChannelTableOf(tables(), kind).count());
    });
    // Pointers to the byte flag members. Each entry yields its own connection, which captures that
    // member pointer for SelectChannelsWithFlag.
    const std::pair<const char*, std::uint8_t ChannelRecord::*> flagCommands[] = {
        {"PopFAV", &ChannelRecord::FAV},
        {"PopNews", &ChannelRecord::News},
        {"PopScience", &ChannelRecord::Science},
        {"PopSport", &ChannelRecord::Sports},
        {"PopMovies", &ChannelRecord::Movies},
        {"PopKids", &ChannelRecord::Kids},
        {"PopMusic", &ChannelRecord::Music},
        {"PopFashion", &ChannelRecord::Fashion},
        {"PopScrambled", &ChannelRecord::Scrambled},
        {"PopLocked", &ChannelRecord::Locked},
    };
    for (const auto& [name, flag] : flagCommands)
        selectChannels(name, [this, flag](ChannelList kind, const ListSelection&) {
            return SelectChannelsWithFlag(tables(), kind, flag);
        });
    // The position of the picked item is the 0-based satellite index passed on; the same holds for
    // the transponder menu below.
    auto* bySatellite = findChild<QMenu*>("PopZaznSat");
    connect(bySatellite, &QMenu::triggered, this, [this, bySatellite](QAction* picked) {
        showSelection(activeChannelList(),
                      SelectChannelsOfSatellite(tables(), activeChannelKind(),
                                                PickedLine(bySatellite, picked)));
    });
    auto* byTransponder = findChild<QMenu*>("PopZaznTransp");
    connect(byTransponder, &QMenu::triggered, this, [this, byTransponder](QAction* picked) {
        showSelection(activeChannelList(),
                      SelectChannelsOfTransponder(tables(), activeChannelKind(),
                                                  PickedLine(byTransponder, picked)));
    });

    // Selection commands of the transponder list.
    connect(namedAction("ZazTrWszystkie"), &QAction::triggered, this,
            [this] { showSelection(TranspList, AddAllTransponders(tables())); });
    connect(namedAction("ZazTrZBSat"), &QAction::triggered, this, [this] {
        showSelection(TranspList,
                      AddTranspondersOfCurrentSatellite(tables(), selectionOf(TranspList)));
    });
    connect(namedAction("PopTrInwZazn"), &QAction::triggered, this, [this] {
        showSelection(TranspList,
                      InvertSelection(selectionOf(TranspList), tables().TransponderTable.count()));
    });
    auto* transpondersOf = findChild<QMenu*>("PopTrZSat");
    connect(transpondersOf, &QMenu::triggered, this, [this, transpondersOf](QAction* picked) {
        showSelection(TranspList,
                      SelectTranspondersOfSatellite(tables(), PickedLine(transpondersOf, picked)));
    });

    // A spin box has no returnPressed signal, so this filter calls PopPrzedKanAccept on Return or
    // Enter. Because the filter is parented to the spin box, it lives exactly as long as the box.
    auto* przedKan = findChild<QSpinBox*>("PopPrzedKan");
    przedKan->installEventFilter(new ReturnKeyFilter(przedKan, [this] { PopPrzedKanAccept(); }));
    connect(findChild<QLineEdit*>("PopSzukaj"), &QLineEdit::returnPressed, this,
            &MainWindow::PopSzukajAccept);

    for (QCheckBox* box : sidePanel_->flagBoxes)
        connect(box, &QCheckBox::toggled, this, &MainWindow::FlagBoxClick);

    // Undo and redo start disabled; updateUndoCommands enables them on each table change. Added to
    // the window itself, their shortcuts work with no menu open.
    QAction* cofnij = action("Cofnij", this);
    cofnij->setShortcut(QKeySequence::Undo);
    QAction* ponow = action("Ponow", this);
    ponow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    for (QAction* item : {cofnij, ponow}) {
        item->setEnabled(false);
        addAction(item);
    }
    connect(cofnij, &QAction::triggered, this, &MainWindow::CofnijClick);
    connect(ponow, &QAction::triggered, this, &MainWindow::PonowClick);

    // Tab switches, clipboard changes and selection changes each rerun the enabling, so the
    // shortcuts always reflect the current state.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { enableEditCommands(); });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { enableEditCommands(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { enableEditCommands(); });
    // Enabling follows the selection, so that the shortcuts work without
    // the menu having been opened.
    for (QListView* list : {TVList, RList, TranspList, SatList})
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { enableEditCommands(); });
    buildDragAndDrop();
}

void MainWindow::buildDragAndDrop() {
    for (QListView* list : {TVList, RList}) {
        // The kind is fixed per list when it is built, so a drop reorders that list's own table
        // whichever tab is active.
        const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
        // Each drop goes through runOperation, so it passes through the document's edit like any
        // other operation. The moved rows are then reselected.
        new ListDragReorder(list, [this, list, kind](int target) {
            runOperation(list, [&](ChannelDatabase& tables, ListSelection& selection) {
                return DragReorder(tables, kind, selection, target);
            });
        });
    }
    new ListDragReorder(TranspList, [this](int target) {
        runOperation(TranspList, [&](ChannelDatabase& tables, ListSelection& selection) {
            return ReorderTransponders(tables, selection, target);
        });
    });
    new ListDragReorder(SatList, [this](int target) {
        runOperation(SatList, [&](ChannelDatabase& tables, ListSelection& selection) {
            return ReorderSatellites(tables, selection, target);
        });
    });
}

// selectedIndexes gives no order, so the rows are sorted. Selecting row 7 and then row 2 yields
// {2, 7}.
ListSelection MainWindow::selectionOf(const QListView* list) const {
    ListSelection rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void MainWindow::showSelection(QListView* list, const ListSelection& selection) {
    const QAbstractItemModel* model = list->model();
    QItemSelection items;
    // Merges runs of consecutive rows into single ranges. For {2, 3, 4, 9}, the first run extends
    // `last` from 2 to 4, giving range 2–4, and then 9–9. The result is two ranges instead of four
    // single rows.
    for (std::size_t i = 0; i < selection.size();) {
        std::size_t last = i;
        while (last + 1 < selection.size() && selection[last + 1] == selection[last] + 1)
            ++last;
        items.select(model->index(selection[i], 0), model->index(selection[last], 0));
        i = last + 1;
    }
    QItemSelectionModel* selectionModel = list->selectionModel();
    // ClearAndSelect replaces any earlier selection, so an empty selection clears the list.
    selectionModel->select(items, QItemSelectionModel::ClearAndSelect);
    if (!selection.empty()) {
        const QModelIndex first = model->index(selection.front(), 0);
        // NoUpdate moves the current index to the first row without touching the selection just
        // made. The view then scrolls that row into sight. With an empty selection the current
        // index is left as it was.
        selectionModel->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        list->scrollTo(first);
    }
}

// The selection is passed by reference into document_.edit, so the operation can replace it with
// the rows it produced. On failure the error is shown and the list keeps its old selection. On
// success the possibly changed selection is shown. The wait cursor covers the edit and the display
// of the result.
void MainWindow::runOperation(QListView* list, const Operation& operation) {
    ListSelection selection = selectionOf(list);
    const WaitCursor wait;
    const Status status =
        document_.edit([&](ChannelDatabase& tables) { return operation(tables, selection); });
    if (!status) {
        prompts_.showError(status.message());
        return;
    }
    showSelection(list, selection);
}

// The change details are not used; the undo state and side panel are refreshed for any change.
void MainWindow::tablesChanged(const TableChanges&) {
    updateUndoCommands();
    refreshSidePanel();
}

void MainWindow::updateUndoCommands() {
    namedAction("Cofnij")->setEnabled(document_.canUndo());
    namedAction("Ponow")->setEnabled(document_.canRedo());
}

bool MainWindow::confirm(TextKey question) {
    return prompts_.askYesNo(applied_.messages.byKey(question),
                             applied_.messages.byKey(TextKey::ConfirmCaption));
}

void MainWindow::showMessage(TextKey key) {
    prompts_.showError(message(key).toLocal8Bit().toStdString());
}

ChannelList MainWindow::activeChannelKind() const {
    return tvTabActive() ? ChannelList::Tv : ChannelList::Radio;
}

// Each accept handler calls this before acting, so the menus are gone before a message box appears
// or an operation starts.
void MainWindow::closeEditMenus() {
    for (QMenu* menu : {EditMenu, PopupMenu1})
        menu->close();
}

void MainWindow::PopDodajClick() {
    runOperation(activeChannelList(), [this](ChannelDatabase& tables, ListSelection& selection) {
        return AddChannels(tables, activeChannelKind(), selection);
    });
}

void MainWindow::PopUsunClick() {
    // Without a selection, no question is asked and nothing runs.
    if (SelectedCount(activeChannelList()) == 0 || !confirm(TextKey::DeleteChannelsQuestion))
        return;
    runOperation(activeChannelList(), [this](ChannelDatabase& tables, ListSelection& selection) {
        return DeleteChannels(tables, activeChannelKind(), selection);
    });
}

// Copying leaves the tables unchanged, so it bypasses document_.edit and the wait cursor. The
// clipboard is written only when CopyChannels succeeds.
void MainWindow::PopKopiujClick() {
    std::vector<std::uint8_t> block;
    if (const Status status =
            CopyChannels(tables(), activeChannelKind(), selectionOf(activeChannelList()), block);
        !status) {
        prompts_.showError(status.message());
        return;
    }
    PutChannelBlock(activeChannelKind(), block);
}

// `block` is filled inside the edit. It stays empty when the operation fails or cuts nothing, and
// then the clipboard is left unchanged.
void MainWindow::PopWytnijClick() {
    std::vector<std::uint8_t> block;
    runOperation(activeChannelList(),
                 [this, &block](ChannelDatabase& tables, ListSelection& selection) {
                     return CutChannels(tables, activeChannelKind(), selection, block);
                 });
    if (!block.empty())
        PutChannelBlock(activeChannelKind(), block);
}

// No block of the active kind on the clipboard means nothing happens, without a message.
void MainWindow::PopWklejClick() {
    const std::optional<std::vector<std::uint8_t>> block =
        ChannelBlockOnClipboard(activeChannelKind());
    if (!block)
        return;
    runOperation(activeChannelList(),
                 [this, &block](ChannelDatabase& tables, ListSelection& selection) {
                     return PasteChannels(tables, activeChannelKind(), selection, *block);
                 });
}

void MainWindow::PopPrzedKanAccept() {
    auto* przedKan = findChild<QSpinBox*>("PopPrzedKan");
    // interpretText commits typed but unparsed digits, so value() reflects what the user typed
    // before pressing Return.
    przedKan->interpretText();
    const int number = przedKan->value();
    closeEditMenus();
    // Catches the value 0, which is all the spin box allows when the active table is empty.
    if (number < 1) {
        showMessage(TextKey::BadChannelNumber);
        return;
    }
    runOperation(activeChannelList(),
                 [this, number](ChannelDatabase& tables, ListSelection& selection) {
                     return MoveSelectedBefore(tables, activeChannelKind(), selection, number);
                 });
}

void MainWindow::PopSzukajAccept() {
    auto* szukaj = findChild<QLineEdit*>("PopSzukaj");
    const std::optional<std::string> text = dataText_.encode(szukaj->text());
    closeEditMenus();
    // encode gives no value when the typed text cannot be represented in the data encoding.
    if (!text) {
        prompts_.showError("The search text holds characters that channel names cannot hold.");
        return;
    }
    // The field is rewritten with the pattern SearchPattern builds from the text. The matches
    // replace the list's selection, and no match clears it.
    szukaj->setText(dataText_.decode(SearchPattern(*text)));
    showSelection(activeChannelList(), SearchChannels(tables(), activeChannelKind(), *text));
}

void MainWindow::PopTrDodajClick() {
    runOperation(TranspList, [this](ChannelDatabase& tables, ListSelection& selection) {
        return AddTransponders(tables, selection);
    });
}

void MainWindow::PopTrUsunClick() {
    if (SelectedCount(TranspList) == 0 || !confirm(TextKey::DeleteTranspondersQuestion))
        return;
    runOperation(TranspList, [this](ChannelDatabase& tables, ListSelection& selection) {
        return DeleteTransponders(tables, selection);
    });
}

bool MainWindow::satelliteSelectionMayChange() const {
    const ListSelection selection = selectionOf(SatList);
    // An empty selection refuses silently; only the terrestrial case beeps.
    if (selection.empty())
        return false;
    // The terrestrial entry is neither added to nor deleted: a beep says so.
    if (SelectsTerrestrialEntry(tables(), selection)) {
        QApplication::beep();
        return false;
    }
    return true;
}

void MainWindow::PopSatDodajClick() {
    if (!satelliteSelectionMayChange())
        return;
    runOperation(SatList, [this](ChannelDatabase& tables, ListSelection& selected) {
        return AddSatellites(tables, selected);
    });
}

void MainWindow::PopSatUsunClick() {
    if (!satelliteSelectionMayChange() || !confirm(TextKey::DeleteSatellitesQuestion))
        return;
    runOperation(SatList, [this](ChannelDatabase& tables, ListSelection& selected) {
        return DeleteSatellites(tables, selected);
    });
}

void MainWindow::FlagBoxClick() {
    // PanelUpdating is set while the panel is filled from code, so box toggles caused by showing
    // details do not edit the tables.
    if (PanelUpdating)
        return;
    // The boxes stand in record order, the operation takes them in panel order.
    PanelFlags panel{};
    // For each panel position p, this finds the record position r holding the same member and
    // takes box r. If the member at panel 0 sits at record position 3, panel[0] = box 3. A panel
    // member with no match stays false.
    for (std::size_t p = 0; p < kPanelFlagMembers.size(); ++p)
        for (std::size_t r = 0; r < kChannelFlagMembers.size(); ++r)
            if (kChannelFlagMembers[r] == kPanelFlagMembers[p])
                panel[p] = sidePanel_->flagBoxes[r]->isChecked();
    const ChannelList kind = activeChannelKind();
    const ListSelection selection = selectionOf(activeChannelList());
    // Called directly rather than through runOperation, so there is no wait cursor and the
    // selection is not re-shown after the edit.
    if (const Status status = document_.edit([&](ChannelDatabase& tables) {
            return SetFlagsFromPanel(tables, kind, selection, panel);
        });
        !status)
        prompts_.showError(status.message());
}

void MainWindow::CofnijClick() {
    document_.undo();
}

void MainWindow::PonowClick() {
    document_.redo();
}

} // namespace kavrelix
