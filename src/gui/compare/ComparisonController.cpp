/*
 * Keeps a second, read-only ListDocument beside the list in memory and compares the two again
 * whenever a list is opened or the list in memory changes. Opening, whether from a file, a backup
 * or a receiver's list, ends in opened(), which hands each side's models its DifferenceMarks,
 * shows the pane and calls compare(). Closing undoes those steps and empties the other document.
 * compare() leaves either a result in comparison_, read by both mark sets, or a refusal shown in
 * place of the summary. The stepping, copying and accepting commands first work out which side has
 * the focus and which table is on screen.
 */
#include "gui/compare/ComparisonController.h"

#include "gui/compare/ComparePane.h"
#include "gui/listmodels/ListModels.h"
#include "gui/lists/ChannelListController.h"
#include "gui/lists/ListPages.h"
#include "gui/lists/ListViewSelection.h"
#include "model/compare/TakeFromOther.h"
#include "model/texts/TextKey.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>

namespace kavrelix {
namespace {

// Only the TV and radio tables hold channels. The satellite and transponder tables give no
// ChannelList, so copying and accepting do nothing on those tabs.
std::optional<ChannelList> ChannelsOf(ComparedTable table) {
    if (table == ComparedTable::Tv)
        return ChannelList::Tv;
    if (table == ComparedTable::Radio)
        return ChannelList::Radio;
    return std::nullopt;
}

// qobject_cast gives null when the list's model is not a TableListModel.
TableListModel* ModelOf(QListView* list) {
    return qobject_cast<TableListModel*>(list->model());
}

} // namespace

// mineMarks_ reads side B of comparison_ and otherMarks_ reads side A, because the other list is
// list A. The pane is built over other_, which is declared before it and so already exists.
ComparisonController::ComparisonController(const Context& context, QWidget* window)
    : QObject(window), context_(context), actions_(window),
      otherFlows_(other_, context.prompts, context.files),
      mineMarks_(comparison_, DifferenceMarks::Side::B, context.texts),
      otherMarks_(comparison_, DifferenceMarks::Side::A, context.texts),
      pane_(std::make_unique<ComparePane>(other_, context.texts, context.dataText,
                                          actions_.ZamknijPorownanie)),
      paneMenu_(new QMenu(window)) {
    // The pane stays hidden until opened() shows it.
    pane_->hide();
    paneMenu_->setObjectName("ComparePaneMenu");
    paneMenu_->addActions({actions_.KopiujDoMojej, actions_.PrzyjmijZmiane});
    paneMenu_->addSeparator();
    paneMenu_->addActions({actions_.NastepnaRoznica, actions_.PoprzedniaRoznica});
    pane_->setContextMenu(paneMenu_);
    // A drop from the pane's TV or radio list onto the matching channel page copies the pane's
    // selection before the row it was dropped on. It goes the same way as the copy command.
    for (const ComparedTable table : {ComparedTable::Tv, ComparedTable::Radio})
        context_.pages.channels().takeDropsFrom(*ChannelsOf(table), pane_->listOf(table),
                                                [this](int row) { KopiujDoMojejClick(row); });

    connect(actions_.PorownajPlik, &QAction::triggered, this,
            &ComparisonController::PorownajPlikClick);
    connect(actions_.PorownajKopie, &QAction::triggered, this,
            &ComparisonController::PorownajKopieClick);
    connect(actions_.ZamknijPorownanie, &QAction::triggered, this,
            &ComparisonController::ZamknijPorownanieClick);
    connect(actions_.NastepnaRoznica, &QAction::triggered, this, [this] { step(true); });
    connect(actions_.PoprzedniaRoznica, &QAction::triggered, this, [this] { step(false); });
    connect(actions_.KopiujDoMojej, &QAction::triggered, this, [this] { KopiujDoMojejClick(); });
    connect(actions_.PrzyjmijZmiane, &QAction::triggered, this,
            &ComparisonController::PrzyjmijZmianeClick);
    connect(pane_.get(), &ComparePane::selectionChanged, this,
            &ComparisonController::enableCommands);
    // On both sides of all four tables, a change of the current row updates the detail line. Each
    // list is paired with its own side's marks, so the hint reads the right half of the
    // comparison.
    for (const ComparedTable table : kComparedTables)
        for (const auto& [list, marks] : {std::pair{context_.pages.listOf(table), &mineMarks_},
                                          std::pair{pane_->listOf(table), &otherMarks_}})
            connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, list, table, marks] { showDetail(list, table, *marks); });
    // Registered last, so compare() can only be called once every member exists.
    context_.mine.addObserver(*this);
}

// Unregistering first keeps compare() from running during teardown. The page models outlive this
// object, so they must drop their pointer to mineMarks_.
ComparisonController::~ComparisonController() {
    context_.mine.removeObserver(*this);
    for (const ComparedTable table : kComparedTables)
        ModelOf(context_.pages.listOf(table))->showDifferences(nullptr);
}

