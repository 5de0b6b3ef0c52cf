#include "TextKeys.h"

#include <array>
#include <cassert>
#include <cstdio>

namespace kavrelix {
namespace {

// Windows-1250 bytes; a literal is split after each escape so that the next
// letter is not taken as a hex digit.
constexpr std::array<std::string_view, kTextKeyCount> kDefaultTexts = {
    "0/12 Volt",                            // S001
    "22 kHz tone",                          // S002
    "Aktualne ustawienia programu: Tuner ", // S003
    "Anuluj",                               // S004
    "Aplikacje (*.exe)|*.exe",              // S005
    "Audio PID",                            // S006
    "Brak odpowiedzi z tunera",             // S007
    "C/Ku Band",                            // S008
    "Channel ID",                           // S009
    "Co\x9C"
    " nie tak z po\xB3"
    "\xB9"
    "czeniem", // S010 Coś nie tak z połączeniem
    "Cz\xEA"
    "stotliwo\x9C"
    "\xE6", // S011 Częstotliwość
    "Czy jest to zgodne z prawd\xB9"
    "?", // S012 Czy jest to zgodne z prawdą?
    "Czy usun\xB9"
    "\xE6"
    " zaznaczone kana\xB3"
    "y?", // S013 Czy usunąć zaznaczone kanały?
    "Czy usun\xB9"
    "\xE6"
    " zaznaczone satelity i odpowiadaj\xB9"
    "ce im transpondery i kana\xB3"
    "y?", // S014 Czy usunąć zaznaczone satelity i odpowiadające im transpondery i kanały?
    "Czy usun\xB9"
    "\xE6"
    " zaznaczone transpondery i odpowiadaj\xB9"
    "ce im kana\xB3"
    "y?",             // S015 Czy usunąć zaznaczone transpondery i odpowiadające im kanały?
    "DiSEqC",         // S016
    "Dodaj do listy", // S017
    "Dodaj kana\xB3"
    "y",                  // S018 Dodaj kanały
    "Dodaj satelit\xEA",  // S019 Dodaj satelitę
    "Dodaj transpondery", // S020
    "Edycja kana\xB3"
    "u",                    // S021 Edycja kanału
    "Edycja satelity",      // S022
    "Edycja transpondera",  // S023
    "Edytuj kana\xB3",      // S024 Edytuj kanał
    "Edytuj satelit\xEA",   // S025 Edytuj satelitę
    "Edytuj transponder",   // S026
    "Fashion",              // S027
    "FAV",                  // S028
    "FEC",                  // S029
    "inwersja zaznaczenia", // S030
    "Kana\xB3",             // S031 Kanał
    "Kana\xB3"
    "y", // S032 Kanały
    "Kana\xB3"
    "y na transponderach", // S033 Kanały na transponderach
    "Kana\xB3"
    "y na transponderze", // S034 Kanały na transponderze
    "Kids",               // S035
    "Lista zosta\xB3"
    "a zmieniona. Zapisa\xE6"
    " zmiany?", // S036 Lista została zmieniona. Zapisać zmiany?
    "LNB Type", // S037
    "LNB1",     // S038
    "LNB2",     // S039
    "Locked",   // S040
    "Masz zamiar wys\xB3"
    "a\xE6"
    " oprogramowanie do tunera.", // S041 Masz zamiar wysłać oprogramowanie do tunera.
    "Movies",                     // S042
    "Music",                      // S043
    "Naziemna",                   // S044
    "Nazwa kana\xB3"
    "u",                           // S045 Nazwa kanału
    "Nazwa satelity",              // S046
    "News",                        // S047
    "Nie",                         // S048
    "Nieodpowiedni format pliku.", // S049
    "Nieprawid\xB3"
    "owa wielko\x9C"
    "\xE6"
    " pliku",                             // S050 Nieprawidłowa wielkość pliku
    "Nr satelity",                        // S051
    "Nr transp",                          // S052
    "O programie",                        // S053
    "Odczyt listy z tunera",              // S054
    "Odczyt oprogramowania z odbiornika", // S055
    "Odczytaj list\xEA"
    " z tunera",                                                   // S056 Odczytaj listę z tunera
    "OK",                                                          // S057
    "Oprogramowanie przetransferowane. Poczekaj do resetu tunera", // S058
    "Otw\xF3"
    "rz",                 // S059 Otwórz
    "Pasek informacyjny", // S060
    "Pasek program\xF3"
    "w dodatkowych",               // S061 Pasek programów dodatkowych
    "Pasek standardowy",           // S062
    "Pasek statusu",               // S063
    "Pasek ustawie\xF1",           // S064 Pasek ustawień
    "Pilot",                       // S065
    "Plik",                        // S066
    "Plik aplikacji nie istnieje", // S067
    "Pliki binarne (*.bin)|*.bin", // S068
    "Pliki list (*.cch)|*.cch",    // S069
    "pod\xB3"
    "\xB9"
    "czony jest do portu",  // S070 podłączony jest do portu
    "Polaryzacja",          // S071
    "port",                 // S072
    "Port COM:",            // S073
    "Potwierd\x9F",         // S074 Potwierdź
    "Pozycja geograficzna", // S075
    "PCR PID",              // S076
    "Problem z po\xB3"
    "\xB9"
    "czeniem na COM", // S077 Problem z połączeniem na COM
    "Prosz\xEA"
    " czeka\xE6"
    "\x85", // S078 Proszę czekać…
    "Przenie\x9C"
    " zaznaczone przed\x85",       // S079 Przenieś zaznaczone przed…
    "Przypisz zaznaczone do list", // S080
    "Radio",                       // S081
    "Robisz to \x9C"
    "wiadomie i na w\xB3"
    "asn\xB9"
    " odpowiedzialno\x9C"
    "\xE6"
    ".",         // S082 Robisz to świadomie i na własną odpowiedzialność.
    "Satelita",  // S083
    "Satelity",  // S084
    "Science",   // S085
    "Scrambled", // S086
    "Sport",     // S087
    "Sprawdzi\xB3"
    "e\x9C"
    " wszystkie ustawienia?", // S088 Sprawdziłeś wszystkie ustawienia?
    "SR",                     // S089
    "Szeroko\x9C"
    "\xE6", // S090 Szerokość
    "Tak",  // S091
    "To nie jest oprogramowanie do tego tunera lub problem z po\xB3"
    "\xB9"
    "czeniem.", // S092 To nie jest oprogramowanie do tego tunera lub problem z połączeniem.
    "To oprogramowanie nie jest przeznaczone dla tego tunera", // S093
    "Transfer oprogramowania",                                 // S094
    "Transfer zako\xF1"
    "czony sukcesem", // S095 Transfer zakończony sukcesem
    "Transmisja zosta\xB3"
    "a przerwana",               // S096 Transmisja została przerwana
    "Transponder",               // S097
    "Transpondery",              // S098
    "Transpondery na satelicie", // S099
    "Tuner",                     // S100
    "TV",                        // S101
    "TXT PID",                   // S102
    "Typ tumera",                // S103
    "Ustawienia",                // S104
    "Ustawienia programu",       // S105
    "Usu\xF1"
    " kana\xB3"
    "y", // S106 Usuń kanały
    "Usu\xF1"
    " satelit\xEA", // S107 Usuń satelitę
    "Usu\xF1"
    " transpondery", // S108 Usuń transpondery
    "Usu\xF1"
    " z listy",                    // S109 Usuń z listy
    "Video PID",                   // S110
    "wg listy",                    // S111
    "wg statusu",                  // S112
    "Widok",                       // S113
    "wszystkie",                   // S114
    "Wybierz plik oprogramowania", // S115
    "Wyszukaj kana\xB3"
    "y", // S116 Wyszukaj kanały
    "z bie\xBF"
    "\xB9"
    "cego satelity", // S117 z bieżącego satelity
    "z bie\xBF"
    "\xB9"
    "cego transpondera", // S118 z bieżącego transpondera
    "z satelity",        // S119
    "z transpondera",    // S120
    "Z ustawie\xF1"
    " programu wynika, \xBF"
    "e tuner",                            // S121 Z ustawień programu wynika, że tuner
    "Zamknij",                            // S122
    "Zamknij program",                    // S123
    "Zapis oprogramowania do odbiornika", // S124
    "Zapisz",                             // S125
    "Zapisz jako \x85",                   // S126 Zapisz jako …
    "Zapisz list\xEA"
    " do tunera",                          // S127 Zapisz listę do tunera
    "Zapisz plik oprogramowania jako\x85", // S128 Zapisz plik oprogramowania jako…
    "Zaznacz kana\xB3"
    "y",                    // S129 Zaznacz kanały
    "Zaznacz transpondery", // S130
    "Zewn\xEA"
    "trzny prog.1:", // S131 Zewnętrzny prog.1:
    "Zewn\xEA"
    "trzny prog.2:", // S132 Zewnętrzny prog.2:
    "Zewn\xEA"
    "trzny prog.3:", // S133 Zewnętrzny prog.3:
    "Z\xB3"
    "a odpowied\x9F"
    " tunera", // S134 Zła odpowiedź tunera
    "Z\xB3"
    "y numer kana\xB3"
    "u",                          // S135 Zły numer kanału
    "Zmiana przypisania do list", // S136
    "Import listy z SatcoDX",     // S137
    "B\xB3"
    "\xB9"
    "d podczas pobierania danych z SatcoDX.", // S138 Błąd podczas pobierania danych z SatcoDX.
    "Tylko FTA",                              // S139
    "Wszystkie j\xEA"
    "zyki",              // S140 Wszystkie języki
    "Systemy kodowania", // S141
    "J\xEA"
    "zyki",       // S142 Języki
    "Nowa lista", // S143
    "Do\xB3"
    "\xB9"
    "cz kana\xB3"
    "y",            // S144 Dołącz kanały
    "Aktualizacja", // S145
    "Wyczy\x9C"
    "\xE6"
    " oznakowania", // S146 Wyczyść oznakowania
    "Edycja",       // S147
    "Kopiuj",       // S148
    "Wytnij",       // S149
    "Wklej",        // S150
    "Cofnij",       // S151
    "Pon\xF3"
    "w", // S152 Ponów
};

} // namespace

std::string TextKeyName(int key) {
    char name[8];
    std::snprintf(name, sizeof name, "S%03d", key);
    return name;
}

std::string_view DefaultText(int key, TextPlace place) {
    assert(key >= 1 && key <= kTextKeyCount);
    if (place == TextPlace::Second) {
        if (key == 76)
            return "PRC PID";
        if (key == 103)
            return "Typ tunera";
    }
    return kDefaultTexts[static_cast<std::size_t>(key - 1)];
}

} // namespace kavrelix
