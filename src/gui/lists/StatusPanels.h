#pragma once

#include <QLabel>
#include <QString>

namespace kavrelix {

// The four panels of the main window's status bar.
struct StatusPanels {
    QLabel* receiverType = nullptr; // "KR 411" or "KR 411 ST"
    QLabel* page = nullptr;         // K, T or S: the tab on screen
    QLabel* selection = nullptr;    // selected/all of the list on screen
    QLabel* fileName = nullptr;

    void showSelectionCount(int selected, int all) const {
        selection->setText(QString("%1/%2").arg(selected).arg(all));
    }
};

} // namespace kavrelix
