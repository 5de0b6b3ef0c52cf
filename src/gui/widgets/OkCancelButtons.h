#pragma once

#include "gui/widgets/WindowTexts.h"

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kavrelix {

// The buttons every editor ends with: "Anuluj" (Button1, Escape) and "OK"
// (Button2, the default, Enter), right-aligned. Tab reaches them last, after
// the editor's boxes as they stand on screen.
struct OkCancelButtons {
    explicit OkCancelButtons(QDialog* dialog);

    void applyTexts(const WindowTexts& texts);
    // Tab through the boxes again, for a dialog that shows other ones now.
    void orderTabs() const;

    QPushButton* Button1; // Anuluj
    QPushButton* Button2; // OK
    QHBoxLayout* row;

private:
    QDialog* dialog_;
};

} // namespace kavrelix
