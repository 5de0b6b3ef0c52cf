// The side panel and the selection handlers of the main window.
#include "ListModels.h"
#include "ListSelection.h"
#include "MainWindow.h"
#include "SidePanel.h"
#include "ui/RowTexts.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>

namespace kavrelix {
namespace {

// The row picture of a channel starts with its check box.
bool OnCheckBox(const QListView* list, const QModelIndex& index, const QPoint& at) {
    // Only the x coordinate is tested: the first 20 px of the row's rectangle count as the check
    // box.
    const QRect row = list->visualRect(index);
    return at.x() >= row.left() && at.x() < row.left() + 20;
}

} // namespace

QListView* MainWindow::activeChannelList() const {
    return tvTabActive() ? TVList : RList;
}

bool MainWindow::tvTabActive() const {
    // Tab 0 of PageControl1 is the TV list; any other tab means radio.
    return PageControl1->currentIndex() == 0;
}

void MainWindow::showSelectionCount(QListView* list, int count) {
    // Shows "selected/total" for the given list, such as "3/120".
    statusPanels_[2]->setText(QString("%1/%2").arg(SelectedCount(list)).arg(count));
}

void MainWindow::selectOnly(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    // ClearAndSelect through setCurrentIndex makes the row both current and the only one selected.
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}

void MainWindow::ShowSatelliteDetails(int number) {
    // Numbers are 1-based. A row of -1 passed as 0 is out of range and is ignored, as is any
    // number past the table's end.
    if (number < 1 || number > tables().SatelliteTable.count())
        return;
    const SatelliteDetails details = SatelliteDetailsOf(tables().SatelliteTable[number - 1]);
    sidePanel_->ShowSatelliteDetails(dataText_.decode(details.Satel), details);
}

void MainWindow::ShowTransponderDetails(int number) {
    if (number < 1 || number > tables().TransponderTable.count())
        return;
    const TransponderDetails details = TransponderDetailsOf(tables().TransponderTable[number - 1]);
    // The terrestrial flag picks the two field captions, giving either terrestrial/bandwidth or
    // satellite number/symbol rate.
    sidePanel_->ShowTransponderDetails(
        details, message(details.terrestrial ? TextKey::Terrestrial : TextKey::SatelliteNumber),
        message(details.terrestrial ? TextKey::Bandwidth : TextKey::SymbolRate));
}

void MainWindow::ShowChannelDetails(bool tv, int number) {
    const ChannelRecordTable& table = tv ? tables().TvTable : tables().RadioTable;
    if (number < 1 || number > table.count())
        return;
    // Setting the flag boxes here must not start FlagBoxClick, hence the PanelUpdating guard.
    PanelUpdating = true;
    sidePanel_->ShowChannelDetails(ChannelDetailsOf(table[number - 1]), table[number - 1]);
    PanelUpdating = false;
}

void MainWindow::ListSelectItem(QListView* list) {
    const bool tv = list == TVList;
    const ChannelRecordTable& table = tv ? tables().TvTable : tables().RadioTable;
    if (list->model()->rowCount() == 0)
        return;
    showSelectionCount(list, (tvTabActive() ? tables().TvTable : tables().RadioTable).count());
    const int selected = SelectedCount(list);
    const int first = FirstSelectedRow(list);
    // The first selected row is remembered per list for PageControl1Change. The current
    // transponder follows that channel. The current satellite changes only when that transponder
    // index is within the transponder table.
    if (first >= 0 && first < table.count()) {
        (tv ? LastTvRow : LastRadioRow) = first;
        currentTransponder_ = table[first].TransponderIndex;
        if (currentTransponder_ >= 0 && currentTransponder_ < tables().TransponderTable.count())
            currentSatellite_ = tables().TransponderTable[currentTransponder_].SatelliteIndex;
    }
    // Only a single selection fills the channel, transponder and satellite panes. With none or
    // several selected, the panel is cleared under the same guard.
    if (selected == 1 && first < table.count()) {
        ShowChannelDetails(tv, first + 1);
        ShowTransponderDetails(table[first].TransponderIndex + 1);
        ShowSatelliteDetails(currentSatellite_ + 1);
        return;
    }
    PanelUpdating = true;
    sidePanel_->clear();
    PanelUpdating = false;
}

// Lists, in table order with 1-based numbers, the channels whose transponder index equals
// `transponder`. Repainting is off while rows are added. Passing false for clearFirst lets
// SatListSelectItem gather the channels of several transponders.
void MainWindow::fillSideChannels(int transponder, bool clearFirst) {
    const std::pair<QListWidget*, const ChannelRecordTable*> boxes[] = {
        {sidePanel_->KanalyTV, &tables().TvTable}, {sidePanel_->KanalyR, &tables().RadioTable}};
    for (const auto& [box, table] : boxes) {
        if (clearFirst)
            box->clear();
        box->setUpdatesEnabled(false);
        for (int i = 0; i < table->count(); ++i)
            if ((*table)[i].TransponderIndex == transponder)
                box->addItem(dataText_.decode(SideChannelRowText(i + 1, (*table)[i])));
        box->setUpdatesEnabled(true);
    }
}

void MainWindow::TranspListSelectItem(int rowConcerned) {
    const TransponderRecordTable& table = tables().TransponderTable;
    if (TranspList->model()->rowCount() == 0 || rowConcerned >= table.count())
        return;
    const int selected = SelectedCount(TranspList);
    if (selected > 0) {
        currentTransponder_ = FirstSelectedRow(TranspList);
        currentSatellite_ = table[currentTransponder_].SatelliteIndex;
    }
    showSelectionCount(TranspList, table.count());
    if (selected < 2) {
        // With nothing selected, the details shown are those of rowConcerned; with exactly one
        // selected, they are those of that row.
        const int row = selected == 1 ? FirstSelectedRow(TranspList) : rowConcerned;
        ShowTransponderDetails(row + 1);
        ShowSatelliteDetails(table[row].SatelliteIndex + 1);
        fillSideChannels(row, true);
    } else {
        sidePanel_->KanalyTV->clear();
        sidePanel_->KanalyR->clear();
    }
}

void MainWindow::SatListSelectItem(int rowConcerned) {
    if (SatList->model()->rowCount() == 0 || rowConcerned >= tables().SatelliteTable.count())
        return;
    const int selected = SelectedCount(SatList);
    if (selected > 0)
        currentSatellite_ = FirstSelectedRow(SatList);
    showSelectionCount(SatList, tables().SatelliteTable.count());
    // All three side lists are emptied first. For exactly one satellite they are refilled: its
    // transponders into ListBox2, then the channels of each of those transponders appended.
    sidePanel_->KanalyTV->clear();
    sidePanel_->KanalyR->clear();
    sidePanel_->ListBox2->clear();
    if (selected != 1) {
        sidePanel_->clearSatellite();
        return;
    }
    const int satellite = FirstSelectedRow(SatList);
    ShowSatelliteDetails(satellite + 1);
    const SatelliteRecord& record = tables().SatelliteTable[satellite];
    const TransponderRecordTable& transponders = tables().TransponderTable;
    QListWidget* box2 = sidePanel_->ListBox2;
    box2->setUpdatesEnabled(false);
    for (int t = 0; t < transponders.count(); ++t)
        if (transponders[t].SatelliteIndex == satellite)
            box2->addItem(dataText_.decode(SideTransponderRowText(t + 1, transponders[t], record)));
    box2->setUpdatesEnabled(true);
    for (int t = 0; t < transponders.count(); ++t)
        if (transponders[t].SatelliteIndex == satellite)
            fillSideChannels(t, false);
}

void MainWindow::PageControl1Change() {
    if (!listLoaded_)
        return;
    QListView* list = activeChannelList();
    if (list->model()->rowCount() == 0)
        return;
    // Returns to the row last shown, clamped to the list. A remembered row of 40 in a list of 30
    // rows becomes row 29. An existing selection is kept and only re-reported.
    const int row =
        std::min(tvTabActive() ? LastTvRow : LastRadioRow, list->model()->rowCount() - 1);
    if (SelectedCount(list) == 0)
        selectOnly(list, row);
    else
        ListSelectItem(list);
}

void MainWindow::showTabCaptions() {
    // Each array is indexed by PageControl2's tab, 0 to 2.
    const int tab = PageControl2->currentIndex();
    const TextKey channelCaption[] = {TextKey::Channel, TextKey::ChannelsOnTransponder,
                                      TextKey::ChannelsOnTransponders};
    const TextKey transponderCaption[] = {TextKey::Transponder, TextKey::Transponder,
                                          TextKey::TranspondersOnSatellite};
    const SidePanel::Covered covered[] = {SidePanel::Covered::Nothing, SidePanel::Covered::Channel,
                                          SidePanel::Covered::ChannelAndTransponder};
    const char* panelLetters[] = {"K", "T", "S"};
    sidePanel_->setCovered(covered[tab]);
    sidePanel_->GroupBox3->setTitle(message(channelCaption[tab]));
    sidePanel_->GroupBox4->setTitle(message(transponderCaption[tab]));
    statusPanels_[1]->setText(panelLetters[tab]);
}

void MainWindow::PageControl2Change() {
    showTabCaptions();
    const int tab = PageControl2->currentIndex();
    if (tab == 0) {
        PageControl1Change();
        return;
    }
    QListView* list = tab == 1 ? TranspList : SatList;
    const int count = list->model()->rowCount();
    if (count == 0)
        return;
    const int current = tab == 1 ? currentTransponder_ : currentSatellite_;
    list->setFocus();
    // Switching to the transponder or satellite tab reselects the remembered current row, or row 0
    // when it is out of range, and then refreshes the panel from that row.
    selectOnly(list, current >= 0 && current < count ? current : 0);
    if (tab == 1)
        TranspListSelectItem(list->currentIndex().row());
    else
        SatListSelectItem(list->currentIndex().row());
}

void MainWindow::flipFavourite(QListView* list, int row) {
    const ChannelList kind = list == TVList ? ChannelList::Tv : ChannelList::Radio;
    // Goes through document_.edit like the other changes. The returned status is not checked.
    document_.edit([&](ChannelDatabase& tables) { return ToggleFav(tables, kind, row); });
}

// Called after every table change. Only the active tab's handler runs, and only when its list has
// a selection.
void MainWindow::refreshSidePanel() {
    switch (PageControl2->currentIndex()) {
    case 0:
        if (SelectedCount(activeChannelList()) > 0)
            ListSelectItem(activeChannelList());
        break;
    case 1:
        if (SelectedCount(TranspList) > 0)
            TranspListSelectItem(FirstSelectedRow(TranspList));
        break;
    default:
        if (SelectedCount(SatList) > 0)
            SatListSelectItem(FirstSelectedRow(SatList));
        break;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    for (QListView* list : {TVList, RList}) {
        // A left click on the check box area toggles FAV on the clicked row. It then moves the
        // selection from the first selected row to the clicked row. Returning true keeps the view
        // from handling the press itself. Any other click is passed on unhandled.
        if (watched == list->viewport() && event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list->indexAt(mouse->position().toPoint());
            if (mouse->button() != Qt::LeftButton || !index.isValid() ||
                !OnCheckBox(list, index, mouse->position().toPoint()))
                return false;
            flipFavourite(list, index.row());
            const int first = FirstSelectedRow(list);
            if (first >= 0)
                list->selectionModel()->select(list->model()->index(first, 0),
                                               QItemSelectionModel::Deselect);
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select);
            return true;
        }
        // Space toggles FAV on the first selected row and updates the panel's box under the guard.
        // With no selection, the key passes on.
        if (watched == list && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            const int first = FirstSelectedRow(list);
            if (first < 0)
                return false;
            flipFavourite(list, first);
            const ChannelRecordTable& table =
                list == TVList ? tables().TvTable : tables().RadioTable;
            PanelUpdating = true;
            sidePanel_->setFavouriteBox(table[first].FAV == 1);
            PanelUpdating = false;
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kavrelix
