#pragma once

#include "gui/lists/EditGroups.h"
#include "gui/lists/ListController.h"

class QListView;

namespace kavrelix {

class SatelliteEditorDialog;
class SatelliteListModel;

// The satellite list (SatList) with its edit group: adding, deleting and
// dragging satellites, and the side panel for the selected satellite.
class SatelliteListController : public ListController {
    Q_OBJECT
public:
    SatelliteListController(const ListContext& context, const SatelliteGroup& group,
                            QWidget* parent);

    QListView* view() const { return SatList; }
    QMenu* group() const override { return group_.PopupMenu3; }
    void prepareGroup() override { PopupMenu3Popup(); }
    // The current satellite is selected and shown.
    void pageShown() override;
    void refreshDetails() override;
    QListView* listOnScreen() const override { return SatList; }

    // The list is loaded: its context menu and the enabling of its commands start.
    void listShown();
    // PopupMenu3Popup: enables the group's commands by the selection.
    void PopupMenu3Popup();

private:
    void PopSatDodajClick();
    void PopSatUsunClick();
    // The satellite editor for the one selected satellite; never for the
    // terrestrial entry of a KR 411 ST list.
    void SatListDblClick();
    // False, after a beep for the terrestrial entry, when the selected
    // satellites may not be added to or deleted.
    bool satelliteSelectionMayChange() const;
    void SatListSelectItem(int rowConcerned);

    const SatelliteGroup& group_;
    SatelliteListModel* model_;
    QListView* SatList;
    SatelliteEditorDialog* satelliteEditor_;
    bool listShown_ = false;
};

} // namespace kavrelix
