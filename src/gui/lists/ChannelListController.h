#pragma once

#include "gui/lists/EditGroups.h"
#include "gui/lists/ListController.h"
#include "model/ops/ChannelOperations.h"
#include "model/ops/DuplicateChannels.h"
#include "model/ops/ListSelection.h"

#include <array>
#include <functional>

class QListView;
class QTabWidget;
class QToolButton;

namespace kavrelix {

class ChannelEditorDialog;
class ChannelListModel;
class ListAssignmentDialog;

// The channel page: the TV and radio lists on their tabs (PageControl1) with
// the channel edit group, the clipboard, searching, selecting, dragging, the
// FAV check boxes of the rows and the flag boxes of the side panel, and the
// side panel for the selected channel. Every command acts on the list on screen.
class ChannelListController : public ListController {
    Q_OBJECT
public:
    ChannelListController(const ListContext& context, const ChannelGroup& group, QWidget* parent);

    // The channel page, for the outer tabs.
    QWidget* page() const;
    QMenu* group() const override { return group_.PopupMenu1; }
    void prepareGroup() override { PopupMenu1Popup(); }
    void pageShown() override { PageControl1Change(); }
    void refreshDetails() override;
    QListView* listOnScreen() const override { return activeChannelList(); }
    QListView* activeChannelList() const;
    ChannelList activeChannelKind() const;
    QListView* listOf(ChannelList kind) const;

    // The list is loaded: its context menus and the enabling of its commands start.
    void listShown();
    // While a list is being shown the channel selection does not fill the side panel.
    void setSelectionAttached(bool attached) { selectionAttached_ = attached; }
    // The first row of each list selected, the TV tab on screen with the focus.
    void showFirstRows();
    // PageControl1Change: the tab came on screen, its last selected row with it.
    void PageControl1Change();
    // PopupMenu1Popup: enables the group's commands and fills its pick lists.
    void PopupMenu1Popup();
    // Enables the group's commands by the selection and the clipboard.
    void enableCommands();
    void applyTexts();
    // The TV or radio tab on screen with channel `row` (0-based) selected
    // and shown, the focus on its list.
    void showChannel(ChannelList kind, int row);
    // The TV or radio tab on screen.
    void showList(ChannelList kind);
    // The selected rows of `source`, a list of another pane, dropped on the
    // TV or radio list run `drop` with the row they land before.
    void takeDropsFrom(ChannelList kind, const QListView* source,
                       std::function<void(int target)> drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    bool tvTabActive() const;

    void ListSelectItem(QListView* list);
    void flipFavourite(QListView* list, int row);
    void FlagBoxClick(const PanelFlags& flags);
    void PopDodajClick();
    void PopUsunClick();
    void PopKopiujClick();
    void PopWytnijClick();
    void PopWklejClick();
    // Ctrl+V with the other list's channels on the clipboard says why nothing happens.
    void explainRefusedPaste();
    // The channel editor for the first selected channel of the list on screen.
    void Edytuj1Click();
    // The list-assignment dialog for the selected channels of the list on screen.
    void ZmianaListClick();
    void applyListAssignment();
    // "Zaznacz duplikaty": the channels of the list on screen that repeat an earlier one.
    void selectDuplicates(DuplicateRule rule);
    void PopPrzedKanAccept();
    void PopSzukajAccept();
    void Button1Click();

    const ChannelGroup& group_;
    ChannelListModel* tvModel_;
    ChannelListModel* radioModel_;
    // By kind: TV, radio.
    std::array<ListDragReorder*, 2> drags_{};
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QListView* TVList;
    QListView* RList;
    QToolButton* Button1;
    ChannelEditorDialog* channelEditor_;
    ListAssignmentDialog* listAssignment_;
    // What the list-assignment dialog was opened for.
    ChannelList assignedKind_ = ChannelList::Tv;
    ListSelection assignedRows_;
    int assignedCurrent_ = -1;
    bool listShown_ = false;
    bool selectionAttached_ = true;
    int LastTvRow = 0;
    int LastRadioRow = 0;
};

} // namespace kavrelix
