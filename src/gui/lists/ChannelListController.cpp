/*
 * Drives the TV and radio channel lists, shown as two tabs. It builds the tab widget, the two list
 * views over their models and a corner button, and wires the shared popup menu's actions to
 * handlers that change the channel database through the document. Most handlers work on the list
 * of the current tab, found from the tab index, and run a model operation on that list's selected
 * rows. Selection changes fill the side panel and context_.current, and enableCommands sets each
 * action from the selection count and the clipboard. Nothing is enabled until listShown has been
 * called.
 */
#include "gui/lists/ChannelListController.h"

#include "gui/editors/ChannelEditorDialog.h"
#include "gui/editors/ListAssignmentDialog.h"
#include "gui/listmodels/ListModels.h"
#include "gui/lists/ChannelClipboardMime.h"
#include "gui/lists/ListDragReorder.h"
#include "gui/lists/ListViewSelection.h"
#include "gui/lists/TabSheets.h"
#include "gui/widgets/EventHook.h"
#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/ChannelSelection.h"
#include "model/ops/NameSearch.h"
#include "model/texts/TextKey.h"
#include "model/ui/CommandEnabling.h"
#include "model/ui/RowTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace kavrelix {
namespace {

// A field inside a menu was accepted: the menus it stands in close.
void CloseOpenMenus() {
    // Each visible top-level QMenu is closed, which includes a submenu and the menu it opened
    // from.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
            menu->close();
}

} // namespace

ChannelListController::ChannelListController(const ListContext& context, const ChannelGroup& group,
                                             QWidget* parent)
    : ListController(context, parent), group_(group),
      tvModel_(new ChannelListModel(context.document, true, context.dataText, this)),
      radioModel_(new ChannelListModel(context.document, false, context.dataText, this)),
      PageControl1(new QTabWidget(parent)), TabSheet1(nullptr), TabSheet2(nullptr),
      TVList(MakeListView("TVList", tvModel_, PageControl1)),
      RList(MakeListView("RList", radioModel_, PageControl1)),
      Button1(new QToolButton(PageControl1)),
      channelEditor_(
          new ChannelEditorDialog(context.texts, context.dataText, context.prompts, parent)),
      listAssignment_(new ListAssignmentDialog(context.texts, parent)) {
    PageControl1->setObjectName("PageControl1");
    // The pages are wrapped around the views before being added. TV is added first, so index 0
    // means TV and index 1 means radio; tvTabActive and showList depend on that order.
    TabSheet1 = TabSheet("TabSheet1", TVList);
    TabSheet2 = TabSheet("TabSheet2", RList);
    PageControl1->addTab(TabSheet1, "TV");
    PageControl1->addTab(TabSheet2, "Radio");
    PageControl1->tabBar()->setStyleSheet(TabStyle("green"));
    Button1->setObjectName("Button1");
    Button1->setFixedSize(33, 22);
    Button1->setText("abc");
    QFont struck = Button1->font();
    struck.setStrikeOut(true);
    Button1->setFont(struck);
    PageControl1->setCornerWidget(Button1, Qt::TopRightCorner);
    // The struck-out button clears the document's marks.
    connect(Button1, &QToolButton::clicked, this, &ChannelListController::Button1Click);

    // Changing tabs first restores a selection on the newly shown list, then updates the commands
    // for that list.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        PageControl1Change();
        enableCommands();
        emit selectionChanged();
    });
    for (QListView* list : {TVList, RList}) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            // The side panel is only updated while selectionAttached_ is set, but the commands are
            // updated on every selection change.
            if (selectionAttached_)
                ListSelectItem(list);
            enableCommands();
        });
        watchSelection(list);
        onRowDoubleClicked(list, [this] { Edytuj1Click(); });
        list->installEventFilter(this);
        // Key presses reach the view itself and mouse presses reach its viewport, so both get the
        // filter.
        list->viewport()->installEventFilter(this);
        const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
        // drags_ holds the TV reorderer at slot 0 and the radio one at slot 1, the same indexing
        // that takeDropsFrom uses.
        drags_[kind == ChannelList::Tv ? 0 : 1] = reorderOnDrop(
            list, [kind](ChannelDatabase& tables, ListSelection& selection, int target) {
                return DragReorder(tables, kind, selection, target);
            });
    }
    AttachGroup(group_.PopupMenu1, {group_.ZaznWszystkie}, {TVList, RList});
    // The clipboard can change outside this list, so Paste is re-evaluated whenever it does.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ChannelListController::enableCommands);
    connect(&context_.sidePanel, &SidePanel::flagsEdited, this,
            &ChannelListController::FlagBoxClick);
    connectCommands();
}

