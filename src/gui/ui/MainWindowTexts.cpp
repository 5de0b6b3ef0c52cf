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

enum class Place { Text, Hint };

struct KeyPlace {
    int key;
    const char* objectName;
    Place place = Place::Text;
};

// Where each key of the main window goes. Captions that follow the tab or the
// record shown (the group boxes, Label14, Label18) are set by their handlers.
constexpr KeyPlace kMainWindowTexts[] = {
    {66, "Plik1"},
    {59, "Otwrz"},
    {59, "tbsButton", Place::Hint},
    {125, "Zapisz"},
    {125, "ToolButton2", Place::Hint},
    {126, "Zapiszjako1"},
    {126, "ToolButton3", Place::Hint},
    {137, "ImpSatcoDX"},
    {137, "ImportSatcoDX", Place::Hint},
    {122, "Zamknij"},
    {123, "ToolButton4", Place::Hint},
    {147, "EditMenu"},
    {113, "Widok1"},
    {62, "ViewStandard"},
    {64, "ViewSettings"},
    {61, "ViewPrograms"},
    {60, "ViewInfo"},
    {63, "ViewStatus"},
    {100, "Tuner1"},
    {56, "Odczytlisty1"},
    {56, "ToolButton6", Place::Hint},
    {127, "ZapisListy1"},
    {127, "ToolButton7", Place::Hint},
    {94, "Transferoprogramowania1"},
    {94, "ToolButton10", Place::Hint},
    {105, "Ustawieniaportu1"},
    {104, "ToolButton8", Place::Hint},
    {65, "RemoteButton", Place::Hint},
    {53, "About1"},
    {32, "TabSheet3"},
    {98, "TabSheet4"},
    {84, "TabSheet5"},
    {101, "TabSheet1"},
    {81, "TabSheet2"},
    {146, "Button1", Place::Hint},
    {83, "GroupBox2"},
    {38, "Label4"},
    {39, "Label5"},
    {37, "Label6"},
    {2, "Label26"},
    {16, "Label27"},
    {8, "Label28"},
    {1, "Label25"},
    {11, "Label16"},
    {29, "Label15"},
    {71, "Label17"},
    {52, "Label8"},
    {9, "Label9"},
    {110, "Label10"},
    {6, "Label11"},
    {76, "Label12"},
    {102, "Label13"},
    {86, "Scrambled"},
    {40, "Locked"},
    {47, "News"},
    {85, "Science"},
    {87, "Sports"},
    {42, "Movies"},
    {35, "Kids"},
    {43, "Music"},
    {27, "Fashion"},
    {28, "FAV"},
    {24, "PopEdytuj"},
    {18, "PopDodaj"},
    {106, "PopUsun"},
    {148, "PopKopiuj"},
    {149, "PopWytnij"},
    {150, "PopWklej"},
    {129, "PopZaznacz"},
    {114, "ZaznWszystkie"},
    {117, "PopZaznBSat"},
    {118, "PopZaznBTransp"},
    {119, "PopZaznSat"},
    {120, "PopZaznTransp"},
    {111, "PopWgListy"},
    {28, "PopFAV"},
    {47, "PopNews"},
    {85, "PopScience"},
    {87, "PopSport"},
    {42, "PopMovies"},
    {35, "PopKids"},
    {43, "PopMusic"},
    {27, "PopFashion"},
    {112, "PopWgStatusu"},
    {86, "PopScrambled"},
    {40, "PopLocked"},
    {30, "PopInwZazn"},
    {116, "PopWyszukaj"},
    {79, "PopPrzenies"},
    {80, "ZmianaList"},
    {26, "PopTrEdytuj"},
    {20, "PopTrDodaj"},
    {108, "PopTrUsun"},
    {130, "PopTrZaznacz"},
    {114, "ZazTrWszystkie"},
    {117, "ZazTrZBSat"},
    {119, "PopTrZSat"},
    {30, "PopTrInwZazn"},
    {25, "PopSatEdytuj"},
    {19, "PopSatDodaj"},
    {107, "PopSatUsun"},
    {151, "Cofnij"},
    {152, "Ponow"},
};

void PutText(QObject* target, Place place, const QString& text) {
    if (auto* item = qobject_cast<QAction*>(target)) {
        // A tool-bar button without a picture shows its hint as its text.
        if (place == Place::Hint)
            item->setIconText(text);
        item->setToolTip(text);
        if (place == Place::Text)
            item->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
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

QString MainWindow::message(int key) const {
    return uiText(applied_.messages.byKey(key));
}

void MainWindow::applyTexts(const LanguageFile& texts) {
    for (const KeyPlace& entry : kMainWindowTexts)
        if (QObject* target = findChild<QObject*>(entry.objectName))
            PutText(target, entry.place, uiText(texts.text(entry.key)));
    Label1->setText(uiText(applied_.banner));

    ListFileTexts fileTexts;
    fileTexts.saveChangesQuestion = applied_.messages.byKey(36);
    fileTexts.confirmCaption = applied_.messages.byKey(74);
    fileTexts.filter = texts.text(69);
    flows_.setTexts(fileTexts);
}

void MainWindow::ApplyLanguage() {
    const Status status = kavrelix::ApplyLanguage(DataPath(folders_, kLanguageFolderName),
                                                  settings_, settingsPath_, applied_);
    // Qt's fonts know no character sets: the language's texts are decoded in
    // the code page of its character set instead.
    uiText_ = SingleByteText(CodePageForCharset(applied_.LanguageCharset));
    prompts_.setText(uiText_);
    applyTexts(applied_.texts);
    showTabCaptions();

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
    auto* group = new QActionGroup(LanguagesMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const LanguageMenuItem& item : languageItems_) {
        const SingleByteText captionText(CodePageForCharset(item.charset));
        QAction* entry = LanguagesMenu->addAction(captionText.decode(item.caption));
        entry->setObjectName(QString::fromStdString(item.baseName));
        entry->setCheckable(true);
        group->addAction(entry);
        if (item.flag)
            entry->setIcon(QIcon(QString::fromStdString(item.flag->string())));
        const std::string baseName = item.baseName;
        connect(entry, &QAction::triggered, this, [this, baseName] { LangOnClick(baseName); });
    }
}

void MainWindow::LangOnClick(const std::string& baseName) {
    settings_.CurrentLanguage = baseName;
    ApplyLanguage();
}

} // namespace kavrelix
