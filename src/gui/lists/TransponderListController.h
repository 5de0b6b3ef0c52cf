#pragma once

#include "gui/lists/EditGroups.h"
#include "gui/lists/ListController.h"

class QListView;

namespace kavrelix {

class TransponderEditorDialog;
class TransponderListModel;

// The transponder list (TranspList) with its edit group: adding, deleting and
// dragging transponders, its selection commands, and the side panel for the
// selected transponder.
class TransponderListController : public ListController {
    Q_OBJECT
public:
    TransponderListController(const ListContext& context, const TransponderGroup& group,
                              QWidget* parent);

    QListView* view() const { return TranspList; }
    QMenu* group() const override { return group_.PopupMenu2; }
    void prepareGroup() override { PopupMenu2Popup(); }
    // The current transponder is selected and shown.
    void pageShown() override;
    void refreshDetails() override;
    QListView* listOnScreen() const override { return TranspList; }

    // The list is loaded: its context menu and the enabling of its commands start.
    void listShown();
    // PopupMenu2Popup: enables the group's commands and fills its pick list.
    void PopupMenu2Popup();
    // Enables the group's commands by the selection.
    void enableCommands();

private:
    void PopTrDodajClick();
    void PopTrUsunClick();
    // The transponder editor for the first selected transponder.
    void TranspListDblClick();
    void TranspListSelectItem(int rowConcerned);

    const TransponderGroup& group_;
    TransponderListModel* model_;
    QListView* TranspList;
    TransponderEditorDialog* transponderEditor_;
    bool listShown_ = false;
};

} // namespace kavrelix