QWidget* ChannelListController::page() const {
    return PageControl1;
}

void ChannelListController::connectCommands() {
    // Each action here runs one member handler with no arguments.
    const std::pair<QAction*, void (ChannelListController::*)()> handlers[] = {
        {group_.PopDodaj, &ChannelListController::PopDodajClick},
        {group_.PopUsun, &ChannelListController::PopUsunClick},
        {group_.PopKopiuj, &ChannelListController::PopKopiujClick},
        {group_.PopWytnij, &ChannelListController::PopWytnijClick},
        {group_.PopWklej, &ChannelListController::PopWklejClick},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
    connect(group_.PopupMenu1, &QMenu::aboutToShow, this, &ChannelListController::PopupMenu1Popup);
    connect(group_.PopEdytuj, &QAction::triggered, this, &ChannelListController::Edytuj1Click);
    applyOnAccept(channelEditor_);
    connect(group_.ZmianaList, &QAction::triggered, this, &ChannelListController::ZmianaListClick);
    // The accepted dialog is applied to the rows saved by ZmianaListClick, not to whatever is
    // selected at that moment.
    connect(listAssignment_, &QDialog::accepted, this, &ChannelListController::applyListAssignment);

    // The selection commands compute a selection of the list on screen.
    const auto selectChannels = [this](QAction* item, auto select) {
        // Each selection command is given the active list's kind and its current selection, and
        // the selection it returns is shown on the active list.
        connect(item, &QAction::triggered, this, [this, select] {
            QListView* list = activeChannelList();
            ShowSelection(list, select(activeChannelKind(), SelectedRows(list)));
        });
    };
    selectChannels(group_.ZaznWszystkie, [this](ChannelList kind, const ListSelection&) {
        return SelectAllItems(ChannelTableOf(tables(), kind).count());
    });
    selectChannels(group_.PopZaznBSat, [this](ChannelList kind, const ListSelection& current) {
        return SelectChannelsOfCurrentSatellite(tables(), kind, current);
    });
    selectChannels(group_.PopZaznBTransp, [this](ChannelList kind, const ListSelection& current) {
        return SelectChannelsOfCurrentTransponder(tables(), kind, current);
    });
    selectChannels(group_.PopInwZazn, [this](ChannelList kind, const ListSelection& current) {
        return InvertSelection(current, ChannelTableOf(tables(), kind).count());
    });
    // Each flag command selects the channels of the active list by one ChannelRecord field, passed
    // as a member pointer.
    const std::pair<QAction*, std::uint8_t ChannelRecord::*> flagCommands[] = {
        {group_.PopFAV, &ChannelRecord::FAV},
        {group_.PopNews, &ChannelRecord::News},
        {group_.PopScience, &ChannelRecord::Science},
        {group_.PopSport, &ChannelRecord::Sports},
        {group_.PopMovies, &ChannelRecord::Movies},
        {group_.PopKids, &ChannelRecord::Kids},
        {group_.PopMusic, &ChannelRecord::Music},
        {group_.PopFashion, &ChannelRecord::Fashion},
        {group_.PopScrambled, &ChannelRecord::Scrambled},
        {group_.PopLocked, &ChannelRecord::Locked},
    };
    for (const auto& [item, flag] : flagCommands)
        selectChannels(item, [this, flag](ChannelList kind, const ListSelection&) {
            return SelectChannelsWithFlag(tables(), kind, flag);
        });
    const std::pair<QAction*, DuplicateRule> duplicateCommands[] = {
        {group_.PopDuplProgram, DuplicateRule::SameService},
        {group_.PopDuplNazwa, DuplicateRule::SameName},
    };
    for (const auto& [item, rule] : duplicateCommands)
        connect(item, &QAction::triggered, this, [this, rule] { selectDuplicates(rule); });
    // These submenus are rebuilt when the popup opens, so the picked action is mapped back to its
    // line with PickedLine.
    connect(group_.PopZaznSat, &QMenu::triggered, this, [this](QAction* picked) {
        ShowSelection(activeChannelList(),
                      SelectChannelsOfSatellite(tables(), activeChannelKind(),
                                                PickedLine(group_.PopZaznSat, picked)));
    });
    connect(group_.PopZaznTransp, &QMenu::triggered, this, [this](QAction* picked) {
        ShowSelection(activeChannelList(),
                      SelectChannelsOfTransponder(tables(), activeChannelKind(),
                                                  PickedLine(group_.PopZaznTransp, picked)));
    });

    // Return or Enter in the number field accepts it.
    HookEvents(group_.PopPrzedKan, [this](QEvent* event) {
        // Returning false passes every other event on to the number field unchanged.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        PopPrzedKanAccept();
        // The Return is consumed so that the field does not also act on it.
        return true;
    });
    connect(group_.PopSzukaj, &QLineEdit::returnPressed, this,
            &ChannelListController::PopSzukajAccept);
}

void ChannelListController::applyTexts() {
    const WindowTexts& texts = context_.texts;
    // Captions are set by page widget, not by index.
    SetTabCaption(PageControl1, TabSheet1, texts.text(TextKey::Tv));
    SetTabCaption(PageControl1, TabSheet2, texts.text(TextKey::Radio));
    Button1->setToolTip(texts.text(TextKey::ClearMarks));
}

bool ChannelListController::tvTabActive() const {
    return PageControl1->currentIndex() == 0;
}

QListView* ChannelListController::activeChannelList() const {
    return tvTabActive() ? TVList : RList;
}

ChannelList ChannelListController::activeChannelKind() const {
    return tvTabActive() ? ChannelList::Tv : ChannelList::Radio;
}

QListView* ChannelListController::listOf(ChannelList kind) const {
    return kind == ChannelList::Tv ? TVList : RList;
}

void ChannelListController::listShown() {
    listShown_ = true;
    // From here on the views send context-menu requests out as the customContextMenuRequested
    // signal.
    for (QListView* list : {TVList, RList})
        list->setContextMenuPolicy(Qt::CustomContextMenu);
    enableCommands();
}

void ChannelListController::showFirstRows() {
    for (QListView* list : {TVList, RList})
        if (list->model()->rowCount() > 0)
            SelectOnly(list, 0);
    // The blocker keeps the switch to the TV tab from running the tab-change handler and emitting
    // selectionChanged.
    const QSignalBlocker blocker(PageControl1);
    PageControl1->setCurrentIndex(0);
    TVList->setFocus();
}

void ChannelListController::PopupMenu1Popup() {
    const int count = ChannelTableOf(tables(), activeChannelKind()).count();
    // The number field ranges over 1 to the channel count. With 5 channels the range is 1 to 5,
    // and setValue(0) is clamped to 1. With no channels the range is 0 to 1 and the value stays 0,
    // which PopPrzedKanAccept rejects.
    group_.PopPrzedKan->setRange(count > 0 ? 1 : 0, std::max(count, 1));
    group_.PopPrzedKan->setValue(0);
    enableCommands();
    RebuildChoices(group_.PopZaznSat, satelliteChoices(), 16);
    std::vector<QString> transponders;
    // Transponder choices are numbered from 1 and shown through dataText.
    for (int i = 0; i < tables().TransponderTable.count(); ++i)
        transponders.push_back(context_.dataText.shown(
            TransponderChoiceText(i + 1, tables().TransponderTable[i], tables().SatelliteTable)));
    RebuildChoices(group_.PopZaznTransp, transponders, 32);
}

void ChannelListController::enableCommands() {
    // Before a list is loaded, every action keeps its current enabled state.
    if (!listShown_)
        return;
    const ChannelCommands enabled = EnabledChannelCommands(
        SelectedCount(activeChannelList()), ClipboardHoldsChannels(activeChannelKind()));
    group_.PopEdytuj->setEnabled(enabled.PopEdytuj);
    group_.PopDodaj->setEnabled(enabled.PopDodaj);
    group_.PopUsun->setEnabled(enabled.PopUsun);
    group_.PopZaznBSat->setEnabled(enabled.PopZaznBSat);
    group_.PopZaznBTransp->setEnabled(enabled.PopZaznBTransp);
    // One flag, PopPrzenies, governs list assignment, copy, cut, the move submenu and the
    // move-before number field together.
    for (QAction* item :
         {group_.ZmianaList, group_.PopKopiuj, group_.PopWytnij, group_.PopPrzenies->menuAction()})
        item->setEnabled(enabled.PopPrzenies);
    group_.PopPrzedKan->setEnabled(enabled.PopPrzenies);
    group_.PopWklej->setEnabled(enabled.PopWklej);
    // Selecting and searching are always there once a list is loaded.
    for (QMenu* menu : {group_.PopZaznacz, group_.PopZaznDuplikaty, group_.PopWyszukaj})
        menu->menuAction()->setEnabled(true);
    for (QAction* item : {group_.ZaznWszystkie, group_.PopInwZazn})
        item->setEnabled(true);
    for (QMenu* menu :
         {group_.PopZaznSat, group_.PopZaznTransp, group_.PopWgListy, group_.PopWgStatusu}) {
        menu->menuAction()->setEnabled(true);
        for (QAction* item : menu->actions())
            item->setEnabled(true);
    }
    for (QAction* search : group_.PopWyszukaj->actions())
        search->setEnabled(true);
}

void ChannelListController::ListSelectItem(QListView* list) {
    // Only the list on screen fills the panel.
    if (!onScreen() || list != activeChannelList())
        return;
    const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
    const ChannelRecordTable& table = ChannelTableOf(tables(), kind);
    const int selected = SelectedCount(list);
    const int first = FirstSelectedRow(list);
    CurrentRecords& current = context_.current;
    // The row is range-checked before indexing the table. The row is remembered per list, so
    // PageControl1Change can return to it.
    if (first >= 0 && first < table.count()) {
        (kind == ChannelList::Tv ? LastTvRow : LastRadioRow) = first;
        current.CurrentTransponder = table[first].TransponderIndex;
        // The current satellite changes only when the channel's transponder index is valid;
        // otherwise the previous satellite stays current.
        if (current.CurrentTransponder >= 0 &&
            current.CurrentTransponder < tables().TransponderTable.count())
            current.CurrentSatellite =
                tables().TransponderTable[current.CurrentTransponder].SatelliteIndex;
    }
    SidePanel& panel = context_.sidePanel;
    // The panel is given 1-based numbers. It shows details only when exactly one row is selected,
    // and is cleared for none or several.
    if (selected == 1 && first < table.count()) {
        panel.ShowChannelDetails(kind, first + 1);
        panel.ShowTransponderDetails(table[first].TransponderIndex + 1);
        panel.ShowSatelliteDetails(current.CurrentSatellite + 1);
        return;
    }
    panel.clear();
}

void ChannelListController::PageControl1Change() {
    if (!listShown_)
        return;
    QListView* list = activeChannelList();
    if (list->model()->rowCount() == 0)
        return;
    // The remembered row is clamped to the list: a remembered row 12 on a list of 5 rows gives row
    // 4.
    const int row =
        std::min(tvTabActive() ? LastTvRow : LastRadioRow, list->model()->rowCount() - 1);
    if (SelectedCount(list) == 0)
        SelectOnly(list, row);
    else
        ListSelectItem(list);
}

void ChannelListController::refreshDetails() {
    ListSelectItem(activeChannelList());
}

void ChannelListController::flipFavourite(QListView* list, int row) {
    const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
    context_.document.edit([&](ChannelDatabase& t) { return ToggleFav(t, kind, row); });
}

bool ChannelListController::eventFilter(QObject* watched, QEvent* event) {
    for (QListView* list : {TVList, RList}) {
        // A left click on a row's picture flips that channel's favourite flag instead of selecting
        // normally.
        if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list->indexAt(mouse->position().toPoint());
            if (mouse->button() != Qt::LeftButton || !index.isValid() ||
                !OverRowPicture(list, index, mouse->position().toPoint()))
                return false;
            flipFavourite(list, index.row());
            const int first = FirstSelectedRow(list);
            if (first >= 0)
                list->selectionModel()->select(list->model()->index(first, 0),
                                               QItemSelectionModel::Deselect);
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
            // The press is consumed, so the view does not run its own click selection.
            return true;
        }
        if (watched == list && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
            !group_.PopWklej->isEnabled()) {
            explainRefusedPaste();
            return true;
        }
        if (watched == list && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            const int first = FirstSelectedRow(list);
            if (first < 0)
                return false;
            // Space flips the first selected channel, and the panel box is set from the flag's new
            // value.
            flipFavourite(list, first);
            const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
            context_.sidePanel.setFavouriteBox(ChannelTableOf(tables(), kind)[first].FAV == 1);
            return true;
        }
    }
    return ListController::eventFilter(watched, event);
}

