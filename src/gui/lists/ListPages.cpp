/*
 * Builds the main window's centre: a side panel beside a tab widget holding the channel,
 * transponder and satellite pages, each run by a controller built from one shared ListContext that
 * carries current_ and the side panel. As a document observer it reacts to a replaced list by
 * selecting first rows, returning to the first tab and enabling commands, and to table changes by
 * refreshing the active page's details and the status count. Every tab switch runs through
 * PageControl2Change, which sets captions, tells each controller whether it is on screen and
 * updates the count. pages_ and the caption arrays are indexed by tab, so their order must match
 * the order of addTab.
 */
#include "gui/lists/ListPages.h"

#include "gui/lists/ChannelListController.h"
#include "gui/lists/ListViewSelection.h"
#include "gui/lists/SatelliteListController.h"
#include "gui/lists/TabSheets.h"
#include "gui/lists/TransponderListController.h"
#include "model/texts/TextKey.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <numeric>

namespace kavrelix {

ListPages::ListPages(ListDocument& document, QtUserPrompts& prompts, const WindowTexts& texts,
                     const SingleByteText& dataText, const StatusPanels& status, Groups groups,
                     QWidget* parent)
    : QWidget(parent), document_(document), texts_(texts), status_(status),
      sidePanel_(new SidePanel(document, dataText, texts, this)),
      PageControl2(new QTabWidget(this)) {
    // The side panel and current_ are built before this line by the initialiser list, so every
    // controller gets the same panel and the same current records that CurrentTransponder() and
    // CurrentSatellite() read.
    const ListContext context{document, prompts, texts, dataText, *sidePanel_, status, current_};
    channels_ = new ChannelListController(context, groups.channels, this);
    transponders_ = new TransponderListController(context, groups.transponders, this);
    satellites_ = new SatelliteListController(context, groups.satellites, this);
    // This order must equal the tab order added below, because activePage() indexes pages_ by the
    // tab widget's current index.
    pages_ = {channels_, transponders_, satellites_};
    for (ListController* page : pages_)
        connect(page, &ListController::selectionChanged, this, &ListPages::showSelectionCount);
    // The channel tab is added first and so is shown first; its controller starts as on screen to
    // match.
    channels_->setOnScreen(true);

    PageControl2->setObjectName("PageControl2");
    // The channel tab wraps the controller's whole page, while the other two tabs wrap the bare
    // list view.
    TabSheet3 = TabSheet("TabSheet3", channels_->page());
    TabSheet4 = TabSheet("TabSheet4", transponders_->view());
    TabSheet5 = TabSheet("TabSheet5", satellites_->view());
    PageControl2->addTab(TabSheet3, "Kanały");
    PageControl2->addTab(TabSheet4, "Transpondery");
    PageControl2->addTab(TabSheet5, "Satelity");
    PageControl2->tabBar()->setStyleSheet(TabStyle("blue"));
    connect(PageControl2, &QTabWidget::currentChanged, this, &ListPages::PageControl2Change);

    // The side panel keeps its own width and the tab widget takes all remaining space through its
    // stretch of 1.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidePanel_);
    row->addWidget(PageControl2, 1);
    // Registered only after every member is built, so no notification reaches a half-built object;
    // the destructor removes the same registration.
    document_.addObserver(*this);
}

ListPages::~ListPages() {
    document_.removeObserver(*this);
}

void ListPages::afterListReplaced() {
    listShown_ = true;
    channels_->listShown();
    transponders_->listShown();
    satellites_->listShown();
    channels_->setSelectionAttached(false);
    // First rows are selected only in tables that have records, since row 0 of an empty model is
    // not a valid index.
    if (document_.tables().SatelliteTable.count() > 0)
        SelectOnly(satellites_->view(), 0);
    if (document_.tables().TransponderTable.count() > 0)
        SelectOnly(transponders_->view(), 0);
    channels_->setSelectionAttached(true);
    {
        // The blocker keeps setCurrentIndex(0) from calling PageControl2Change before the channel
        // list shows its first rows; the explicit call below then runs it once, even when tab 0
        // was already current and no signal would have fired.
        const QSignalBlocker outer(PageControl2);
        PageControl2->setCurrentIndex(0);
    }
    channels_->showFirstRows();
    PageControl2Change();
    channels_->refreshDetails();
    enableEditCommands();
    showSelectionCount();
}

// For example, 3 selected rows in a list of 120 show as "3/120".
void ListPages::showSelectionCount() {
    const QListView* list = activePage().listOnScreen();
    status_.showSelectionCount(SelectedCount(list), list->model()->rowCount());
}

void ListPages::enableEditCommands() {
    channels_->enableCommands();
    transponders_->enableCommands();
    satellites_->PopupMenu3Popup();
}

ListController& ListPages::activePage() const {
    // The tab widget always has three tabs here, so the index is 0, 1 or 2 and never -1.
    return *pages_[static_cast<std::size_t>(PageControl2->currentIndex())];
}

// The changes themselves are not inspected: the active page rebuilds its details from its current
// selection.
void ListPages::afterTablesChanged(const TableChanges&) {
    activePage().refreshDetails();
    showSelectionCount();
}

// All four arrays are indexed by tab. For example, on the transponder tab (1) the panel covers the
// channel section, its titles are ChannelsOnTransponder and Transponder, and the status shows "T".
void ListPages::showTabCaptions() {
    const int tab = PageControl2->currentIndex();
    const TextKey channelCaption[] = {TextKey::Channel, TextKey::ChannelsOnTransponder,
                                      TextKey::ChannelsOnTransponders};
    const TextKey transponderCaption[] = {TextKey::Transponder, TextKey::Transponder,
                                          TextKey::TranspondersOnSatellite};
    const SidePanel::Covered covered[] = {SidePanel::Covered::Nothing, SidePanel::Covered::Channel,
                                          SidePanel::Covered::ChannelAndTransponder};
    const char* pageLetters[] = {"K", "T", "S"};
    sidePanel_->setCovered(covered[tab]);
    sidePanel_->setSectionTitles(texts_.text(channelCaption[tab]),
                                 texts_.text(transponderCaption[tab]));
    status_.page->setText(pageLetters[tab]);
}

void ListPages::PageControl2Change() {
    showTabCaptions();
    // Each controller learns whether it is on screen before pageShown runs, because the
    // select-item handlers return early for a page that is not on screen.
    for (ListController* page : pages_)
        page->setOnScreen(page == &activePage());
    activePage().pageShown();
    showSelectionCount();
}

QRect ListPages::showRecord(const CheckPlace& place) {
    // Records are numbered from 1 and rows from 0, so record 5 is row 4.
    const int row = place.record - 1;
    QListView* list = nullptr;
    switch (place.table) {
    case CheckPlace::Table::Tv:
    case CheckPlace::Table::Radio: {
        const ChannelList kind =
            place.table == CheckPlace::Table::Tv ? ChannelList::Tv : ChannelList::Radio;
        PageControl2->setCurrentWidget(TabSheet3);
        // Channel rows are selected by the channel controller itself; transponder and satellite
        // rows go through ShowRow, which ignores rows the list does not have.
        channels_->showChannel(kind, row);
        list = channels_->listOf(kind);
        break;
    }
    case CheckPlace::Table::Transponders:
        PageControl2->setCurrentWidget(TabSheet4);
        list = transponders_->view();
        ShowRow(list, row);
        break;
    case CheckPlace::Table::Satellites:
        PageControl2->setCurrentWidget(TabSheet5);
        list = satellites_->view();
        ShowRow(list, row);
        break;
    case CheckPlace::Table::List:
        // The list as a whole has no row, so neither the tab nor any selection changes.
        return {};
    }
    const QModelIndex index = list->model()->index(row, 0);
    // A row past the end gives an invalid index here, and so an empty rectangle.
    if (!index.isValid())
        return {};
    const QRect shown = list->visualRect(index);
    // visualRect is in viewport coordinates, so only the top-left corner is mapped to global
    // coordinates and the size is kept.
    return QRect(list->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

// For each table whose change inserted rows, those rows become the selection: a splice at 7
// inserting 3 selects rows 7, 8 and 9. The first such list is remembered unless a later one is on
// screen, and that list's tab is brought forward with the focus on it.
void ListPages::showTouched(const TableChanges& changes) {
    struct Touched {
        std::optional<TableSplice> splice;
        QWidget* tab;
        QListView* list;
        std::optional<ChannelList> kind;
    };
    const Touched lists[] = {
        {changes.tv, TabSheet3, channels_->listOf(ChannelList::Tv), ChannelList::Tv},
        {changes.radio, TabSheet3, channels_->listOf(ChannelList::Radio), ChannelList::Radio},
        {changes.transponders, TabSheet4, transponders_->view(), std::nullopt},
        {changes.satellites, TabSheet5, satellites_->view(), std::nullopt}};
    const Touched* shown = nullptr;
    bool shownOnScreen = false;
    for (const Touched& touched : lists) {
        // A table left untouched, or changed without inserted rows, keeps its present selection.
        if (!touched.splice || touched.splice->inserted == 0)
            continue;
        ListSelection rows(static_cast<std::size_t>(touched.splice->inserted));
        std::iota(rows.begin(), rows.end(), touched.splice->at);
        ShowSelection(touched.list, rows);
        // A channel list counts as on screen only when it is also the list the channel page shows;
        // the other tables have one list per tab.
        const bool onScreen = touched.tab == PageControl2->currentWidget() &&
                              (!touched.kind || touched.list == activePage().listOnScreen());
        if (!shown || (onScreen && !shownOnScreen)) {
            shown = &touched;
            shownOnScreen = onScreen;
        }
    }
    if (!shown)
        return;
    PageControl2->setCurrentWidget(shown->tab);
    if (shown->kind)
        channels_->showList(*shown->kind);
    shown->list->setFocus();
}

QListView* ListPages::listOf(ComparedTable table) const {
    switch (table) {
    case ComparedTable::Tv:
        return channels_->listOf(ChannelList::Tv);
    case ComparedTable::Radio:
        return channels_->listOf(ChannelList::Radio);
    case ComparedTable::Transponders:
        return transponders_->view();
    case ComparedTable::Satellites:
        // Satellites leaves the switch and reaches the return below, as does any value not named
        // in it.
        break;
    }
    return satellites_->view();
}

ComparedTable ListPages::tableOnScreen() const {
    if (&activePage() == transponders_)
        return ComparedTable::Transponders;
    if (&activePage() == satellites_)
        return ComparedTable::Satellites;
    return channels_->activeChannelKind() == ChannelList::Tv ? ComparedTable::Tv
                                                             : ComparedTable::Radio;
}

void ListPages::showRow(ComparedTable table, int row) {
    // places is indexed by the numeric value of `table`, so its order must follow the order of
    // ComparedTable's values; row + 1 turns the row into the record number showRecord expects.
    const CheckPlace::Table places[] = {CheckPlace::Table::Satellites,
                                        CheckPlace::Table::Transponders, CheckPlace::Table::Tv,
                                        CheckPlace::Table::Radio};
    showRecord({places[static_cast<std::size_t>(table)], row + 1});
}

void ListPages::setSidePanelShown(bool shown) {
    sidePanel_->setVisible(shown);
}

QMenu* ListPages::activeEditGroup() const {
    return activePage().group();
}

void ListPages::prepareActiveEditGroup() {
    // Before a list has been shown the page's commands are not prepared.
    if (listShown_)
        activePage().prepareGroup();
}

void ListPages::applyTexts() {
    SetTabCaption(PageControl2, TabSheet3, texts_.text(TextKey::Channels));
    SetTabCaption(PageControl2, TabSheet4, texts_.text(TextKey::Transponders));
    SetTabCaption(PageControl2, TabSheet5, texts_.text(TextKey::Satellites));
    channels_->applyTexts();
    sidePanel_->applyTexts();
    // Runs last so the side panel's section titles and the page letter take the new texts for the
    // tab on screen.
    showTabCaptions();
}

} // namespace kavrelix
