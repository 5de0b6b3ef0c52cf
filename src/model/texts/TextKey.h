#pragma once

#include "model/texts/TextKeyFwd.h"

namespace kavrelix {

// The translatable texts by their language-file keys (the value is the
// number): S001 to S152 are the system's own, S151 and S152 naming undo and
// redo in the "Edycja" menu; from S153 on they are this program's messages.
// "%1", "%2" in a text stand for what the message fills in.
// The comments give the built-in Polish texts.
enum class TextKey : TextKeyNumber {
    Volt012 = 1,                 // S001 "0/12 Volt"
    Tone22kHz = 2,               // S002 "22 kHz tone"
    SettingsBanner = 3,          // S003 "Aktualne ustawienia programu: Tuner "
    Cancel = 4,                  // S004 "Anuluj"
    ApplicationFilter = 5,       // S005 "Aplikacje (*.exe)|*.exe"
    AudioPid = 6,                // S006 "Audio PID"
    NoAnswerFromReceiver = 7,    // S007 "Brak odpowiedzi z tunera"
    Band = 8,                    // S008 "C/Ku Band"
    ChannelId = 9,               // S009 "Channel ID"
    ConnectionWrong = 10,        // S010 "Coś nie tak z połączeniem"
    Frequency = 11,              // S011 "Częstotliwość"
    IsThisCorrect = 12,          // S012 "Czy jest to zgodne z prawdą?"
    DeleteChannelsQuestion = 13, // S013 "Czy usunąć zaznaczone kanały?"
    DeleteSatellitesQuestion =
        14, // S014 "Czy usunąć zaznaczone satelity i odpowiadające im transpondery i kanały?"
    DeleteTranspondersQuestion =
        15,            // S015 "Czy usunąć zaznaczone transpondery i odpowiadające im kanały?"
    DiSEqC = 16,       // S016 "DiSEqC"
    AddToList = 17,    // S017 "Dodaj do listy"
    AddChannels = 18,  // S018 "Dodaj kanały"
    AddSatellite = 19, // S019 "Dodaj satelitę"
    AddTransponders = 20,          // S020 "Dodaj transpondery"
    ChannelEditorCaption = 21,     // S021 "Edycja kanału"
    SatelliteEditorCaption = 22,   // S022 "Edycja satelity"
    TransponderEditorCaption = 23, // S023 "Edycja transpondera"
    EditChannel = 24,              // S024 "Edytuj kanał"
    EditSatellite = 25,            // S025 "Edytuj satelitę"
    EditTransponder = 26,          // S026 "Edytuj transponder"
    Fashion = 27,                  // S027 "Fashion"
    Fav = 28,                      // S028 "FAV"
    Fec = 29,                      // S029 "FEC"
    InvertSelection = 30,          // S030 "inwersja zaznaczenia"
    Channel = 31,                  // S031 "Kanał"
    Channels = 32,                 // S032 "Kanały"
    ChannelsOnTransponders = 33,   // S033 "Kanały na transponderach"
    ChannelsOnTransponder = 34,    // S034 "Kanały na transponderze"
    Kids = 35,                     // S035 "Kids"
    SaveChangesQuestion = 36,      // S036 "Lista została zmieniona. Zapisać zmiany?"
    LnbType = 37,                  // S037 "LNB Type"
    Lnb1 = 38,                     // S038 "LNB1"
    Lnb2 = 39,                     // S039 "LNB2"
    Locked = 40,                   // S040 "Locked"
    FirmwareWriteWarning = 41,     // S041 "Masz zamiar wysłać oprogramowanie do tunera."
    Movies = 42,                   // S042 "Movies"
    Music = 43,                    // S043 "Music"
    Terrestrial = 44,              // S044 "Naziemna"
    ChannelName = 45,              // S045 "Nazwa kanału"
    SatelliteName = 46,            // S046 "Nazwa satelity"
    News = 47,                     // S047 "News"
    No = 48,                       // S048 "Nie"
    WrongFileFormat = 49,          // S049 "Nieodpowiedni format pliku."
    WrongFileSize = 50,            // S050 "Nieprawidłowa wielkość pliku"
    SatelliteNumber = 51,          // S051 "Nr satelity"
    TransponderNumber = 52,        // S052 "Nr transp"
    About = 53,                    // S053 "O programie"
    ListReadCaption = 54,          // S054 "Odczyt listy z tunera"
    ReadFirmware = 55,             // S055 "Odczyt oprogramowania z odbiornika"
    ReadList = 56,                 // S056 "Odczytaj listę z tunera"
    Ok = 57,                       // S057 "OK"
    FirmwareTransferred = 58, // S058 "Oprogramowanie przetransferowane. Poczekaj do resetu tunera"
    Open = 59,                // S059 "Otwórz"
    InfoBar = 60,             // S060 "Pasek informacyjny"
    ProgramsBar = 61,         // S061 "Pasek programów dodatkowych"
    StandardBar = 62,         // S062 "Pasek standardowy"
    StatusBar = 63,           // S063 "Pasek statusu"
    SettingsBar = 64,         // S064 "Pasek ustawień"
    Remote = 65,              // S065 "Pilot"
    File = 66,                // S066 "Plik"
    ProgramMissing = 67,      // S067 "Plik aplikacji nie istnieje"
    BinaryFileFilter = 68,    // S068 "Pliki binarne (*.bin)|*.bin"
    ListFileFilter = 69,      // S069 "Pliki list (*.cch)|*.cch"
    IsConnectedToPort = 70,   // S070 "podłączony jest do portu"
    Polarisation = 71,        // S071 "Polaryzacja"
    Port = 72,                // S072 "port"
    ComPortLabel = 73,        // S073 "Port COM:"
    ConfirmCaption = 74,      // S074 "Potwierdź"
    OrbitalPosition = 75,     // S075 "Pozycja geograficzna"
    PcrPid = 76,              // S076 "PCR PID"
    ConnectionProblemOnCom = 77, // S077 "Problem z połączeniem na COM"
    PleaseWait = 78,             // S078 "Proszę czekać…"
    MoveSelectedBefore = 79,     // S079 "Przenieś zaznaczone przed…"
    AssignToLists = 80,          // S080 "Przypisz zaznaczone do list"
    Radio = 81,                  // S081 "Radio"
    AtYourOwnRisk = 82,          // S082 "Robisz to świadomie i na własną odpowiedzialność."
    Satellite = 83,              // S083 "Satelita"
    Satellites = 84,             // S084 "Satelity"
    Science = 85,                // S085 "Science"
    Scrambled = 86,              // S086 "Scrambled"
    Sport = 87,                  // S087 "Sport"
    CheckedAllSettings = 88,     // S088 "Sprawdziłeś wszystkie ustawienia?"
    SymbolRate = 89,             // S089 "SR"
    Bandwidth = 90,              // S090 "Szerokość"
    Yes = 91,                    // S091 "Tak"
    NotFirmwareOrConnection =
        92, // S092 "To nie jest oprogramowanie do tego tunera lub problem z połączeniem."
    FirmwareNotForReceiver = 93,  // S093 "To oprogramowanie nie jest przeznaczone dla tego tunera"
    FirmwareTransfer = 94,        // S094 "Transfer oprogramowania"
    TransferSucceeded = 95,       // S095 "Transfer zakończony sukcesem"
    TransferInterrupted = 96,     // S096 "Transmisja została przerwana"
    Transponder = 97,             // S097 "Transponder"
    Transponders = 98,            // S098 "Transpondery"
    TranspondersOnSatellite = 99, // S099 "Transpondery na satelicie"
    Tuner = 100,                  // S100 "Tuner"
    Tv = 101,                     // S101 "TV"
    TxtPid = 102,                 // S102 "TXT PID"
    ReceiverType = 103,           // S103 "Typ tumera"
    Settings = 104,               // S104 "Ustawienia"
    ProgramSettings = 105,        // S105 "Ustawienia programu"
    DeleteChannels = 106,         // S106 "Usuń kanały"
    DeleteSatellite = 107,        // S107 "Usuń satelitę"
    DeleteTransponders = 108,     // S108 "Usuń transpondery"
    RemoveFromList = 109,         // S109 "Usuń z listy"
    VideoPid = 110,               // S110 "Video PID"
    ByList = 111,                 // S111 "wg listy"
    ByStatus = 112,               // S112 "wg statusu"
    View = 113,                   // S113 "Widok"
    All = 114,                    // S114 "wszystkie"
    ChooseFirmwareFile = 115,     // S115 "Wybierz plik oprogramowania"
    SearchChannels = 116,         // S116 "Wyszukaj kanały"
    OfCurrentSatellite = 117,     // S117 "z bieżącego satelity"
    OfCurrentTransponder = 118,   // S118 "z bieżącego transpondera"
    OfSatellite = 119,            // S119 "z satelity"
    OfTransponder = 120,          // S120 "z transpondera"
    SettingsSayReceiver = 121,    // S121 "Z ustawień programu wynika, że tuner"
    Close = 122,                  // S122 "Zamknij"
    CloseProgram = 123,           // S123 "Zamknij program"
    WriteFirmware = 124,          // S124 "Zapis oprogramowania do odbiornika"
    Save = 125,                   // S125 "Zapisz"
    SaveAs = 126,                 // S126 "Zapisz jako …"
    WriteList = 127,              // S127 "Zapisz listę do tunera"
    SaveFirmwareAs = 128,         // S128 "Zapisz plik oprogramowania jako…"
    SelectChannels = 129,         // S129 "Zaznacz kanały"
    SelectTransponders = 130,     // S130 "Zaznacz transpondery"
    ExternalProgram1 = 131,       // S131 "Zewnętrzny prog.1:"
    ExternalProgram2 = 132,       // S132 "Zewnętrzny prog.2:"
    ExternalProgram3 = 133,       // S133 "Zewnętrzny prog.3:"
    WrongAnswer = 134,            // S134 "Zła odpowiedź tunera"
    BadChannelNumber = 135,       // S135 "Zły numer kanału"
    ChangeListAssignment = 136,   // S136 "Zmiana przypisania do list"
    ImportSatcoDx = 137,          // S137 "Import listy z SatcoDX"
    SatcoDxDownloadError = 138,   // S138 "Błąd podczas pobierania danych z SatcoDX."
    FtaOnly = 139,                // S139 "Tylko FTA"
    AllLanguages = 140,           // S140 "Wszystkie języki"
    EncryptionSystems = 141,      // S141 "Systemy kodowania"
    Languages = 142,              // S142 "Języki"
    NewList = 143,                // S143 "Nowa lista"
    AppendChannels = 144,         // S144 "Dołącz kanały"
    Update = 145,                 // S145 "Aktualizacja"
    ClearMarks = 146,             // S146 "Wyczyść oznakowania"
    Edit = 147,                   // S147 "Edycja"
    Copy = 148,                   // S148 "Kopiuj"
    Cut = 149,                    // S149 "Wytnij"
    Paste = 150,                  // S150 "Wklej"
    Undo = 151,                   // S151 "Cofnij"
    Redo = 152,                   // S152 "Ponów"
    // The program's own messages.
    // S153 "Obraz pamięci odczytany z tunera jest uszkodzony: %1 Wczytać to, co udało się
    // odczytać? Takiej listy nie będzie można zapisać do tunera."
    DamagedReadQuestion = 153,
    // S154 "Ta lista pochodzi z uszkodzonego odczytu z tunera i nie zostanie do niego zapisana.
    // Odczytaj listę jeszcze raz."
    DamagedListNotWritten = 154,
    ListWasRead = 155,    // S155 "Lista odczytana z tunera."
    ListWasWritten = 156, // S156 "Lista zapisana do tunera."
    Untitled = 157,       // S157 "bez nazwy"
    // S158 "Schowek zawiera kanały TV; można je wkleić tylko do listy TV."
    PasteTvIntoTvOnly = 158,
    // S159 "Schowek zawiera kanały radiowe; można je wkleić tylko do listy radiowej."
    PasteRadioIntoRadioOnly = 159,
    // S160 "Nie można otworzyć pliku „%1”. %2"
    FileCannotOpen = 160,
    // S161 "Nie można odczytać pliku „%1”. %2"
    FileCannotRead = 161,
    // S162 "Plik „%1” jest za duży (%2 {%2:bajt|bajty|bajtów}; oczekiwano najwyżej %3)."
    FileTooLarge = 162,
    // S163 "Nie można utworzyć pliku „%1”. %2"
    FileCannotCreate = 163,
    // S164 "Nie można zapisać pliku „%1”. %2"
    FileCannotWrite = 164,
    // S165 "Plik lub folder nie istnieje."
    NoSuchFile = 165,
    // S166 "Brak uprawnień."
    NoPermission = 166,
    // S167 "To jest folder."
    IsAFolder = 167,
    // S168 "Brak miejsca na dysku."
    DiskFull = 168,
    // S169 "Dysk jest tylko do odczytu."
    ReadOnlyDisk = 169,
    // S170 "Plik „%1” nie jest plikiem listy Kavrelix. %2"
    NotAListFile = 170,
    // S171 "Nie można otworzyć pliku listy „%1”. %2"
    ListFileCannotOpen = 171,
    // S172 "Plik kończy się za wcześnie: urywa się w miejscu „%1” (bajt %2)."
    FileEndsTooEarly = 172,
    // S173 "Plik podaje liczbę %2: %1 (bajt %3); lista mieści najwyżej %4."
    FileDeclaresTooMany = 173,
    // S174 "„%1” nie jest prawidłową liczbą całkowitą (%2, bajt %3)."
    NotAnInteger = 174,
    // S175 "Transponder %1 wskazuje na satelitę %2, którego lista nie ma."
    TransponderWithoutSatellite = 175,
    // S176 "Kanał TV %1 wskazuje na transponder %2, którego lista nie ma."
    TvChannelWithoutTransponder = 176,
    // S177 "Kanał radiowy %1 wskazuje na transponder %2, którego lista nie ma."
    RadioChannelWithoutTransponder = 177,
    // S178 "nagłówek"
    PlaceHeader = 178,
    // S179 "liczba %1"
    PlaceCount = 179,
    // S180 "satelita %1"
    PlaceSatellite = 180,
    // S181 "transponder %1"
    PlaceTransponder = 181,
    // S182 "kanał TV %1"
    PlaceTvChannel = 182,
    // S183 "kanał radiowy %1"
    PlaceRadioChannel = 183,
    // S184 "{%1:satelita|satelity|satelitów}"
    SatellitesWord = 184,
    // S185 "{%1:transponder|transpondery|transponderów}"
    TranspondersWord = 185,
    // S186 "{%1:kanał TV|kanały TV|kanałów TV}"
    TvChannelsWord = 186,
    // S187 "{%1:kanał radiowy|kanały radiowe|kanałów radiowych}"
    RadioChannelsWord = 187,
    // S188 "Zaznaczenie wskazuje pozycję %1, a lista ma %2 {%2:pozycję|pozycje|pozycji}; nic nie
    // zostało zmienione."
    SelectionOutOfRange = 188,
    // S189 "Nie ma pozycji %1, na którą można upuścić; lista ma %2 {%2:pozycję|pozycje|pozycji}."
    NoDropTarget = 189,
    // S190 "Nie można upuścić pozycji na zaznaczoną pozycję."
    DropOnSelected = 190,
    // S191 "Numery kanałów zaczynają się od 1; nie ma kanału %1, przed który można przenieść."
    ChannelNumbersStartAtOne = 191,
    // S192 "Na liście nie ma kanału %1."
    NoSuchChannel = 192,
    // S193 "Lista mieści najwyżej %1 %2; nie ma już miejsca na kolejne %3 (zostało go na %4). Nic
    // nie zostało zmienione."
    ListFull = 193,
    // S194 "Pozycja naziemna pozostaje satelitą 1 listy KR 411 ST; nic nie zostało zmienione."
    TerrestrialEntryStays = 194,
    // S195 "Lista wskazuje na transpondery lub satelity, których nie ma; nic nie zostało
    // zmienione."
    ReferencesBroken = 195,
    // S196 "Lista wskazuje na transpondery lub satelity, których nie ma; nie można jej zapisać do
    // tunera."
    ReferencesBrokenNoWrite = 196,
    // S197 "Nowe transpondery należą do satelity %1, którego lista nie ma; najpierw dodaj
    // satelitę."
    NewTranspondersNeedSatellite = 197,
    // S198 "Wklejenie tych kanałów wymaga więcej %1, niż lista może pomieścić (%2). Nic nie
    // zostało zmienione."
    PasteNeedsMoreRoom = 198,
    // S199 "Blok schowka ma %1 {%1:bajt|bajty|bajtów}, za mało, by zmieścić liczbę kanałów."
    ClipboardTooShort = 199,
    // S200 "Blok schowka zapowiada %1 {%1:kanał|kanały|kanałów}, a zawiera %2."
    ClipboardCountWrong = 200,
    // S201 "Nie można zapisać ustawień: %1"
    SettingsNotSaved = 201,
    // S202 "Nie można odczytać pliku ustawień; użyto ustawień domyślnych. %1"
    SettingsUnreadable = 202,
    // S203 "Nazwy sekcji „%1” nie można zapisać w pliku profilu."
    ProfileSectionName = 203,
    // S204 "Nazwy klucza „%1” nie można zapisać w pliku profilu."
    ProfileKeyName = 204,
    // S205 "Wartość „%1” zawiera znak końca wiersza i nie można jej zapisać w pliku profilu."
    ProfileValueLineBreak = 205,
    // S206 "Wartość „%1” jest dłuższa niż %2 {%2:znak|znaki|znaków}."
    ProfileValueTooLong = 206,
    // S207 "pominięto %1 {%1:pozycję|pozycje|pozycji}: %2."
    ImageEntriesLeftOut = 207,
    // S208 "Obraz pamięci odczytany z tunera był uszkodzony; %1"
    ImageWasDamaged = 208,
    // S209 "%1 {%1:satelita|satelity|satelitów} poza końcem obszaru satelitów"
    SatellitesPastArea = 209,
    // S210 "%1 {%1:transponder|transpondery|transponderów} poza końcem obszaru transponderów"
    TranspondersPastArea = 210,
    // S211 "%1 {%1:kanał|kanały|kanałów} poza końcem obszaru kanałów"
    ChannelsPastArea = 211,
    // S212 "%1 {%1:transponder|transpondery|transponderów} satelity, którego lista nie ma"
    TranspondersWithoutSatellite = 212,
    // S213 "%1 {%1:kanał|kanały|kanałów} transpondera, którego lista nie ma"
    ChannelsWithoutTransponder = 213,
    // S214 "%1 {%1:kanał|kanały|kanałów} ponad 4000, które mieści lista TV lub radiowa"
    ChannelsPastTable = 214,
    // S215 "Szukany tekst zawiera znaki, których nie może zawierać nazwa kanału."
    SearchTextUnencodable = 215,
    // S216 "Wszystkie programy (*)|*"
    AllProgramsFilter = 216,
    // S217 "Port szeregowy %1 nie istnieje. Sprawdź kabel i port wybrany w ustawieniach."
    PortMissing = 217,
    // S218 "Brak uprawnień do portu szeregowego %1. Dodaj swojego użytkownika do grupy „dialout”
    // (sudo adduser $USER dialout) i zaloguj się ponownie."
    PortNoPermission = 218,
    // S219 "Port szeregowy %1 jest używany przez inny program. Zamknij ten program i spróbuj
    // ponownie."
    PortBusy = 219,
    // S220 "%1 nie jest portem szeregowym. Wybierz port tunera w ustawieniach."
    PortNotSerial = 220,
    // S221 "Nie można otworzyć portu szeregowego %1: %2"
    PortCannotOpen = 221,
    // S222 "Port szeregowy %1 przestał działać: przejściówkę odłączono albo urządzenie uległo
    // awarii."
    PortStopped = 222,
    // S223 "Zapis do portu szeregowego %1 nie powiódł się."
    PortWriteFailed = 223,
    // S224 "Port szeregowy nie jest otwarty."
    PortNotOpen = 224,
    // S225 "Zapis przerwał się, gdy tuner przyjął już część listy: lista w tunerze może być teraz
    // niepełna. Zapisać listę do tunera ponownie?"
    WriteAgainQuestion = 225,
    // S226 "„%1” nie jest prawidłową liczbą całkowitą."
    BoxNotAnInteger = 226,
    // S227 "„%1” nie jest prawidłową liczbą."
    BoxNotANumber = 227,
    // S228 "Na liście nie ma transpondera %1."
    NoSuchTransponder = 228,
    // S229 "Na liście nie ma satelity %1."
    NoSuchSatellite = 229,
    // S230 "Pozycji naziemnej listy KR 411 ST nie można edytować."
    TerrestrialEntryNotEdited = 230,
    // S231 "Kanał radiowy nie ma Video PID."
    RadioHasNoVideoPid = 231,
    // S232 "Nazwa zawiera znaki, których lista nie może zawierać."
    NameNotEncodable = 232,
    // S233 "bez zmiany: %1"
    TransponderKept = 233,
    // S234 "Adres: %1"
    ListingAddress = 234,
    // S235 "Przez %1 s nie nadeszła żadna część listy."
    DownloadStalled = 235,
    // S236 "Plik pod tym adresem ma ponad %1 MiB, więc nie jest listą SatcoDX."
    DownloadTooLarge = 236,
    // S237 "Serwer przekierował zapytanie zbyt wiele razy."
    DownloadTooManyRedirects = 237,
    // S238 "Serwer odpowiedział: %1 %2"
    DownloadHttpStatus = 238,
    // S239 "„%1” nie jest adresem http, https ani file."
    DownloadUnsupportedAddress = 239,
    // S240 "Pobieranie nie powiodło się: %1"
    DownloadFailed = 240,
    // S241 "%1: pominięto rekordy, których nie można odczytać (%2)."
    ListingRecordsSkipped = 241,
    // S242 "%1: lista ma już 255 satelitów; kanałów tego satelity nie zaimportowano."
    ListingSatelliteLimit = 242,
    // S243 "%1: plik SatList.sat nie podaje adresu listy; satelitę pominięto."
    ListingNoAddress = 243,
    // S244 "Nie znaleziono pliku %1 (szukano w: %2)."
    SupportFileMissing = 244,
    // S245 "Plik %1 ma więcej pozycji niż %2; wczytano pierwsze %2."
    SupportFileBeyondCapacity = 245,
    // S246 "Plik %1 kończy się niepełnym wpisem (%2 {%2:bajt|bajty|bajtów}); pominięto go."
    SupportFileDamaged = 246,
    // S247 "Import z SatcoDX potrzebuje plików SatList.sat, Crypt.kve i Langs.kve. Umieść je w
    // folderze %1 i uruchom program ponownie."
    ImportNeedsSupportFiles = 247,
    // S248 "Zaznacz przynajmniej jednego satelitę."
    ImportNoSatellite = 248,
    // S249 "%1: system „%2” ma więcej niż %3 kodów; wczytano pierwsze %3."
    SupportFileTooManyCodes = 249,
    // S250 "„%1” nie jest zwykłym plikiem (to %2); nie można go odczytać."
    NotARegularFile = 250,
    // S251 "Satelita %1 nazywa się „New Satno a”: tuner uznaje tę nazwę za koniec listy satelitów
    // i straciłby satelity po nim, z ich transponderami i kanałami. Zmień jego nazwę przed zapisem
    // do tunera."
    SatellitePlaceholderName = 251,
    // S252 "Tuner uznaje nazwę „New Satno a” za koniec listy satelitów: satelity po tym nie
    // zostaną zapisane do tunera."
    SatellitePlaceholderNameTyped = 252,
    // S253 "Tuner nie potwierdził końca zapisu, ale mógł już przyjąć nową listę. Odczytać listę z
    // tunera, aby to sprawdzić?"
    WriteEndNotConfirmed = 253,
    // S254 "Nie można zachować poprzedniej wersji pliku jako %1 (%2). Zapisać listę mimo to?"
    PreviousVersionNotKept = 254,
    // S255 "Kavrelix nie został poprawnie zamknięty. Zachowały się niezapisane zmiany listy %1 z
    // %2. Przywrócić je?"
    RestoreUnsavedQuestion = 255,
    // S256 "Zachowanych zmian z pliku %1 nie można odczytać: %2"
    RecoveryFileDamaged = 256,
    // S257 "Przed zapisem odczytaj i &zachowaj listę z tunera"
    BackupBeforeWriteOption = 257,
    // S258 "Lista z tunera została zachowana w pliku %1."
    ReceiverListKept = 258,
    // S259 "Nie udało się odczytać listy z tunera przed zapisem (%1). Zapisać listę mimo to?"
    BackupReadFailed = 259,
    // S260 "Odczyt listy z tunera do kopii zapasowej..."
    ReadingReceiverBackup = 260,
    // S261 "Sprawdź listę"
    CheckListCommand = 261,
    // S262 "Sprawdzenie listy"
    ListCheckTitle = 262,
    // S263 "Rodzaj"
    CheckColumnKind = 263,
    // S264 "Miejsce"
    CheckColumnPlace = 264,
    // S265 "Opis"
    CheckColumnMessage = 265,
    // S266 "Błąd"
    CheckError = 266,
    // S267 "Ostrzeżenie"
    CheckWarning = 267,
    // S268 "Błędy: %1, ostrzeżenia: %2"
    CheckSummary = 268,
    // S269 "Dwukrotne kliknięcie wiersza albo Enter pokazuje ten rekord na liście."
    CheckHint = 269,
    // S270 "Lista ma błędy, przez które nie może być zapisana do tunera. Popraw je i zapisz listę
    // ponownie."
    CheckWriteRefused = 270,
    // S271 "Lista jest w porządku: sprawdzenie nie znalazło błędów ani ostrzeżeń."
    CheckListIsFine = 271,
    // S272 "Sprawdzenie listy dało ostrzeżenia (%1), pierwsze z nich: %2. Zapisać listę do tunera
    // mimo to?"
    CheckWarningsWriteQuestion = 272,
    // S273 "Lista"
    CheckPlaceList = 273,
    // S274 "TV %1"
    CheckPlaceTv = 274,
    // S275 "Radio %1"
    CheckPlaceRadio = 275,
    // S276 "Transponder %1"
    CheckPlaceTransponder = 276,
    // S277 "Satelita %1"
    CheckPlaceSatellite = 277,
    // S278 "Lista jest dla tunera %1, nie dla %2"
    CheckWrongReceiverType = 278,
    // S279 "Kanał wskazuje na transponder %1, którego nie ma na liście"
    CheckChannelTransponderMissing = 279,
    // S280 "Transponder wskazuje na satelitę %1, którego nie ma na liście"
    CheckTransponderSatelliteMissing = 280,
    // S281 "Video PID jest równy 0"
    CheckVideoPidZero = 281,
    // S282 "Audio PID jest równy 0"
    CheckAudioPidZero = 282,
    // S283 "Nazwa jest pusta"
    CheckNameEmpty = 283,
    // S284 "Ten sam program co %1 (ten sam transponder i Channel ID)"
    CheckSameService = 284,
    // S285 "Żaden kanał nie korzysta z tego transpondera"
    CheckTransponderUnused = 285,
    // S286 "Satelita nie ma transponderów"
    CheckSatelliteWithoutTransponders = 286,
    // S287 "Zaznacz duplikaty"
    SelectDuplicates = 287,
    // S288 "ten sam transponder i Channel ID"
    DuplicatesSameService = 288,
    // S289 "ta sama nazwa"
    DuplicatesSameName = 289,
    // S290 "Na liście nie ma kanałów, które powtarzają wcześniejsze."
    NoDuplicates = 290,
    // S291 "Eksport do CSV…"
    CsvExport = 291,
    // S292 "Import z CSV…"
    CsvImport = 292,
    // S293 "Zastosuj kolejność z listy wzorcowej…"
    ApplyReferenceOrder = 293,
    // S294 "Pliki CSV (*.csv)|*.csv"
    CsvFileFilter = 294,
    // S295 "Listy wzorcowe (*.cch *.csv)|*.cch *.csv"
    ReferenceFileFilter = 295,
    // S296 "Nie można zaimportować pliku CSV „%1”; nic nie zostało zmienione. %2"
    CsvFileRefused = 296,
    // S297 "Pliku „%1” nie można użyć jako listy wzorcowej; nic nie zostało zmienione. %2"
    ReferenceFileRefused = 297,
    // S298 "Wiersz %1 nie jest nagłówkiem eksportu kanałów do CSV."
    CsvWrongHeader = 298,
    // S299 "Wiersz %1 ma %2 {%2:pole|pola|pól}; oczekiwano %3."
    CsvWrongFieldCount = 299,
    // S300 "Wiersz %1, kolumna %2: „%3” nie jest prawidłową liczbą całkowitą."
    CsvBadNumber = 300,
    // S301 "Wiersz %1, kolumna %2: „%3” nie ma żadnej z postaci: %4."
    CsvBadValue = 301,
    // S302 "Wiersz %1: cudzysłów otwarty w tym wierszu nie jest zamknięty."
    CsvQuoteNotClosed = 302,
    // S303 "Wiersz %1: cudzysłów w środku pola albo tekst po zamykającym cudzysłowie."
    CsvStrayQuote = 303,
    // S304 "Dopasowano %1 z %2 {%2:wiersza|wierszy|wierszy} pliku CSV; kanały przyjęły ich
    // kolejność, nazwy i oznaczenia."
    CsvRowsMatched = 304,
    // S305 "{%2:Wiersz|Wiersze|Wiersze} bez pasującego kanału: %1."
    CsvRowsUnmatched = 305,
    // S306 "{%2:Nazwy z wiersza|Nazw z wierszy|Nazw z wierszy} %1 nie można zapisać w stronie
    // kodowej listy; {%2:ten kanał zachował swoją nazwę|te kanały zachowały swoje nazwy|te kanały
    // zachowały swoje nazwy}."
    CsvNamesNotEncodable = 306,
    // S307 "Kanały odpowiadające kanałom listy wzorcowej: %1 z %2; przyjęły ich kolejność, nazwy i
    // oznaczenia, a pozostałe stoją za nimi w dotychczasowej kolejności."
    ReferenceChannelsMatched = 307,
    // S308 "Drukuj…"
    Print = 308,
    // S309 "Zapisz jako PDF…"
    SaveAsPdf = 309,
    // S310 "Pliki PDF (*.pdf)|*.pdf"
    PdfFileFilter = 310,
    // S311 "Podgląd wydruku"
    PrintPreviewCaption = 311,
    // S312 "Nr"
    NumberHeading = 312,
    // S313 "Znaczniki"
    MarksHeading = 313,
    // S314 "Nie można utworzyć dokumentu PDF „%1”."
    PdfNotCreated = 314,
    // S315 "Plik „%1” już nie istnieje; usunięto go z listy ostatnio otwieranych plików."
    RecentFileMissing = 315,
    // S316 "Niejednoznaczne dopasowania: %1 (%2); te kanały zostały na swoich miejscach."
    ReferenceChannelsAmbiguous = 316,
    // S317 "Transponder satelity potrzebuje SR co najmniej 3, nie „%1”."
    SymbolRateTooLow = 317,
    // S318 "Pozycja satelity „%1” jest poza zakresem od 0.0 do 180.0 stopni."
    PositionOutOfRange = 318,
    // S319 "Ta lista pochodzi z uszkodzonego odczytu z tunera i jest niepełna. Zapisać ją mimo to?"
    DamagedListSaveQuestion = 319,
    // S320 "Lista odczytana z tunera jest uszkodzona i niepełna."
    ListWasReadDamaged = 320,
    // S321 "Przerwano"
    ImportCancelled = 321,
    // S322 "Urządzenie %1:"
    PortDeviceLabel = 322,
    // S323 "Enter"
    KeyNameReturn = 323,
    // S324 "Insert"
    KeyNameInsert = 324,
    // S325 "Delete"
    KeyNameDelete = 325,
    // S326 "%1 - listy kanałów tunerów Kavrel"
    CreditLine = 326,
    // S327 "Zapis nie przejdzie przez dowiązanie „%1”: należy ono do innego użytkownika (%2)."
    ForeignLinkNotFollowed = 327,
    // S328 "Dowiązanie „%1” prowadzi do pliku, którego nie ma (%2); zapis go nie utworzy."
    DanglingLinkNotFollowed = 328,
    // S329 "SR %1 ma tylko transponder naziemny wpisu DVB-T; tuner przeniósłby kanały tego
    // transpondera na inny."
    CheckTerrestrialFormMisplaced = 329,
    // S330 "Za ostatnim rekordem, który plik deklaruje, {%1:jest jeszcze|są jeszcze|jest jeszcze}
    // %1 {%1:bajt|bajty|bajtów}; liczba rekordów w pliku może być uszkodzona."
    ListFileBytesLeftOver = 330,
    // S331 "Plik listy „%1” jest uszkodzony. %2 Otworzyć tylko rekordy, które plik deklaruje?"
    ListFileOpenDeclaredQuestion = 331,
    // S332 "Pobieranie urwało się po %1 z %2 bajtów."
    DownloadCutShort = 332,
    // S333 "Pobieranie trwało dłużej niż %1 s i zostało przerwane."
    DownloadDeadline = 333,
    // S334 "Pod adresem %1 nie ma żadnych danych."
    ListingEmpty = 334,
    // S335 "Wysłane etapy zapisu: %1 z 5; potwierdzone przez tuner: %2. Co tuner teraz ma, pokaże
    // odczyt listy."
    WriteStoppedStages = 335,
    // S336 "Polaryzacja %1 nie jest ani V (0), ani H (1); tuner nie zapisałby jej takiej."
    CheckPolarityUnknown = 336,
    // S337 "Pozycji „%1” nie da się zapisać w tunerze takiej, jaka jest; tuner miałby „%2”."
    CheckPositionNotKept = 337,
    // S338 "Częstotliwość %1 i SR %2 nie zmieszczą się w tunerze: transponder satelitarny ma
    // częstotliwość do 65535 i SR od 801 do 65535."
    CheckTransponderValuesNotKept = 338,
    // S339 "Plik %1 należy do użytkownika %2. Zapisany przez Ciebie będzie należał do Ciebie
    // (uprawnienia zostaną zachowane). Zapisać mimo to?"
    OwnerChangeQuestion = 339,
    // S340 "Plik %1 należy do użytkownika %2, a zapisany przez Ciebie należałby do Ciebie. Nie
    // zapisano."
    OwnerNotKept = 340,
    // S341 "Najstarsze kroki cofania usunięto: historia zmian zajmuje najwyżej %1 MB."
    UndoStepsDropped = 341,
    // S342 "Eksport do arkusza…"
    SheetExport = 342,
    // S343 "Import z arkusza…"
    SheetImport = 343,
    // S344 "Skoroszyty .xlsx (*.xlsx)|*.xlsx"
    SheetExportFilter = 344,
    // S345 "Arkusze (*.xlsx *.ods)|*.xlsx *.ods"
    SheetImportFilter = 345,
    // S346 "Plik nie jest arkuszem .xlsx ani .ods albo jest uszkodzony: %1"
    SheetUnreadable = 346,
    // S347 "Nie udało się utworzyć arkusza: %1"
    SheetNotMade = 347,
    // S348 "Nie można zaimportować arkusza „%1”; nic nie zostało zmienione. %2"
    SheetFileRefused = 348,
    // S349 "Arkusz „%1”: %2"
    SheetRefused = 349,
    // S350 "Żaden arkusz nie zaczyna się nagłówkiem eksportu kanałów (List, Number, Name…)."
    SheetWithoutChannels = 350,
    // S351 "CSV, pola rozdziela przecinek (*.csv)|*.csv|CSV, pola rozdziela średnik
    // (*.csv)|*.csv|CSV, pola rozdziela tabulator (*.csv)|*.csv"
    CsvSeparatorFilter = 351,
    // S352 "Pola rozdziela %1."
    CsvSeparatorTaken = 352,
    // S353 "Plik nie jest zapisany w UTF-8; odczytano go w stronie kodowej listy."
    CsvReadInListCodePage = 353,
    // S354 "Zmienione nazwy: %1, kanały na innym miejscu: %2, zmienione oznaczenia: %3."
    ImportChangesCounted = 354,
    // S355 "Zachowano %1 {%1:nazwę zmienioną|nazwy zmienione|nazw zmienionych} przez arkusz;
    // {%1:wiersz|wiersze|wiersze}: %2."
    SpreadsheetNamesKept = 355,
    // S356 "Dopasowano %1 z %2 {%2:wiersza|wierszy|wierszy} arkusza; kanały przyjęły ich kolejność,
    // nazwy i oznaczenia."
    SheetRowsMatched = 356,
    // S357 "przecinek"
    CsvComma = 357,
    // S358 "średnik"
    CsvSemicolon = 358,
    // S359 "tabulator"
    CsvTab = 359,
    // S360 "%1 {%1:nowy|nowe|nowych}, %2 {%2:usunięty|usunięte|usuniętych}, %3
    // {%3:zmieniony|zmienione|zmienionych}, %4 {%4:przesunięty|przesunięte|przesuniętych}"
    DiffSummary = 360,
    // S361 "%1 {%1:niejednoznaczny|niejednoznaczne|niejednoznacznych} bez pary"
    DiffAmbiguousCount = 361,
    // S362 "bez zmian"
    DiffMarkSame = 362,
    // S363 "przesunięty"
    DiffMarkMoved = 363,
    // S364 "zmieniony"
    DiffMarkChanged = 364,
    // S365 "usunięty"
    DiffMarkRemoved = 365,
    // S366 "nowy"
    DiffMarkAdded = 366,
    // S367 "niejednoznaczny"
    DiffMarkAmbiguous = 367,
    // S368 "Oznaczenia"
    DiffFieldFlags = 368,
    // S369 "Miejsce na liście"
    DiffFieldPlace = 369,
    // S370 "Otwórz listę do porównania…"
    OpenComparison = 370,
    // S371 "Porównaj z kopią z tunera…"
    CompareWithBackup = 371,
    // S372 "Porównaj z listą w tunerze"
    CompareWithReceiver = 372,
    // S373 "Zamknij porównanie"
    CloseComparison = 373,
    // S374 "Następna różnica"
    NextDifference = 374,
    // S375 "Poprzednia różnica"
    PreviousDifference = 375,
    // S376 "Kopiuj do mojej listy"
    CopyToMyList = 376,
    // S377 "Przyjmij zmianę"
    AcceptChange = 377,
    // S378 "Do porównania: %1"
    ComparedListCaption = 378,
    // S379 "Nie ma dalszych różnic."
    NoFurtherDifference = 379,
    // S380 "Listy są takie same."
    ListsAreEqual = 380,
    // S381 "Zaznaczone kanały nie mają innej wersji na drugiej liście."
    NothingToAccept = 381,
    // S382 "Zmienione: %1"
    ChangedFieldsTip = 382,
    // S383 "lista w tunerze"
    ReceiverListName = 383,
    // S384 "Pokaż &różnice"
    ShowDifferences = 384,
    // S385 "Zapis zmieni listę w tunerze."
    WriteChangesReceiverList = 385,
    // S386 "Kanały: %1."
    ChannelChangesLine = 386,
    // S387 "Satelity i transpondery: %1."
    TuningChangesLine = 387,
    // S388 "Zapisać listę?"
    WriteListQuestion = 388,
    // S389 "Lista w tunerze jest taka sama. Zapisać mimo to?"
    ReceiverListSameQuestion = 389,
    // S390 "Nie można porównać listy z listą w tunerze: %1"
    ListsNotCompared = 390,
    // S391 "Sprawdź zapis &odczytem"
    VerifyWriteOption = 391,
    // S392 "Sprawdzanie zapisu: odczyt listy z tunera..."
    VerifyingWrite = 392,
    // S393 "Tuner ma listę taką, jak wysłana."
    WriteVerified = 393,
    // S394 "Tuner nie przyjął listy tak, jak została wysłana."
    WriteNotAsSent = 394,
    // S395 "Lista została zapisana, ale odczyt sprawdzający się nie powiódł: %1"
    VerifyReadFailed = 395,
    // S396 "Lista odczytana z tunera jest uszkodzona i nie zostanie porównana: %1"
    DamagedReadNotCompared = 396,
};

inline constexpr int kTextKeyCount = 396;

} // namespace kavrelix
