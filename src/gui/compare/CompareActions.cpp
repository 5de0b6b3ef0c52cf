/*
 * Creates the compare commands as actions owned by the given widget. Each starts disabled, and its
 * object name serves as its text until applyTexts sets the language's captions. The three stepping
 * and copying commands are added to the owner, so their shortcuts work anywhere in it.
 */
#include "gui/compare/CompareActions.h"

#include "model/texts/TextKey.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace kavrelix {
namespace {

QAction* Named(QWidget* owner, const char* name) {
    // The name also serves as the text until applyTexts runs, so an action is never shown blank.
    auto* action = new QAction(name, owner);
    action->setObjectName(name);
    action->setEnabled(false);
    return action;
}

} // namespace

CompareActions::CompareActions(QWidget* owner)
    : PorownajPlik(Named(owner, "PorownajPlik")), PorownajKopie(Named(owner, "PorownajKopie")),
      PorownajTuner(Named(owner, "PorownajTuner")),
      ZamknijPorownanie(Named(owner, "ZamknijPorownanie")),
      NastepnaRoznica(Named(owner, "NastepnaRoznica")),
      PoprzedniaRoznica(Named(owner, "PoprzedniaRoznica")),
      KopiujDoMojej(Named(owner, "KopiujDoMojej")), PrzyjmijZmiane(Named(owner, "PrzyjmijZmiane")) {
    NastepnaRoznica->setShortcut(Qt::Key_F8);
    PoprzedniaRoznica->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    KopiujDoMojej->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // Their keys work from anywhere in the window, with the menus closed too.
    owner->addActions({NastepnaRoznica, PoprzedniaRoznica, KopiujDoMojej});
}

void CompareActions::applyTexts(const WindowTexts& texts) {
    const std::pair<QAction*, TextKey> items[] = {
        {PorownajPlik, TextKey::OpenComparison},
        {PorownajKopie, TextKey::CompareWithBackup},
        {PorownajTuner, TextKey::CompareWithReceiver},
        {ZamknijPorownanie, TextKey::CloseComparison},
        {NastepnaRoznica, TextKey::NextDifference},
        {PoprzedniaRoznica, TextKey::PreviousDifference},
        {KopiujDoMojej, TextKey::CopyToMyList},
        {PrzyjmijZmiane, TextKey::AcceptChange},
    };
    // Only the captions change; shortcuts and enabled states stay as they are.
    for (const auto& [item, key] : items)
        item->setText(texts.text(key));
}

} // namespace kavrelix