void ComparisonController::PorownajPlikClick() {
    FileChoice choice{{TextKey::OpenComparison}, {TextKey::ListFileFilter}, "cch"};
    // The dialog starts in the folder of the file the list in memory came from.
    choice.folder = ListFolder(context_.mine.ListFileName());
    openFile(choice, FecCompared::Yes);
}

void ComparisonController::PorownajKopieClick() {
    FileChoice choice{{TextKey::CompareWithBackup}, {TextKey::ListFileFilter}, "cch"};
    choice.folder = context_.backupFolder.string();
    // Backups are compared without FEC, like any list taken from the receiver.
    openFile(choice, FecCompared::No);
}

void ComparisonController::openFile(const FileChoice& choice, FecCompared fec) {
    // A cancelled choice gives no path and changes nothing.
    const std::optional<std::string> path = context_.prompts.chooseOpenFile(choice);
    // A list that cannot be read is reported; what was compared stays.
    if (path && otherFlows_.OpenNamedListFile(*path))
        opened(QFileInfo(QFile::decodeName(QByteArray::fromStdString(*path))).fileName(), fec);
}

void ComparisonController::showReceiverList(const ChannelDatabase& list, const QString& name) {
    // The receiver's list is copied into other_ under an empty file name.
    other_.replaceList(std::make_unique<ChannelDatabase>(list), "", false);
    opened(name, FecCompared::No);
}

// The detail line is cleared because it described the previous comparison. The side panel is
// hidden while the pane is shown and shown again on closing.
void ComparisonController::opened(const QString& name, FecCompared fec) {
    name_ = name;
    fec_ = fec;
    comparing_ = true;
    for (const ComparedTable table : kComparedTables)
        ModelOf(context_.pages.listOf(table))->showDifferences(&mineMarks_);
    pane_->showDifferences(&otherMarks_);
    pane_->setCaption(
        context_.texts.message({TextKey::ComparedListCaption, {Native(name_.toStdString())}}));
    pane_->setDetail({});
    context_.pages.setSidePanelShown(false);
    pane_->show();
    compare();
    emit comparingChanged(true);
}

// Returns at once when nothing is compared, so closing twice is harmless. The models lose their
// marks before comparison_ is emptied.
void ComparisonController::ZamknijPorownanieClick() {
    if (!comparing_)
        return;
    comparing_ = false;
    pane_->hide();
    for (const ComparedTable table : kComparedTables)
        ModelOf(context_.pages.listOf(table))->showDifferences(nullptr);
    pane_->showDifferences(nullptr);
    comparison_ = {};
    // The other list is no longer needed.
    other_.replaceList(std::make_unique<ChannelDatabase>(), "", false);
    context_.pages.setSidePanelShown(true);
    enableCommands();
    emit comparingChanged(false);
}

// Observer callbacks arrive even while nothing is compared; then only the command states are
// refreshed. On a failed comparison the result is emptied, so no row is marked, and the reason is
// kept for summary(). Both sides get their marks again after every comparison.
void ComparisonController::compare() {
    if (!comparing_) {
        enableCommands();
        return;
    }
    const Status status = CompareLists(other_.tables(), context_.mine.tables(), comparison_, fec_);
    refusal_.reset();
    if (!status) {
        comparison_ = {};
        refusal_ = status.failure();
    }
    for (const ComparedTable table : kComparedTables)
        ModelOf(context_.pages.listOf(table))->showDifferences(&mineMarks_);
    pane_->showDifferences(&otherMarks_);
    pane_->setSummary(summary());
    enableCommands();
}

// A refusal wins over everything. Otherwise only TV and radio counts are summed. For example, if a
// single transponder differs, counts().none() is false, but SummaryOf gets zero channel counts.
QString ComparisonController::summary() const {
    if (refusal_)
        return context_.texts.message(*refusal_);
    if (comparison_.counts().none())
        return context_.texts.text(TextKey::ListsAreEqual);
    // The channels are what a user counts; the other tables show their marks.
    DifferenceCounts channels = comparison_.table(ComparedTable::Tv).counts();
    channels += comparison_.table(ComparedTable::Radio).counts();
    return context_.texts.message(SummaryOf(channels));
}

// A focus on the pane itself or on any widget inside it counts. With no focus widget at all, the
// result is false.
bool ComparisonController::paneHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && pane_->isAncestorOf(focus);
}

