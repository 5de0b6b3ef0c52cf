#pragma once

#include "gui/lists/EditGroups.h"
#include "gui/lists/ListController.h"
#include "model/check/ListCheck.h"
#include "model/compare/ComparedField.h"

#include <QWidget>
#include <array>

class QMenu;
class QTabWidget;

namespace kavrelix {

class ChannelListController;
class SatelliteListController;
class TransponderListController;

// The centre of the main window: the side panel and the three pages of lists
// (PageControl2: channels, transponders, satellites), each page run by its
// list's controller. Once a new list is shown, it selects the first rows and
// shows the TV page; it follows the tabs and keeps the side panel on what is
// selected whenever the tables change.
class ListPages : public QWidget, private ListDocumentObserver {
    Q_OBJECT
public:
    struct Groups {
        const ChannelGroup& channels;
        const TransponderGroup& transponders;
        const SatelliteGroup& satellites;
    };

    ListPages(ListDocument& document, QtUserPrompts& prompts, const WindowTexts& texts,
              const SingleByteText& dataText, const StatusPanels& status, Groups groups,
              QWidget* parent = nullptr);
    ~ListPages() override;

    int CurrentTransponder() const { return current_.CurrentTransponder; }
    int CurrentSatellite() const { return current_.CurrentSatellite; }

    // The tab of the record on screen with the record selected and shown;
    // nothing for the list as a whole or a record that is not there. Returns
    // where its row is on the screen, empty when none is shown.
    QRect showRecord(const CheckPlace& place);
    // After an undo or redo: the rows the step brought back are selected in
    // each list, and in view, on the tab on screen when one of its lists
    // changed, else on the first tab that did.
    void showTouched(const TableChanges& changes);

    // The list view of a table.
    QListView* listOf(ComparedTable table) const;
    // The table of the list on screen.
    ComparedTable tableOnScreen() const;
    // The table's tab on screen with row `row` (from 0) selected and shown.
    void showRow(ComparedTable table, int row);
    // The side panel folds away while two lists share the window.
    void setSidePanelShown(bool shown);
    ChannelListController& channels() const { return *channels_; }

    // The edit group of the tab on screen, made ready to be shown.
    QMenu* activeEditGroup() const;
    void prepareActiveEditGroup();
    void applyTexts();

private:
    // ListDocumentObserver
    // The lists show the new list: their commands start, their first rows are
    // selected and the TV page comes on screen.
    void afterListReplaced() override;
    // The records shown may have changed under an unchanged selection.
    void afterTablesChanged(const TableChanges& changes) override;

    void PageControl2Change();
    void showTabCaptions();
    // "selected/all" of the list on screen in the status bar.
    void showSelectionCount();
    void enableEditCommands();
    // The controller of the tab on screen.
    ListController& activePage() const;

    ListDocument& document_;
    const WindowTexts& texts_;
    const StatusPanels& status_;
    CurrentRecords current_;
    SidePanel* sidePanel_;
    QTabWidget* PageControl2;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    ChannelListController* channels_;
    TransponderListController* transponders_;
    SatelliteListController* satellites_;
    // By tab: channels, transponders, satellites.
    std::array<ListController*, 3> pages_;
    bool listShown_ = false;
};

} // namespace kavrelix
