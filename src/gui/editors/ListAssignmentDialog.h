#pragma once

#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/WindowTexts.h"
#include "model/editors/ListAssignment.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;

namespace kavrelix {

// TForm8: adds the selected channels to, or removes them from, any of the
// eight favourite groups in one step. Every opening starts with every group
// unchanged.
class ListAssignmentDialog : public QDialog {
    Q_OBJECT
public:
    ListAssignmentDialog(const WindowTexts& texts, QWidget* parent);

    // Opens the dialog, not waiting; accepted() tells of an "OK".
    void ZmianaListClick();
    // What each group's row says: add, remove or leave unchanged.
    FavouriteAssignments assignments() const;

private:
    void applyTexts();

    const WindowTexts& texts_;
    QLabel* addHeader_;
    QLabel* removeHeader_;
    std::array<QLabel*, 8> groupLabels_{};
    std::array<QCheckBox*, 8> addBoxes_{};    // FAVOn .. FashionOn
    std::array<QCheckBox*, 8> removeBoxes_{}; // FAVOff .. FashionOff
    OkCancelButtons buttons_;
};

} // namespace kavrelix