// The search starts next to the current row. With no current row it starts at the first row going
// forward and at the last going back. Example: with 5 rows, current row 2 and no later mark, rows
// 3 and 4 are checked and row reaches 5, so the status bar says there is no further difference and
// nothing moves. The partner is b for a pane row and a for a row in memory, matching sides A and
// B.
void ComparisonController::step(bool forward) {
    if (!comparing_)
        return;
    const bool inPane = paneHasFocus();
    const ComparedTable table = inPane ? pane_->tableOnScreen() : context_.pages.tableOnScreen();
    QListView* list = inPane ? pane_->listOf(table) : context_.pages.listOf(table);
    const DifferenceMarks& marks = inPane ? otherMarks_ : mineMarks_;
    const int rows = list->model()->rowCount();
    const int direction = forward ? 1 : -1;
    int row = list->currentIndex().isValid() ? list->currentIndex().row() : (forward ? -1 : rows);
    for (row += direction; row >= 0 && row < rows; row += direction)
        if (marks.of(table, row))
            break;
    if (row < 0 || row >= rows) {
        emit said(context_.texts.text(TextKey::NoFurtherDifference));
        return;
    }
    const RowDifference& difference = *marks.of(table, row);
    const int partner = inPane ? difference.b : difference.a;
    // Going through the pane keeps the focus there and only selects the partner in memory. Going
    // through the list in memory shows the pane row without taking the focus.
    if (inPane) {
        pane_->showRow(table, row, true);
        if (partner != kNoRow)
            SelectOnly(context_.pages.listOf(table), partner);
    } else {
        context_.pages.showRow(table, row);
        if (partner != kNoRow)
            pane_->showRow(table, partner, false);
    }
    emit said(DifferenceHint(context_.texts, table, difference));
}

// `before` comes from a drop. Without it, the rows selected in memory are the target. A drop at or
// past the last row, for example row 10 of 10, gives an empty target selection.
void ComparisonController::KopiujDoMojejClick(std::optional<int> before) {
    const ComparedTable table = pane_->tableOnScreen();
    const std::optional<ChannelList> kind = ChannelsOf(table);
    const ListSelection rows = SelectedRows(pane_->listOf(table));
    // Checked after reading the selection: nothing happens off a channel tab, outside a comparison
    // or with nothing selected in the pane.
    if (!comparing_ || !kind || rows.empty())
        return;
    QListView* mineList = context_.pages.listOf(table);
    const int count = mineList->model()->rowCount();
    ListSelection selection = !before           ? SelectedRows(mineList)
                              : *before < count ? ListSelection{*before}
                                                : ListSelection{};
    const Status status = context_.mine.edit([&](ChannelDatabase& mine) {
        return CopyChannelsAcross(mine, *kind, selection, other_.tables(), rows);
    });
    if (!status) {
        context_.prompts.showError(status.failure());
        return;
    }
    context_.pages.showRow(table, selection.front());
    ShowSelection(mineList, selection);
}

// From the pane, each selected row is mapped to its partner in memory through side b. Rows only
// the other list has are skipped. Example: pane rows 3 and 7 selected, 3 paired with row 5, 7
// unpaired, gives rows {5}.
void ComparisonController::PrzyjmijZmianeClick() {
    if (!comparing_)
        return;
    const bool inPane = paneHasFocus();
    const ComparedTable table = inPane ? pane_->tableOnScreen() : context_.pages.tableOnScreen();
    const std::optional<ChannelList> kind = ChannelsOf(table);
    if (!kind)
        return;
    ListSelection rows;
    if (inPane) {
        // The rows of the list in memory that the selected rows pair with.
        for (const int row : SelectedRows(pane_->listOf(table)))
            if (const RowDifference* difference = otherMarks_.of(table, row);
                difference && difference->b != kNoRow)
                rows.push_back(difference->b);
    } else {
        rows = SelectedRows(context_.pages.listOf(table));
    }
    const Status status = context_.mine.edit([&](ChannelDatabase& mine) {
        return AcceptChanges(mine, *kind, rows, other_.tables(), comparison_.table(table));
    });
    if (!status) {
        // An empty acceptance is reported as information, any other failure as an error.
        if (status.failure().key == TextKey::NothingToAccept)
            context_.prompts.showInformation(status.failure());
        else
            context_.prompts.showError(status.failure());
        return;
    }
    ShowSelection(context_.pages.listOf(table), rows);
}

void ComparisonController::showDetail(QListView* list, ComparedTable table,
                                      const DifferenceMarks& marks) {
    // Ignored outside a comparison and when the list has no current row.
    if (comparing_ && list->currentIndex().isValid())
        pane_->setDetail(marks.hint(table, list->currentIndex().row()));
}

// Every comparing command follows comparing_. KopiujDoMojej is set after the loop, so its narrower
// rule wins: it also needs a channel tab and a selection in the pane.
void ComparisonController::enableCommands() {
    for (QAction* command : actions_.comparingCommands())
        command->setEnabled(comparing_);
    const ComparedTable table = pane_->tableOnScreen();
    actions_.KopiujDoMojej->setEnabled(comparing_ && ChannelsOf(table) &&
                                       SelectedCount(pane_->listOf(table)) > 0);
}

void ComparisonController::applyTexts() {
    actions_.applyTexts(context_.texts);
    pane_->applyTexts();
    // The caption and summary are rebuilt in the new language only while a comparison is shown.
    if (comparing_) {
        pane_->setCaption(
            context_.texts.message({TextKey::ComparedListCaption, {Native(name_.toStdString())}}));
        pane_->setSummary(summary());
    }
}

} // namespace kavrelix