void ChannelListController::FlagBoxClick(const PanelFlags& flags) {
    const ChannelList kind = activeChannelKind();
    const ListSelection selection = SelectedRows(activeChannelList());
    // The panel's flags are applied to every selected row of the active list.
    applyEdit([&](ChannelDatabase& t) { return SetFlagsFromPanel(t, kind, selection, flags); });
}

void ChannelListController::Edytuj1Click() {
    QListView* list = activeChannelList();
    const int first = FirstSelectedRow(list);
    if (first >= 0)
        channelEditor_->EditChannel(tables(), activeChannelKind(), first);
}

void ChannelListController::ZmianaListClick() {
    if (SelectedCount(activeChannelList()) == 0)
        return;
    // The kind, rows and current row are saved now, because the dialog's result arrives later
    // through its accepted signal.
    assignedKind_ = activeChannelKind();
    assignedRows_ = SelectedRows(activeChannelList());
    assignedCurrent_ = activeChannelList()->currentIndex().row();
    listAssignment_->ZmianaListClick();
}

void ChannelListController::applyListAssignment() {
    const FavouriteAssignments assignments = listAssignment_->assignments();
    if (!applyEdit([&](ChannelDatabase& t) {
            return AssignToLists(t, assignedKind_, assignedRows_, assignments);
        }))
        return;
    // The channel current before the dialog is the one selected after it.
    QListView* list = listOf(assignedKind_);
    // With no current row saved (-1), the first of the saved rows is selected instead.
    SelectOnly(list, assignedCurrent_ >= 0 ? assignedCurrent_ : assignedRows_.front());
}

