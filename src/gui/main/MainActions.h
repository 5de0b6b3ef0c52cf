#pragma once

#include "gui/widgets/WindowTexts.h"

#include <array>

class QAction;
class QWidget;

namespace kavrelix {

// The commands of the main window's menu bar and tool bars. A menu item and
// the tool-bar button that does the same are two actions with their own
// control names; each pair is connected to one handler.
struct MainActions {
    explicit MainActions(QWidget* owner);
    void applyTexts(const WindowTexts& texts);

    // "Plik"
    QAction* Otwrz;
    QAction* tbsButton;
    QAction* Zapisz;
    QAction* ToolButton2;
    QAction* Zapiszjako1;
    QAction* ToolButton3;
    QAction* Drukuj1;
    QAction* ZapiszPDF1;
    QAction* ImpSatcoDX;
    QAction* ImportSatcoDX;
    // The spreadsheet export and import, and the order of a reference list.
    QAction* EksportCSV;
    QAction* ImportCSV;
    QAction* KolejnoscWzorcowa;
    QAction* Zamknij;
    QAction* ToolButton4;
    // "Widok": the bars shown.
    QAction* ViewStandard;
    QAction* ViewSettings;
    QAction* ViewPrograms;
    QAction* ViewInfo;
    QAction* ViewStatus;
    // "Tuner"
    QAction* Odczytlisty1;
    QAction* ToolButton6;
    QAction* ZapisListy1;
    QAction* ToolButton7;
    QAction* SprawdzListe1;
    QAction* Transferoprogramowania1;
    QAction* ToolButton10;
    QAction* Ustawieniaportu1;
    // The remote, from the menu too: the programs bar may be hidden.
    QAction* Pilot1;
    QAction* ToolButton8;
    QAction* About1;
    // The external programs bar: Prog1 to Prog3 and the remote.
    std::array<QAction*, 3> programButtons;
    QAction* RemoteButton;
    // "Edycja", below the edit group of the tab on screen.
    QAction* Cofnij;
    QAction* Ponow;

    // The commands that need a list in memory.
    std::array<QAction*, 12> listCommands() const {
        return {Zapisz,      ToolButton2, Zapiszjako1,   ToolButton3, Drukuj1,   ZapiszPDF1,
                ZapisListy1, ToolButton7, SprawdzListe1, EksportCSV,  ImportCSV, KolejnoscWzorcowa};
    }
};

} // namespace kavrelix
