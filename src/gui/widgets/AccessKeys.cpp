/*
 * Chooses and marks access keys (an "&" before a letter) in menu-bar titles, menu commands and
 * dialog widgets. Each mark adds its lower-case key to a shared `used` string, so later items in
 * the same call avoid it. A marked item stores its unmarked and marked texts as properties.
 * `MarkOnce` compares the current text with the stored marked text to tell whether the text was
 * replaced since, which lets repeated marking start from the unmarked text. Menus reserve
 * commands' own keys first, then mark ordinary commands, then those set to go after the others.
 */
#include "gui/widgets/AccessKeys.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace kavrelix {
namespace {

// `used` holds lower-case keys only, so the check lowers `c` first and "O" and "o" count as one
// key.
bool Takes(QChar c, const QString& used) {
    return c.isLetterOrNumber() && !used.contains(c.toLower());
}

// Where an item keeps the text it had before it was marked, so that marking
// again starts from that text and not from the marked one.
constexpr char kUnmarkedText[] = "kavrelixUnmarkedText";
constexpr char kMarkedText[] = "kavrelixMarkedText";
constexpr char kOwnAccessKey[] = "kavrelixOwnAccessKey";
constexpr char kAfterOthers[] = "kavrelixAccessKeyAfterOthers";

// Marks the text of `item` (an action, a label or a button) from its
// unmarked text, which it keeps for the next marking.
template <class Item> void MarkOnce(Item* item, QString& used) {
    // Suppose "&Plik" is stored as marked with "Plik" as unmarked: re-marking starts from "Plik".
    // If a language has since set "File", the texts differ, so "File" is taken as the new unmarked
    // text.
    const QVariant marked = item->property(kMarkedText);
    const QString unmarked = marked.isValid() && marked.toString() == item->text()
                                 ? item->property(kUnmarkedText).toString()
                                 : item->text(); // set anew since
    // An empty text gets no mark and no stored properties.
    if (unmarked.isEmpty())
        return;
    const QString text = WithAccessKey(unmarked, used);
    item->setText(text);
    item->setProperty(kUnmarkedText, unmarked);
    item->setProperty(kMarkedText, text);
}

void MarkEach(const QList<QAction*>& actions, QString used) {
    for (const QAction* action : actions)
        used += action->property(kOwnAccessKey).toString();
    // The first pass marks ordinary commands and the second marks those flagged by
    // `MarkAfterOthers`, so already known keys are claimed first.
    for (const bool late : {false, true})
        for (QAction* action : actions)
            if (!action->isSeparator() && !action->property(kOwnAccessKey).isValid() &&
                action->property(kAfterOthers).toBool() == late)
                MarkOnce(action, used);
}

} // namespace

QString WithAccessKey(const QString& text, QString& used) {
    qsizetype chosen = -1;
    // Word starts are tried before any other character. For "Save As" with "s" used, the first
    // pass skips "S" and takes the "A" after the space, giving "Save &As" and adding "a" to
    // `used`.
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && Takes(text[i], used))
            chosen = i;
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
        if (Takes(text[i], used))
            chosen = i;
    QString marked;
    // When no character is free, `chosen` stays -1 and the text comes back with only its own "&"
    // characters doubled.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == chosen)
            marked += '&';
        marked += text[i];
        if (text[i] == '&')
            marked += '&';
    }
    if (chosen >= 0)
        used += text[chosen].toLower();
    return marked;
}

void MarkAfterOthers(QAction* action) {
    action->setProperty(kAfterOthers, true);
}

QChar AccessKeyOf(const QString& text) {
    // A doubled "&" is a literal ampersand and is skipped in pairs, so "R&&D &Lab" gives "l".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i; // a "&" of the text itself
    }
    return {};
}

QString AccessKeysOf(const QMenu* menu) {
    QString keys;
    for (const QAction* action : menu->actions())
        if (const QChar key = AccessKeyOf(action->text()); !key.isNull())
            keys += key;
    return keys;
}

void MarkAccessKeys(QMenuBar* bar) {
    MarkEach(bar->actions(), {});
}

void MarkAccessKeys(QMenu* menu, const QString& reserved) {
    MarkEach(menu->actions(), reserved);
}

void KeepOwnAccessKey(QAction* action, QChar key) {
    action->setProperty(kOwnAccessKey, QString(key.toLower()));
}

void MarkAccessKeys(const DialogKeyWidgets& widgets) {
    QString used;
    const auto takesKey = [](const QWidget* widget) {
        // A label takes part only through its buddy, so an unbuddied label is never marked.
        return widget && widget->isEnabled() && !widget->isHidden();
    };
    for (QPushButton* button : widgets.buttons)
        if (takesKey(button))
            MarkOnce(button, used);
    for (QLabel* label : widgets.labels)
        if (takesKey(label->buddy()))
            MarkOnce(label, used);
    for (QAbstractButton* box : widgets.boxes)
        if (takesKey(box))
            MarkOnce(box, used);
}

} // namespace kavrelix