void ChannelListController::PopDodajClick() {
    const ChannelList kind = activeChannelKind();
    runOperation(activeChannelList(), [kind](ChannelDatabase& tables, ListSelection& selection) {
        return AddChannels(tables, kind, selection);
    });
}

void ChannelListController::PopUsunClick() {
    // Nothing happens with no selection or when the question is declined.
    if (SelectedCount(activeChannelList()) == 0 || !confirm(TextKey::DeleteChannelsQuestion))
        return;
    const ChannelList kind = activeChannelKind();
    runOperation(activeChannelList(), [kind](ChannelDatabase& tables, ListSelection& selection) {
        return DeleteChannels(tables, kind, selection);
    });
}

void ChannelListController::PopKopiujClick() {
    std::vector<std::uint8_t> block;
    if (const Status status =
            CopyChannels(tables(), activeChannelKind(), SelectedRows(activeChannelList()), block);
        !status) {
        // On failure the error is shown and the clipboard is left as it was.
        context_.prompts.showError(status.failure());
        return;
    }
    PutChannelBlock(activeChannelKind(), block);
}

void ChannelListController::PopWytnijClick() {
    const ChannelList kind = activeChannelKind();
    std::vector<std::uint8_t> block;
    runOperation(activeChannelList(),
                 [kind, &block](ChannelDatabase& tables, ListSelection& selection) {
                     return CutChannels(tables, kind, selection, block);
                 });
    // The block is filled inside the operation; if it comes back empty, the clipboard is left as
    // it was.
    if (!block.empty())
        PutChannelBlock(kind, block);
}

