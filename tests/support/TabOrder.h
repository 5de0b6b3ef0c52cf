#pragma once

// How Tab goes through a window, for the window tests.
#include <QList>
#include <QWidget>
#include <QtTest>

namespace kavrelix::testing {

// The boxes Tab stops at in `window`, from its first one round to it again.
inline QList<QWidget*> TabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !chain.contains(w))
            chain.append(w);
    return chain;
}

// Fails unless Tab goes through the shown boxes of `window` as they stand on
// screen, top to bottom and left to right within a row, then `buttons`.
inline void VerifyTabsFollowTheScreen(QWidget* window, const QList<QWidget*>& buttons) {
    QList<QWidget*> chain = TabChain(window);
    QVERIFY2(chain.size() > buttons.size(), qPrintable(window->objectName()));
    // Tab goes round: the round that ends with the last button.
    const qsizetype last = chain.indexOf(buttons.last());
    QVERIFY(last >= 0);
    chain = chain.mid(last + 1) + chain.mid(0, last + 1);
    QCOMPARE(chain.mid(chain.size() - buttons.size()), buttons);
    const auto at = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    for (qsizetype i = 1; i + buttons.size() < chain.size(); ++i) {
        const QRect a = at(chain[i - 1]);
        const QRect b = at(chain[i]);
        const bool nextRow = b.center().y() > a.bottom();
        const bool sameRowRight =
            b.center().y() <= a.bottom() && a.center().y() <= b.bottom() && b.x() > a.x();
        QVERIFY2(nextRow || sameRowRight,
                 qPrintable(QString("%1: %2 then %3")
                                .arg(window->objectName(), chain[i - 1]->objectName(),
                                     chain[i]->objectName())));
    }
}

} // namespace kavrelix::testing
