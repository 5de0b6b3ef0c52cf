#pragma once

#include "gui/widgets/WindowTexts.h"

class QAction;
class QLineEdit;
class QMenu;
class QSpinBox;
class QWidget;

namespace kavrelix {

// The three edit groups of the main window: the context menus of the channel,
// transponder and satellite lists, which the "Edycja" menu also shows for the
// tab on screen. Every item carries its control name as objectName; every item
// waits, disabled, for a list.

// PopupMenu1, the channel lists' group.
struct ChannelGroup {
    explicit ChannelGroup(QWidget* owner);
    void applyTexts(const WindowTexts& texts);
    // After applyTexts: access keys that avoid `reserved`, the keys of the
    // "Edycja" menu's own items.
    void markAccessKeys(const QString& reserved);

    QMenu* PopupMenu1;
    QAction* PopEdytuj;
    QAction* PopDodaj;
    QAction* PopUsun;
    QAction* PopKopiuj;
    QAction* PopWytnij;
    QAction* PopWklej;
    QMenu* PopZaznacz;
    QAction* ZaznWszystkie;
    QAction* PopZaznBSat;
    QAction* PopZaznBTransp;
    QMenu* PopZaznSat;
    QMenu* PopZaznTransp;
    QMenu* PopWgListy;
    QAction* PopFAV;
    QAction* PopNews;
    QAction* PopScience;
    QAction* PopSport;
    QAction* PopMovies;
    QAction* PopKids;
    QAction* PopMusic;
    QAction* PopFashion;
    QMenu* PopWgStatusu;
    QAction* PopScrambled;
    QAction* PopLocked;
    QAction* PopInwZazn;
    // The channels that repeat an earlier one, by either rule.
    QMenu* PopZaznDuplikaty;
    QAction* PopDuplProgram;
    QAction* PopDuplNazwa;
    QMenu* PopWyszukaj;
    QLineEdit* PopSzukaj;
    QMenu* PopPrzenies;
    QSpinBox* PopPrzedKan;
    QAction* ZmianaList;
};

// PopupMenu2, the transponder list's group.
struct TransponderGroup {
    explicit TransponderGroup(QWidget* owner);
    void applyTexts(const WindowTexts& texts);
    void markAccessKeys(const QString& reserved);

    QMenu* PopupMenu2;
    QAction* PopTrEdytuj;
    QAction* PopTrDodaj;
    QAction* PopTrUsun;
    QMenu* PopTrZaznacz;
    QAction* ZazTrWszystkie;
    QAction* ZazTrZBSat;
    QMenu* PopTrZSat;
    QAction* PopTrInwZazn;
};

// PopupMenu3, the satellite list's group.
struct SatelliteGroup {
    explicit SatelliteGroup(QWidget* owner);
    void applyTexts(const WindowTexts& texts);
    void markAccessKeys(const QString& reserved);

    QMenu* PopupMenu3;
    QAction* PopSatEdytuj;
    QAction* PopSatDodaj;
    QAction* PopSatUsun;
};

} // namespace kavrelix
