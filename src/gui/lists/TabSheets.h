#pragma once

#include <QString>

class QTabWidget;
class QWidget;

namespace kavrelix {

// A tab page holding one widget, named by its control name.
QWidget* TabSheet(const char* name, QWidget* content);
// The active tab bold and coloured on light green, the others plain.
QString TabStyle(const char* colour);
// Sets the caption of the tab that shows `sheet`.
void SetTabCaption(QTabWidget* tabs, QWidget* sheet, const QString& caption);

} // namespace kavrelix
