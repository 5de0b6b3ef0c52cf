#pragma once

// How a window reads and how Tab goes through it, for the window tests.
#include <QLabel>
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

// Fails unless every label shown in `window` has room for its whole text,
// and one beside its box leaves a gap before the box.
inline void VerifyLabelsShowWhole(QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            continue;
        QString shown = label->text();
        shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
        const QString where =
            QString("%1: \"%2\" in %3").arg(window->objectName(), shown, label->objectName());
        const int needed = label->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(label->contentsRect().width() >= needed, qPrintable(where));
        const QWidget* box = label->buddy();
        if (!box || !box->isVisible())
            continue;
        const QRect at(label->mapTo(window, QPoint()), label->size());
        const QRect boxAt(box->mapTo(window, QPoint()), box->size());
        const bool beside =
            boxAt.left() > at.left() && boxAt.top() < at.bottom() && at.top() < boxAt.bottom();
        // Right-aligned text ends at the label's edge; else where it ends.
        const int textEnd = label->alignment() & Qt::AlignRight
                                ? at.left() + label->contentsRect().right()
                                : at.left() + label->contentsRect().left() + needed;
        QVERIFY2(!beside || boxAt.left() - textEnd >= 4, qPrintable(where + " touches its box"));
    }
}

} // namespace kavrelix::testing
