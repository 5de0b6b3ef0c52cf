#pragma once

#include <vector>

class QWidget;

namespace kavrelix {

// Tab goes through the boxes of `window` as they stand on screen: row by
// row from the top, left to right within a row, then through `buttons`.
// Hidden boxes come after the shown ones, where Tab passes them by.
void OrderTabsAsShown(QWidget* window, const std::vector<QWidget*>& buttons);

// The same each time `window` is shown, whatever boxes its form shows then.
void KeepTabsAsShown(QWidget* window, std::vector<QWidget*> buttons);

} // namespace kavrelix
