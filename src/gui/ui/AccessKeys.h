#pragma once

#include <QString>
#include <initializer_list>

class QMenu;
class QMenuBar;
class QWidget;

namespace kavrelix {

// `text` with an access key marked ("&Otwórz"): the first letter or digit
// that starts a word, else any, whose key is not in `used`, which then takes
// it. A "&" of the text itself stays a "&" on screen. The letters never change.
QString WithAccessKey(const QString& text, QString& used);

// Marks an access key in each title of the bar and each command of a menu,
// unique within each, a menu's keys avoiding `reserved`. A submenu's title is
// marked with its menu's commands, its own commands by a call of their own.
// The texts are as the language gave them; marking again, with or without
// new texts, never marks twice.
void MarkAccessKeys(QMenuBar* bar);
void MarkAccessKeys(QMenu* menu, const QString& reserved = {});
// Marks the push buttons, the labels of boxes and the check and option boxes
// of a dialog that are enabled and not hidden, unique within it.
void MarkAccessKeys(QWidget* dialog);

} // namespace kavrelix
