/*
 * Builds the three context menus for the channel, transponder and satellite lists, names every
 * item after its control, gives the items their shortcuts and finally disables every item the menu
 * itself holds. Each group is a plain struct of pointers filled by its constructor through small
 * helpers that add an item, a submenu or an embedded widget and set its objectName. applyTexts
 * then sets the captions from the window texts. markAccessKeys is meant to run after that, since
 * access keys are picked from those captions.
 */
#include "gui/lists/EditGroups.h"

#include "gui/widgets/AccessKeys.h"
#include "model/texts/TextKey.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QWidgetAction>

namespace kavrelix {
namespace {

// The caption starts as the control name; applyTexts replaces it later, but objectName keeps the
// name.
QAction* Item(QMenu* menu, const char* name) {
    QAction* item = menu->addAction(name);
    item->setObjectName(name);
    return item;
}

QMenu* Submenu(QMenu* menu, const char* name) {
    QMenu* submenu = menu->addMenu(name);
    submenu->setObjectName(name);
    return submenu;
}

// A top-level group menu parented to `owner`, so Qt deletes it along with the owner.
QMenu* Group(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

// A widget standing as a menu item. Opened, the menu hands it the keyboard:
// typing replaces what it held and Enter runs it, never the list behind the
// menus.
template <class Widget> Widget* Field(QMenu* menu, const char* name) {
    // The widget is parented to the menu and wrapped in a QWidgetAction, so the menu shows it in
    // place of a text item.
    auto* field = new Widget(menu);
    field->setObjectName(name);
    auto* item = new QWidgetAction(menu);
    item->setDefaultWidget(field);
    menu->addAction(item);
    // aboutToShow fires before the menu is on screen. The focus moves in a zero-delay timer so
    // that it lands after the popup is shown. The lambdas are tied to `field`, so they stop once
    // the field is gone.
    QObject::connect(menu, &QMenu::aboutToShow, field, [menu, item, field] {
        // Once the menu is on screen: it takes the focus as it opens.
        QTimer::singleShot(0, field, [menu, item, field] {
            menu->setActiveAction(item);
            field->setFocus(Qt::PopupFocusReason);
            // Selecting the old text makes the first key typed replace it.
            field->selectAll();
        });
    });
    return field;
}

// Only the menu's direct actions are disabled, but these include the actions of its submenus and
// its separators. Items inside a submenu stay enabled, yet they cannot be reached while the
// submenu's own action is disabled.
void DisableItems(QMenu* group) {
    for (QAction* item : group->actions())
        item->setEnabled(false);
}

// A menu item's caption, and the same as its hint.
void SetText(QAction* item, const QString& text) {
    item->setText(text);
    item->setToolTip(text);
}

} // namespace

// Items are added in menu order. Separators split editing, clipboard and selection commands.
// PopZaznSat and PopZaznTransp are left empty here; they are the pick lists filled later.
ChannelGroup::ChannelGroup(QWidget* owner) : PopupMenu1(Group(owner, "PopupMenu1")) {
    PopEdytuj = Item(PopupMenu1, "PopEdytuj");
    PopDodaj = Item(PopupMenu1, "PopDodaj");
    PopUsun = Item(PopupMenu1, "PopUsun");
    PopupMenu1->addSeparator();
    PopKopiuj = Item(PopupMenu1, "PopKopiuj");
    PopWytnij = Item(PopupMenu1, "PopWytnij");
    PopWklej = Item(PopupMenu1, "PopWklej");
    PopupMenu1->addSeparator();
    PopZaznacz = Submenu(PopupMenu1, "PopZaznacz");
    ZaznWszystkie = Item(PopZaznacz, "ZaznWszystkie");
    PopZaznBSat = Item(PopZaznacz, "PopZaznBSat");
    PopZaznBTransp = Item(PopZaznacz, "PopZaznBTransp");
    PopZaznSat = Submenu(PopZaznacz, "PopZaznSat");
    PopZaznTransp = Submenu(PopZaznacz, "PopZaznTransp");
    PopWgListy = Submenu(PopZaznacz, "PopWgListy");
    PopFAV = Item(PopWgListy, "PopFAV");
    PopNews = Item(PopWgListy, "PopNews");
    PopScience = Item(PopWgListy, "PopScience");
    PopSport = Item(PopWgListy, "PopSport");
    PopMovies = Item(PopWgListy, "PopMovies");
    PopKids = Item(PopWgListy, "PopKids");
    PopMusic = Item(PopWgListy, "PopMusic");
    PopFashion = Item(PopWgListy, "PopFashion");
    PopWgStatusu = Submenu(PopZaznacz, "PopWgStatusu");
    PopScrambled = Item(PopWgStatusu, "PopScrambled");
    PopLocked = Item(PopWgStatusu, "PopLocked");
    PopInwZazn = Item(PopZaznacz, "PopInwZazn");
    PopZaznDuplikaty = Submenu(PopupMenu1, "PopZaznDuplikaty");
    PopDuplProgram = Item(PopZaznDuplikaty, "PopDuplProgram");
    PopDuplNazwa = Item(PopZaznDuplikaty, "PopDuplNazwa");
    PopWyszukaj = Submenu(PopupMenu1, "PopWyszukaj");
    PopSzukaj = Field<QLineEdit>(PopWyszukaj, "PopSzukaj");
    // A fixed width of 150 pixels keeps the search field from shrinking to its minimum inside the
    // menu.
    PopSzukaj->setFixedWidth(150);
    PopPrzenies = Submenu(PopupMenu1, "PopPrzenies");
    PopPrzedKan = Field<QSpinBox>(PopPrzenies, "PopPrzedKan");
    ZmianaList = Item(PopupMenu1, "ZmianaList");

    // Return, Insert and Delete are plain keys, while copy, cut, paste and select-all use the
    // platform's standard sequences. ListController::AttachGroup later limits them to the lists,
    // so the other groups can reuse the same keys.
    PopEdytuj->setShortcut(Qt::Key_Return);
    PopDodaj->setShortcut(Qt::Key_Insert);
    PopUsun->setShortcut(Qt::Key_Delete);
    PopKopiuj->setShortcut(QKeySequence::Copy);
    PopWytnij->setShortcut(QKeySequence::Cut);
    PopWklej->setShortcut(QKeySequence::Paste);
    ZaznWszystkie->setShortcut(QKeySequence::SelectAll);
    DisableItems(PopupMenu1);
}

// The table pairs each item with its text key. SetText also makes the caption the tooltip.
void ChannelGroup::applyTexts(const WindowTexts& texts) {
    const std::pair<QAction*, TextKey> items[] = {
        {PopEdytuj, TextKey::EditChannel},
        {PopDodaj, TextKey::AddChannels},
        {PopUsun, TextKey::DeleteChannels},
        {PopKopiuj, TextKey::Copy},
        {PopWytnij, TextKey::Cut},
        {PopWklej, TextKey::Paste},
        {ZaznWszystkie, TextKey::All},
        {PopZaznBSat, TextKey::OfCurrentSatellite},
        {PopZaznBTransp, TextKey::OfCurrentTransponder},
        {PopFAV, TextKey::Fav},
        {PopNews, TextKey::News},
        {PopScience, TextKey::Science},
        {PopSport, TextKey::Sport},
        {PopMovies, TextKey::Movies},
        {PopKids, TextKey::Kids},
        {PopMusic, TextKey::Music},
        {PopFashion, TextKey::Fashion},
        {PopScrambled, TextKey::Scrambled},
        {PopLocked, TextKey::Locked},
        {PopInwZazn, TextKey::InvertSelection},
        {PopDuplProgram, TextKey::DuplicatesSameService},
        {PopDuplNazwa, TextKey::DuplicatesSameName},
        {ZmianaList, TextKey::AssignToLists},
    };
    for (const auto& [item, key] : items)
        SetText(item, texts.text(key));
    // Submenus are QMenu objects, so they get a title rather than an action caption.
    const std::pair<QMenu*, TextKey> submenus[] = {
        {PopZaznacz, TextKey::SelectChannels},   {PopZaznSat, TextKey::OfSatellite},
        {PopZaznTransp, TextKey::OfTransponder}, {PopWgListy, TextKey::ByList},
        {PopWgStatusu, TextKey::ByStatus},       {PopZaznDuplikaty, TextKey::SelectDuplicates},
        {PopWyszukaj, TextKey::SearchChannels},  {PopPrzenies, TextKey::MoveSelectedBefore},
    };
    for (const auto& [submenu, key] : submenus)
        submenu->setTitle(texts.text(key));
}

// The top menu avoids the keys in `reserved`. Each submenu gets its keys on its own, with no
// reserved keys passed, because its keys only act while that submenu is open.
void ChannelGroup::markAccessKeys(const QString& reserved) {
    MarkAccessKeys(PopupMenu1, reserved);
    // The pick lists hold records, not commands.
    for (QMenu* submenu : {PopZaznacz, PopWgListy, PopWgStatusu, PopZaznDuplikaty})
        MarkAccessKeys(submenu);
}

// The same pattern as the channel group. PopTrZSat is the satellite pick list and stays empty
// here.
TransponderGroup::TransponderGroup(QWidget* owner) : PopupMenu2(Group(owner, "PopupMenu2")) {
    PopTrEdytuj = Item(PopupMenu2, "PopTrEdytuj");
    PopTrDodaj = Item(PopupMenu2, "PopTrDodaj");
    PopTrUsun = Item(PopupMenu2, "PopTrUsun");
    PopTrZaznacz = Submenu(PopupMenu2, "PopTrZaznacz");
    ZazTrWszystkie = Item(PopTrZaznacz, "ZazTrWszystkie");
    ZazTrZBSat = Item(PopTrZaznacz, "ZazTrZBSat");
    PopTrZSat = Submenu(PopTrZaznacz, "PopTrZSat");
    PopTrInwZazn = Item(PopTrZaznacz, "PopTrInwZazn");

    PopTrEdytuj->setShortcut(Qt::Key_Return);
    PopTrDodaj->setShortcut(Qt::Key_Insert);
    PopTrUsun->setShortcut(Qt::Key_Delete);
    ZazTrWszystkie->setShortcut(QKeySequence::SelectAll);
    DisableItems(PopupMenu2);
}

void TransponderGroup::applyTexts(const WindowTexts& texts) {
    const std::pair<QAction*, TextKey> items[] = {
        {PopTrEdytuj, TextKey::EditTransponder},   {PopTrDodaj, TextKey::AddTransponders},
        {PopTrUsun, TextKey::DeleteTransponders},  {ZazTrWszystkie, TextKey::All},
        {ZazTrZBSat, TextKey::OfCurrentSatellite}, {PopTrInwZazn, TextKey::InvertSelection},
    };
    for (const auto& [item, key] : items)
        SetText(item, texts.text(key));
    PopTrZaznacz->setTitle(texts.text(TextKey::SelectTransponders));
    PopTrZSat->setTitle(texts.text(TextKey::OfSatellite));
}

// PopTrZSat is left out, like the channel group's pick lists.
void TransponderGroup::markAccessKeys(const QString& reserved) {
    MarkAccessKeys(PopupMenu2, reserved);
    MarkAccessKeys(PopTrZaznacz);
}

// Three commands with no submenus, so nothing here needs access keys except the top menu.
SatelliteGroup::SatelliteGroup(QWidget* owner) : PopupMenu3(Group(owner, "PopupMenu3")) {
    PopSatEdytuj = Item(PopupMenu3, "PopSatEdytuj");
    PopSatDodaj = Item(PopupMenu3, "PopSatDodaj");
    PopSatUsun = Item(PopupMenu3, "PopSatUsun");
    PopSatEdytuj->setShortcut(Qt::Key_Return);
    PopSatDodaj->setShortcut(Qt::Key_Insert);
    PopSatUsun->setShortcut(Qt::Key_Delete);
    DisableItems(PopupMenu3);
}

void SatelliteGroup::applyTexts(const WindowTexts& texts) {
    SetText(PopSatEdytuj, texts.text(TextKey::EditSatellite));
    SetText(PopSatDodaj, texts.text(TextKey::AddSatellite));
    SetText(PopSatUsun, texts.text(TextKey::DeleteSatellite));
}

void SatelliteGroup::markAccessKeys(const QString& reserved) {
    MarkAccessKeys(PopupMenu3, reserved);
}

} // namespace kavrelix
