/*
 * Gives menu and menu bar texts keyboard access keys by inserting "&" before one character each,
 * keeping a string of the lowercase keys already taken so that they stay unique. Each item
 * remembers its text before and after marking as properties, so marking again restarts from the
 * unmarked text.
 */
#include "AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kavrelix {
namespace {

// used holds lowercase keys, so "N" and "n" count as one.
bool Takes(QChar c, const QString& used) {
    return c.isLetterOrNumber() && !used.contains(c.toLower());
}

// Where an item keeps the text it had before it was marked, so that marking
// again starts from that text and not from the marked one.
constexpr char kUnmarkedText[] = "kavrelixUnmarkedText";
constexpr char kMarkedText[] = "kavrelixMarkedText";

// If the text still equals what was last marked, the stored unmarked text is returned; a text that
// differs was set anew and is taken as it stands.
QString Unmarked(const QAction* action) {
    const QVariant marked = action->property(kMarkedText);
    if (marked.isValid() && marked.toString() == action->text())
        return action->property(kUnmarkedText).toString();
    return action->text(); // set anew since
}

// used is a copy shared by the items of this one call, so keys are unique within a bar or menu
// only.
void MarkEach(const QList<QAction*>& actions, QString used) {
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString unmarked = Unmarked(action);
        const QString marked = WithAccessKey(unmarked, used);
        action->setText(marked);
        action->setProperty(kUnmarkedText, unmarked);
        action->setProperty(kMarkedText, marked);
    }
}

} // namespace

// Word starts are tried first, then any position. With used "n", "Nowa lista" becomes "Nowa
// &lista" and used "nl". With no free character the text gets no marker and used is unchanged, but
// its own "&" are still doubled.
QString WithAccessKey(const QString& text, QString& used) {
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && Takes(text[i], used))
            chosen = i;
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i)
        if (Takes(text[i], used))
            chosen = i;
    QString marked;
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

void MarkAccessKeys(QMenuBar* bar) {
    MarkEach(bar->actions(), {});
}

void MarkAccessKeys(QMenu* menu, const QString& reserved) {
    MarkEach(menu->actions(), reserved);
}

} // namespace kavrelix
