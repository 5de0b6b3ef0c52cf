/*
 * Helpers for the list tabs: a margin-free page wrapping one widget, a tab bar style sheet with
 * the selected tab's text colour filled in, and captioning a tab by its page instead of its index.
 */
#include "gui/lists/TabSheets.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kavrelix {

QWidget* TabSheet(const char* name, QWidget* content) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout reparents `content` into the sheet; the sheet itself stays without a parent until
    // a tab widget takes it.
    layout->addWidget(content);
    return sheet;
}

QString TabStyle(const char* colour) {
    // %1 takes the colour name, so "blue" gives the selected tab bold blue text.
    return QString("QTabBar::tab:selected { font-weight: bold; color: %1;"
                   " background: rgb(192, 220, 192); }"
                   "QTabBar::tab:!selected { color: black; }")
        .arg(colour);
}

void SetTabCaption(QTabWidget* tabs, QWidget* sheet, const QString& caption) {
    tabs->setTabText(tabs->indexOf(sheet), caption);
}

} // namespace kavrelix
