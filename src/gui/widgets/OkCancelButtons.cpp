/*
 * Builds the Cancel (Button1) and OK (Button2) buttons of a dialog, wired to reject and accept. It
 * lays them out in a right-aligned row and registers them as the last tab stops.
 */
#include "gui/widgets/OkCancelButtons.h"

#include "gui/widgets/ScreenTabOrder.h"
#include "model/texts/TextKey.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kavrelix {

OkCancelButtons::OkCancelButtons(QDialog* dialog)
    : Button1(new QPushButton(dialog)), Button2(new QPushButton(dialog)), row(new QHBoxLayout),
      dialog_(dialog) {
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");
    // Being the default button, OK is the one Enter presses.
    Button2->setDefault(true);
    QObject::connect(Button1, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(Button2, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addStretch();
    // OK is placed before Cancel, and the tab order passed below follows the same order.
    row->addWidget(Button2);
    row->addWidget(Button1);
    // Tab order is rebuilt each time the dialog is shown. orderTabs does the same on demand, for a
    // form whose visible boxes changed.
    KeepTabsAsShown(dialog, {Button2, Button1});
}

void OkCancelButtons::orderTabs() const {
    OrderTabsAsShown(dialog_, {Button2, Button1});
}

void OkCancelButtons::applyTexts(const WindowTexts& texts) {
    Button2->setText(texts.text(TextKey::Ok));
    Button1->setText(texts.text(TextKey::Cancel));
}

} // namespace kavrelix
