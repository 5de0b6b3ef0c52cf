#pragma once

#include "gui/widgets/WindowTexts.h"

#include <array>

class QAction;
class QWidget;

namespace kavrelix {

// The commands of comparing the list in memory with another list.
struct CompareActions {
    explicit CompareActions(QWidget* owner);
    void applyTexts(const WindowTexts& texts);

    // "Plik": what to compare with, and the end of comparing.
    QAction* PorownajPlik;
    QAction* PorownajKopie;
    QAction* PorownajTuner;
    QAction* ZamknijPorownanie;
    // "Edycja" while comparing.
    QAction* NastepnaRoznica;
    QAction* PoprzedniaRoznica;
    QAction* KopiujDoMojej;
    QAction* PrzyjmijZmiane;

    std::array<QAction*, 3> openCommands() const {
        return {PorownajPlik, PorownajKopie, PorownajTuner};
    }
    // The commands that need a compared list.
    std::array<QAction*, 5> comparingCommands() const {
        return {ZamknijPorownanie, NastepnaRoznica, PoprzedniaRoznica, KopiujDoMojej,
                PrzyjmijZmiane};
    }
};

} // namespace kavrelix
