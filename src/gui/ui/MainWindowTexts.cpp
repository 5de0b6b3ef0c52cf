// The language on screen: the texts of the main window by key, and the
// Languages submenu.
#include "MainWindow.h"
#include "SidePanel.h"
#include "app/CharsetCodePages.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

namespace kavrelix {
namespace {

// Text sets the caption a user reads. Hint sets only the hint: the tool tip, plus the icon text
// for actions. Menus, group boxes, labels and tab sheets ignore the place.
enum class Place { Text, Hint };

// One row of the table. A key may appear in several rows: Open fills the "Otwrz" command as text
// and the "tbsButton" tool button as a hint, so one translation serves both.
struct KeyPlace {
    TextKey key;
    const char* objectName;
    Place place = Place::Text;
};

// Where each key of the main window goes. Captions that follow the tab or the
// record shown (the group boxes, Label14, Label18) are set by their handlers.
constexpr KeyPlace kMainWindowTexts[] = {
    {TextKey::File, "Plik1"},
    {TextKey::Open, "Otwrz"},
    {TextKey::Open, "tbsButton", Place::Hint},
    {TextKey::Save, "Zapisz"},
    {TextKey::Save, "ToolButton2", Place::Hint},
    {TextKey::SaveAs, "Zapiszjako1"},
    {TextKey::SaveAs, "ToolButton3", Place::Hint},
    {TextKey::ImportSatcoDx, "ImpSatcoDX"},
    {TextKey::ImportSatcoDx, "ImportSatcoDX", Place::Hint},
    {TextKey::Close, "Zamknij"},
    {TextKey::CloseProgram, "ToolButton4", Place::Hint},
    {TextKey::Edit, "EditMenu"},
    {TextKey::View, "Widok1"},
    {TextKey::StandardBar, "ViewStandard"},
    {TextKey::SettingsBar, "ViewSettings"},
    {TextKey::ProgramsBar, "ViewPrograms"},
    {TextKey::InfoBar, "ViewInfo"},
    {TextKey::StatusBar, "ViewStatus"},
    {TextKey::Tuner, "Tuner1"},
    {TextKey::ReadList, "Odczytlisty1"},
    {TextKey::ReadList, "ToolButton6", Place::Hint},
    {TextKey::WriteList, "ZapisListy1"},
    {TextKey::WriteList, "ToolButton7", Place::Hint},
    {TextKey::FirmwareTransfer, "Transferoprogramowania1"},
    {TextKey::FirmwareTransfer, "ToolButton10", Place::Hint},
    {TextKey::ProgramSettings, "Ustawieniaportu1"},
    {TextKey::Settings, "ToolButton8", Place::Hint},
    {TextKey::Remote, "RemoteButton", Place::Hint},
    {TextKey::About, "About1"},
    {TextKey::Channels, "TabSheet3"},
    {TextKey::Transponders, "TabSheet4"},
    {TextKey::Satellites, "TabSheet5"},
    {TextKey::Tv, "TabSheet1"},
    {TextKey::Radio, "TabSheet2"},
    {TextKey::ClearMarks, "Button1", Place::Hint},
    {TextKey::Satellite, "GroupBox2"},
    {TextKey::Lnb1, "Label4"},
    {TextKey::Lnb2, "Label5"},
    {TextKey::LnbType, "Label6"},
    {TextKey::Tone22kHz, "Label26"},
    {TextKey::DiSEqC, "Label27"},
    {TextKey::Band, "Label28"},
    {TextKey::Volt012, "Label25"},
    {TextKey::Frequency, "Label16"},
    {TextKey::Fec, "Label15"},
    {TextKey::Polarisation, "Label17"},
    {TextKey::TransponderNumber, "Label8"},
    {TextKey::ChannelId, "Label9"},
    {TextKey::VideoPid, "Label10"},
    {TextKey::AudioPid, "Label11"},
    {TextKey::PcrPid, "Label12"},
    {TextKey::TxtPid, "Label13"},
    {TextKey::Scrambled, "Scrambled"},
    {TextKey::Locked, "Locked"},
    {TextKey::News, "News"},
    {TextKey::Science, "Science"},
    {TextKey::Sport, "Sports"},
    {TextKey::Movies, "Movies"},
    {TextKey::Kids, "Kids"},
    {TextKey::Music, "Music"},
    {TextKey::Fashion, "Fashion"},
    {TextKey::Fav, "FAV"},
    {TextKey::EditChannel, "PopEdytuj"},
    {TextKey::AddChannels, "PopDodaj"},
    {TextKey::DeleteChannels, "PopUsun"},
    {TextKey::Copy, "PopKopiuj"},
    {TextKey::Cut, "PopWytnij"},
    {TextKey::Paste, "PopWklej"},
    {TextKey::SelectChannels, "PopZaznacz"},
    {TextKey::All, "ZaznWszystkie"},
    {TextKey::OfCurrentSatellite, "PopZaznBSat"},
    {TextKey::OfCurrentTransponder, "PopZaznBTransp"},
    {TextKey::OfSatellite, "PopZaznSat"},
    {TextKey::OfTransponder, "PopZaznTransp"},
    {TextKey::ByList, "PopWgListy"},
    {TextKey::Fav, "PopFAV"},
    {TextKey::News, "PopNews"},
    {TextKey::Science, "PopScience"},
    {TextKey::Sport, "PopSport"},
    {TextKey::Movies, "PopMovies"},
    {TextKey::Kids, "PopKids"},
    {TextKey::Music, "PopMusic"},
    {TextKey::Fashion, "PopFashion"},
    {TextKey::ByStatus, "PopWgStatusu"},
    {TextKey::Scrambled, "PopScrambled"},
    {TextKey::Locked, "PopLocked"},
    {TextKey::InvertSelection, "PopInwZazn"},
    {TextKey::SearchChannels, "PopWyszukaj"},
    {TextKey::MoveSelectedBefore, "PopPrzenies"},
    {TextKey::AssignToLists, "ZmianaList"},
    {TextKey::EditTransponder, "PopTrEdytuj"},
    {TextKey::AddTransponders, "PopTrDodaj"},
    {TextKey::DeleteTransponders, "PopTrUsun"},
    {TextKey::SelectTransponders, "PopTrZaznacz"},
    {TextKey::All, "ZazTrWszystkie"},
    {TextKey::OfCurrentSatellite, "ZazTrZBSat"},
    {TextKey::OfSatellite, "PopTrZSat"},
    {TextKey::InvertSelection, "PopTrInwZazn"},
    {TextKey::EditSatellite, "PopSatEdytuj"},
    {TextKey::AddSatellite, "PopSatDodaj"},
    {TextKey::DeleteSatellite, "PopSatUsun"},
    {TextKey::Undo, "Cofnij"},
    {TextKey::Redo, "Ponow"},
};

// The casts are tried in order and the first match wins. Menus, group boxes, buttons and labels
// are all widgets too, so the last branch catches only the other widgets, which are treated as tab
// sheets. A widget with no tab widget above it gets nothing.
void PutText(QObject* target, Place place, const QString& text) {
    if (auto* item = qobject_cast<QAction*>(target)) {
        // A tool-bar button without a picture shows its hint as its text.
        if (place == Place::Hint)
            item->setIconText(text);
        // The tool tip is set for both places, so an action's hint follows the language whether
        // the row gives its text or only its hint.
        item->setToolTip(text);
        if (place == Place::Text)
            item->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        // The table's place is not used for menus, group boxes and labels.
        menu->setTitle(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(target)) {
        box->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        if (place == Place::Hint)
            button->setToolTip(text);
        else
            button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
    } else if (auto* sheet = qobject_cast<QWidget*>(target)) {
        // A tab sheet: its caption is its tab's text.
        for (QWidget* parent = sheet->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
                tabs->setTabText(tabs->indexOf(sheet), text);
                break;
            }
    }
}

} // namespace

// Looks the key up among the applied language's messages and decodes it with `uiText`, like the
// captions.
QString MainWindow::message(TextKey key) const {
    return uiText(applied_.messages.byKey(key));
}

// Each table row whose object is found among this window's descendants gets its text; rows naming
// an object that does not exist are skipped without notice. The banner comes from the applied
// language rather than from `texts`. The two messages and the file filter go to `flows_` as the
// language holds them, without passing through `uiText`.
void MainWindow::applyTexts(const LanguageFile& texts) {
    for (const KeyPlace& entry : kMainWindowTexts)
        if (QObject* target = findChild<QObject*>(entry.objectName))
            PutText(target, entry.place, uiText(texts.text(entry.key)));
    Label1->setText(uiText(applied_.banner));

    ListFileTexts fileTexts;
    fileTexts.saveChangesQuestion = applied_.messages.byKey(TextKey::SaveChangesQuestion);
    fileTexts.confirmCaption = applied_.messages.byKey(TextKey::ConfirmCaption);
    fileTexts.filter = texts.text(TextKey::ListFileFilter);
    flows_.setTexts(fileTexts);
}

// `kavrelix::ApplyLanguage` runs first and fills `applied_`. `uiText_` is rebuilt from the applied
// charset and handed to `prompts_` before any text is applied. A failed status does not stop the
// texts from being applied; its message only shows in the status bar for 5000 ms.
void MainWindow::ApplyLanguage() {
    const Status status = kavrelix::ApplyLanguage(DataPath(folders_, kLanguageFolderName),
                                                  settings_, settingsPath_, applied_);
    // Qt's fonts know no character sets: the language's texts are decoded in
    // the code page of its character set instead.
    uiText_ = SingleByteText(CodePageForCharset(applied_.LanguageCharset));
    prompts_.setText(uiText_);
    applyTexts(applied_.texts);
    showTabCaptions();

    // The check marks rely on the menu's actions being in the same order as `languageItems_`,
    // which `buildLanguageMenu` keeps by adding one action per item in turn. When no item matches,
    // every action is unchecked and the menu icon stays as it was.
    const std::optional<std::size_t> checked =
        CheckedLanguageItem(languageItems_, settings_.CurrentLanguage);
    const QList<QAction*> items = LanguagesMenu->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(checked && *checked == static_cast<std::size_t>(i));
    if (checked)
        LanguagesMenu->setIcon(items[static_cast<qsizetype>(*checked)]->icon());
    if (!status)
        statusBar()->showMessage(QString::fromLocal8Bit(status.message().c_str()), 5000);
}

void MainWindow::buildLanguageMenu() {
    languageItems_ = BuildLanguageMenu(DataPath(folders_, kLanguageFolderName));
    // The group enforces no exclusivity. Clicking the checked language unchecks it, and
    // `ApplyLanguage` then re-checks exactly one action from the settings.
    auto* group = new QActionGroup(LanguagesMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const LanguageMenuItem& item : languageItems_) {
        // Each caption is decoded in its own language's code page, because the names of all the
        // languages show at once whatever language is applied.
        const SingleByteText captionText(CodePageForCharset(item.charset));
        QAction* entry = LanguagesMenu->addAction(captionText.decode(item.caption));
        entry->setObjectName(QString::fromStdString(item.baseName));
        entry->setCheckable(true);
        group->addAction(entry);
        if (item.flag)
            entry->setIcon(QIcon(QString::fromStdString(item.flag->string())));
        // The base name is copied into the slot, so the slot does not refer to the loop's `item`.
        const std::string baseName = item.baseName;
        connect(entry, &QAction::triggered, this, [this, baseName] { LangOnClick(baseName); });
    }
}

// The choice goes into `settings_` before `ApplyLanguage`, which passes `settings_` and
// `settingsPath_` to the loader and checks the menu item from `CurrentLanguage`.
void MainWindow::LangOnClick(const std::string& baseName) {
    settings_.CurrentLanguage = baseName;
    ApplyLanguage();
}

} // namespace kavrelix
