#pragma once

#include "gui/widgets/WindowTexts.h"

#include <array>

class QAction;
class QWidget;

namespace kavrelix {

// The commands of the main window's menu bar and tool bars. A command that is
// both a menu item and a tool-bar button is one action placed on both: its
// text is the menu's, its icon text and hint the button's.
struct MainActions {
    explicit MainActions(QWidget* owner);
    void applyTexts(const WindowTexts& texts);

    // "Plik"
    QAction* Otwrz;
    QAction* Zapisz;
    QAction* Zapiszjako1;
    QAction* Drukuj1;
    QAction* ZapiszPDF1;
    QAction* ImpSatcoDX;
    // The spreadsheet export and import, and the order of a reference list.
    QAction* EksportCSV;
    QAction* ImportCSV;
    QAction* EksportArkusza;
    QAction* ImportArkusza;
    QAction* KolejnoscWzorcowa;
    QAction* Zamknij;
    // "Widok": the bars shown.
    QAction* ViewStandard;
    QAction* ViewSettings;
    QAction* ViewPrograms;
    QAction* ViewInfo;
    QAction* ViewStatus;
    // "Tuner"
    QAction* Odczytlisty1;
    QAction* ZapisListy1;
    QAction* SprawdzListe1;
    QAction* Transferoprogramowania1;
    QAction* Ustawieniaportu1;
    // The remote, from the menu too: the programs bar may be hidden.
    QAction* Pilot1;
    QAction* About1;
    // The external programs bar: Prog1 to Prog3, then the remote.
    std::array<QAction*, 3> programButtons;
    // "Edycja", below the edit group of the tab on screen.
    QAction* Cofnij;
    QAction* Ponow;

    // The commands that need a list in memory.
    std::array<QAction*, 11> listCommands() const {
        return {Zapisz,         Zapiszjako1,   Drukuj1,          ZapiszPDF1,
                ZapisListy1,    SprawdzListe1, EksportCSV,       ImportCSV,
                EksportArkusza, ImportArkusza, KolejnoscWzorcowa};
    }
};

} // namespace kavrelix