void ChannelListController::PopWklejClick() {
    const ChannelList kind = activeChannelKind();
    const std::optional<std::vector<std::uint8_t>> block = ChannelBlockOnClipboard(kind);
    // Only a block of the active list's own type is pasted; otherwise nothing happens.
    if (!block)
        return;
    runOperation(activeChannelList(),
                 [kind, &block](ChannelDatabase& tables, ListSelection& selection) {
                     return PasteChannels(tables, kind, selection, *block);
                 });
}

void ChannelListController::takeDropsFrom(ChannelList kind, const QListView* source,
                                          std::function<void(int target)> drop) {
    // Slot 0 is TV and slot 1 is radio, as filled in the constructor.
    drags_[kind == ChannelList::Tv ? 0 : 1]->takeDropsFrom(source, std::move(drop));
}

void ChannelListController::explainRefusedPaste() {
    // Channels of the other list are on the clipboard: paste takes a list's own only.
    const ChannelList other =
        activeChannelKind() == ChannelList::Tv ? ChannelList::Radio : ChannelList::Tv;
    // If the clipboard holds no channels of either list, nothing is shown.
    if (!ClipboardHoldsChannels(other))
        return;
    const TextKey why =
        other == ChannelList::Tv ? TextKey::PasteTvIntoTvOnly : TextKey::PasteRadioIntoRadioOnly;
    context_.prompts.showInformation({why});
}

