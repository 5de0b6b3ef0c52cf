#pragma once

#include <QString>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kavrelix {

// `text` with an access key marked ("&Otwórz"): the first letter or digit
// that starts a word, else any, whose key is not in `used`, which then takes
// it. A "&" of the text itself stays a "&" on screen. The letters never change.
QString WithAccessKey(const QString& text, QString& used);

// A command added to a menu whose keys users already know: it takes its key
// after the menu's other commands, which keep theirs.
void MarkAfterOthers(QAction* action);
// The access key a text marks, lower case; nothing when it marks none.
QChar AccessKeyOf(const QString& text);
// The access keys a menu's commands have marked, lower case.
QString AccessKeysOf(const QMenu* menu);

// Marks an access key in each title of the bar and each command of a menu,
// unique within each, a menu's keys avoiding `reserved`. A submenu's title is
// marked with its menu's commands, its own commands by a call of their own.
// The texts are as the language gave them; marking again, with or without
// new texts, never marks twice.
void MarkAccessKeys(QMenuBar* bar);
void MarkAccessKeys(QMenu* menu, const QString& reserved = {});
// A command whose text marks its own access key ("&1 lista.cch") keeps its
// text when its menu is marked, and the menu's other commands avoid `key`.
void KeepOwnAccessKey(QAction* action, QChar key);
// The widgets of a dialog that take access keys, each group in the order its
// keys are chosen: push buttons first, then the labels of boxes, then the
// check and option boxes.
struct DialogKeyWidgets {
    std::vector<QPushButton*> buttons;
    std::vector<QLabel*> labels;
    std::vector<QAbstractButton*> boxes;
};

// Marks an access key, unique within the dialog, on each of those widgets
// that is enabled and not hidden (a label: its box).
void MarkAccessKeys(const DialogKeyWidgets& widgets);

} // namespace kavrelix
