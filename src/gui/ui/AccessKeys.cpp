#include "AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kavrelix {
namespace {

bool Takes(QChar c, const QString& used) {
    return c.isLetterOrNumber() && !used.contains(c.toLower());
}

// The texts were just set from the language, without marks.
void MarkEach(const QList<QAction*>& actions, QString used) {
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty())
            action->setText(WithAccessKey(action->text(), used));
}

} // namespace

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
