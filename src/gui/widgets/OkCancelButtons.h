#pragma once

#include "gui/widgets/WindowTexts.h"

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kavrelix {

// The buttons every editor ends with: "Anuluj" (Button1, Escape) and "OK"
// (Button2, the default, Enter), right-aligned.
struct OkCancelButtons {
    explicit OkCancelButtons(QDialog* dialog);

    void applyTexts(const WindowTexts& texts);

    QPushButton* Button1; // Anuluj
    QPushButton* Button2; // OK
    QHBoxLayout* row;
};

} // namespace kavrelix