void ChannelListController::selectDuplicates(DuplicateRule rule) {
    const ListSelection repeats = SelectDuplicateChannels(tables(), activeChannelKind(), rule);
    // Nothing selected would look as if the command had not run.
    if (repeats.empty()) {
        context_.prompts.showInformation({TextKey::NoDuplicates});
        return;
    }
    ShowSelection(activeChannelList(), repeats);
}

void ChannelListController::showChannel(ChannelList kind, int row) {
    // The tab is switched first, so the row is shown in the visible list.
    showList(kind);
    ShowRow(listOf(kind), row);
}

void ChannelListController::showList(ChannelList kind) {
    // Switching to another index emits currentChanged, which runs the tab-change handler.
    PageControl1->setCurrentIndex(kind == ChannelList::Tv ? 0 : 1);
}

void ChannelListController::PopPrzedKanAccept() {
    // Text typed but not yet committed is applied before the value is read.
    group_.PopPrzedKan->interpretText();
    const int number = group_.PopPrzedKan->value();
    // The menus close before any message, so the message is not shown behind them.
    CloseOpenMenus();
    // An empty list leaves the value at 0, which ends here with a message.
    if (number < 1) {
        showMessage(TextKey::BadChannelNumber);
        return;
    }
    const ChannelList kind = activeChannelKind();
    runOperation(activeChannelList(),
                 [kind, number](ChannelDatabase& tables, ListSelection& selection) {
                     return MoveSelectedBefore(tables, kind, selection, number);
                 });
}

void ChannelListController::PopSzukajAccept() {
    const std::optional<std::string> text = context_.dataText.encode(group_.PopSzukaj->text());
    CloseOpenMenus();
    // Text that dataText cannot encode cannot be searched for, so an error is shown.
    if (!text) {
        context_.prompts.showError({TextKey::SearchTextUnencodable});
        return;
    }
    // The field is rewritten with the pattern actually searched for, decoded back to display text.
    group_.PopSzukaj->setText(context_.dataText.decode(SearchPattern(*text)));
    ShowSelection(activeChannelList(), SearchChannels(tables(), activeChannelKind(), *text));
}

void ChannelListController::Button1Click() {
    context_.document.clearMarks();
}

} // namespace kavrelix
