/*
 * Holds the built-in texts of every text key and answers lookups on them at run time. One constant
 * table pairs each key with a default text and an English text. A compile-time check proves that
 * its rows stand in key order from 1 with no gap, so every lookup indexes the table by key number
 * minus one instead of searching it. The key list for iteration is copied out of the same table,
 * while key names come from the key number alone. Place matters for just two keys, whose second
 * place answers with its own literal. Because the file names keys, it includes the full key header
 * rather than the forward one.
 */
#include "model/texts/TextTable.h"

#include "model/texts/TextKey.h"

#include <array>
#include <cstdio>

namespace kavrelix {
namespace {

// One row of the built-in table: the key it belongs to and its two built-in texts. Lookups find a
// row by its position, not by this key. The key field is there so the compile-time check can prove
// that the row at index i belongs to key i + 1, and so the key list can be copied out of the
// table. Both texts are string_views over string literals, so they stay valid for the whole
// program and can be handed out without copying. A row left out of the initializer would be
// value-initialized with key number 0 and empty views, and the check rejects that.
struct DefaultEntry {
    // Must equal the key whose number is this row's position plus one. Because the table compiles,
    // the first row carries key number 1 (Volt012), the fourth carries 4 (Cancel) and the tenth
    // carries 10 (ConnectionWrong). Each row names its key instead of leaving it implied by
    // position. That way a row put in the wrong place stops the build, rather than moving every
    // later text onto the wrong key without any sign. When a text is added, its row goes at the
    // position its key number sets: key n takes the n-th row, counting from one.
    TextKey key;
    // Text that DefaultText returns for the first place, and for the second place of every key
    // except PcrPid and ReceiverType. Its bytes follow the code page that the comment above the
    // table names. Placeholders such as %1 and brace groups such as {%2:...|...|...} stay in the
    // text as written, because nothing in this file fills them in. Dialog filter texts keep their
    // descriptions and patterns in a single string split by bars, and a few texts carry an
    // ampersand. This file passes both through unchanged, and the view always points into a string
    // literal.
    std::string_view text;
    // English counterpart of the row, which BuiltInEnglish returns whatever the place. The two-key
    // exception in DefaultText never reaches it. Its placeholders can appear in a different order
    // from the first text, as in FileDeclaresTooMany, where %2 comes before %1 in the first text
    // but after it here. Where the first text's brace groups list three forms, the English groups
    // in those rows list two. DiffSummary has no brace groups in English at all. Anything that
    // fills placeholders therefore has to go by their numbers, not by where they stand in the
    // text.
    std::string_view english;
};

// Windows-1250 bytes; a literal is split after each escape so that the next
// letter is not taken as a hex digit.
constexpr std::array<DefaultEntry, kTextKeyCount> kDefaultTexts = {{
    {TextKey::Volt012, "0/12 Volt", "0/12 Volt"},
    {TextKey::Tone22kHz, "22 kHz tone", "22 kHz tone"},
    {TextKey::SettingsBanner, "Aktualne ustawienia programu: Tuner ",
     "Current program settings: Receiver "},
    {TextKey::Cancel, "Anuluj", "Cancel"},
    {TextKey::ApplicationFilter, "Aplikacje (*.exe)|*.exe", "Applications (*.exe)|*.exe"},
    {TextKey::AudioPid, "Audio PID", "Audio PID"},
    {TextKey::NoAnswerFromReceiver, "Brak odpowiedzi z tunera", "No response from the receiver"},
    {TextKey::Band, "C/Ku Band", "C/Ku Band"},
    {TextKey::ChannelId, "Channel ID", "Channel ID"},
    {TextKey::ConnectionWrong,
     "Co\x9C"
     " nie tak z po\xB3"
     "\xB9"
     "czeniem",
     "Something is wrong with the connection"},
    {TextKey::Frequency,
     "Cz\xEA"
     "stotliwo\x9C"
     "\xE6",
     "Frequency"},
    {TextKey::IsThisCorrect,
     "Czy jest to zgodne z prawd\xB9"
     "?",
     "Is this correct?"},
    {TextKey::DeleteChannelsQuestion,
     "Czy usun\xB9"
     "\xE6"
     " zaznaczone kana\xB3"
     "y?",
     "Delete the selected channels?"},
    {TextKey::DeleteSatellitesQuestion,
     "Czy usun\xB9"
     "\xE6"
     " zaznaczone satelity i odpowiadaj\xB9"
     "ce im transpondery i kana\xB3"
     "y?",
     "Delete the selected satellites with their transponders and channels?"},
    {TextKey::DeleteTranspondersQuestion,
     "Czy usun\xB9"
     "\xE6"
     " zaznaczone transpondery i odpowiadaj\xB9"
     "ce im kana\xB3"
     "y?",
     "Delete the selected transponders with their channels?"},
    {TextKey::DiSEqC, "DiSEqC", "DiSEqC"},
    {TextKey::AddToList, "Dodaj do listy", "Add to list"},
    {TextKey::AddChannels,
     "Dodaj kana\xB3"
     "y",
     "Add channels"},
    {TextKey::AddSatellite, "Dodaj satelit\xEA", "Add satellite"},
    {TextKey::AddTransponders, "Dodaj transpondery", "Add transponders"},
    {TextKey::ChannelEditorCaption,
     "Edycja kana\xB3"
     "u",
     "Edit channel"},
    {TextKey::SatelliteEditorCaption, "Edycja satelity", "Edit satellite"},
    {TextKey::TransponderEditorCaption, "Edycja transpondera", "Edit transponder"},
    {TextKey::EditChannel, "Edytuj kana\xB3", "Edit channel"},
    {TextKey::EditSatellite, "Edytuj satelit\xEA", "Edit satellite"},
    {TextKey::EditTransponder, "Edytuj transponder", "Edit transponder"},
    {TextKey::Fashion, "Fashion", "Fashion"},
    {TextKey::Fav, "FAV", "FAV"},
    {TextKey::Fec, "FEC", "FEC"},
    {TextKey::InvertSelection, "inwersja zaznaczenia", "invert selection"},
    {TextKey::Channel, "Kana\xB3", "Channel"},
    {TextKey::Channels,
     "Kana\xB3"
     "y",
     "Channels"},
    {TextKey::ChannelsOnTransponders,
     "Kana\xB3"
     "y na transponderach",
     "Channels on transponders"},
    {TextKey::ChannelsOnTransponder,
     "Kana\xB3"
     "y na transponderze",
     "Channels on transponder"},
    {TextKey::Kids, "Kids", "Kids"},
    {TextKey::SaveChangesQuestion,
     "Lista zosta\xB3"
     "a zmieniona. Zapisa\xE6"
     " zmiany?",
     "The list has been changed. Save the changes?"},
    {TextKey::LnbType, "LNB Type", "LNB Type"},
    {TextKey::Lnb1, "LNB1", "LNB1"},
    {TextKey::Lnb2, "LNB2", "LNB2"},
    {TextKey::Locked, "Locked", "Locked"},
    {TextKey::FirmwareWriteWarning,
     "Masz zamiar wys\xB3"
     "a\xE6"
     " oprogramowanie do tunera.",
     "You are about to send firmware to the receiver."},
    {TextKey::Movies, "Movies", "Movies"},
    {TextKey::Music, "Music", "Music"},
    {TextKey::Terrestrial, "Naziemna", "Terrestrial"},
    {TextKey::ChannelName,
     "Nazwa kana\xB3"
     "u",
     "Channel name"},
    {TextKey::SatelliteName, "Nazwa satelity", "Satellite name"},
    {TextKey::News, "News", "News"},
    {TextKey::No, "Nie", "No"},
    {TextKey::WrongFileFormat, "Nieodpowiedni format pliku.", "Unsuitable file format."},
    {TextKey::WrongFileSize,
     "Nieprawid\xB3"
     "owa wielko\x9C"
     "\xE6"
     " pliku",
     "Invalid file size"},
    {TextKey::SatelliteNumber, "Nr satelity", "Satellite no."},
    {TextKey::TransponderNumber, "Nr transp", "Transp. no."},
    {TextKey::About, "O programie", "About"},
    {TextKey::ListReadCaption, "Odczyt listy z tunera", "Reading the list from the receiver"},
    {TextKey::ReadFirmware, "Odczyt oprogramowania z odbiornika",
     "Read firmware from the receiver"},
    {TextKey::ReadList,
     "Odczytaj list\xEA"
     " z tunera",
     "Read list from receiver"},
    {TextKey::Ok, "OK", "OK"},
    {TextKey::FirmwareTransferred, "Oprogramowanie przetransferowane. Poczekaj do resetu tunera",
     "Firmware transferred. Wait for the receiver to reset"},
    {TextKey::Open,
     "Otw\xF3"
     "rz",
     "Open"},
    {TextKey::InfoBar, "Pasek informacyjny", "Information bar"},
    {TextKey::ProgramsBar,
     "Pasek program\xF3"
     "w dodatkowych",
     "External programs bar"},
    {TextKey::StandardBar, "Pasek standardowy", "Standard bar"},
    {TextKey::StatusBar, "Pasek statusu", "Status bar"},
    {TextKey::SettingsBar, "Pasek ustawie\xF1", "Settings bar"},
    {TextKey::Remote, "Pilot", "Remote control"},
    {TextKey::File, "Plik", "File"},
    {TextKey::ProgramMissing, "Plik aplikacji nie istnieje", "The application file does not exist"},
    {TextKey::BinaryFileFilter, "Pliki binarne (*.bin)|*.bin", "Binary files (*.bin)|*.bin"},
    {TextKey::ListFileFilter, "Pliki list (*.cch)|*.cch", "List files (*.cch)|*.cch"},
    {TextKey::IsConnectedToPort,
     "pod\xB3"
     "\xB9"
     "czony jest do portu",
     "is connected to port"},
    {TextKey::Polarisation, "Polaryzacja", "Polarization"},
    {TextKey::Port, "port", "port"},
    {TextKey::ComPortLabel, "Port COM:", "COM port:"},
    {TextKey::ConfirmCaption, "Potwierd\x9F", "Confirm"},
    {TextKey::OrbitalPosition, "Pozycja geograficzna", "Orbital position"},
    {TextKey::PcrPid, "PCR PID", "PCR PID"},
    {TextKey::ConnectionProblemOnCom,
     "Problem z po\xB3"
     "\xB9"
     "czeniem na COM",
     "Connection problem on COM"},
    {TextKey::PleaseWait,
     "Prosz\xEA"
     " czeka\xE6"
     "\x85",
     "Please wait\x85"},
    {TextKey::MoveSelectedBefore,
     "Przenie\x9C"
     " zaznaczone przed\x85",
     "Move selected before\x85"},
    {TextKey::AssignToLists, "Przypisz zaznaczone do list", "Assign selected to lists"},
    {TextKey::Radio, "Radio", "Radio"},
    {TextKey::AtYourOwnRisk,
     "Robisz to \x9C"
     "wiadomie i na w\xB3"
     "asn\xB9"
     " odpowiedzialno\x9C"
     "\xE6"
     ".",
     "You do this knowingly and at your own risk."},
    {TextKey::Satellite, "Satelita", "Satellite"},
    {TextKey::Satellites, "Satelity", "Satellites"},
    {TextKey::Science, "Science", "Science"},
    {TextKey::Scrambled, "Scrambled", "Scrambled"},
    {TextKey::Sport, "Sport", "Sport"},
    {TextKey::CheckedAllSettings,
     "Sprawdzi\xB3"
     "e\x9C"
     " wszystkie ustawienia?",
     "Have you checked all the settings?"},
    {TextKey::SymbolRate, "SR", "SR"},
    {TextKey::Bandwidth,
     "Szeroko\x9C"
     "\xE6",
     "Bandwidth"},
    {TextKey::Yes, "Tak", "Yes"},
    {TextKey::NotFirmwareOrConnection,
     "To nie jest oprogramowanie do tego tunera lub problem z po\xB3"
     "\xB9"
     "czeniem.",
     "This is not firmware for this receiver, or there is a connection problem."},
    {TextKey::FirmwareNotForReceiver, "To oprogramowanie nie jest przeznaczone dla tego tunera",
     "This firmware is not meant for this receiver"},
    {TextKey::FirmwareTransfer, "Transfer oprogramowania", "Firmware transfer"},
    {TextKey::TransferSucceeded,
     "Transfer zako\xF1"
     "czony sukcesem",
     "Transfer completed successfully"},
    {TextKey::TransferInterrupted,
     "Transmisja zosta\xB3"
     "a przerwana",
     "The transfer was interrupted"},
    {TextKey::Transponder, "Transponder", "Transponder"},
    {TextKey::Transponders, "Transpondery", "Transponders"},
    {TextKey::TranspondersOnSatellite, "Transpondery na satelicie", "Transponders on satellite"},
    {TextKey::Tuner, "Tuner", "Receiver"},
    {TextKey::Tv, "TV", "TV"},
    {TextKey::TxtPid, "TXT PID", "TXT PID"},
    {TextKey::ReceiverType, "Typ tumera", "Receiver type"},
    {TextKey::Settings, "Ustawienia", "Settings"},
    {TextKey::ProgramSettings, "Ustawienia programu", "Program settings"},
    {TextKey::DeleteChannels,
     "Usu\xF1"
     " kana\xB3"
     "y",
     "Delete channels"},
    {TextKey::DeleteSatellite,
     "Usu\xF1"
     " satelit\xEA",
     "Delete satellite"},
    {TextKey::DeleteTransponders,
     "Usu\xF1"
     " transpondery",
     "Delete transponders"},
    {TextKey::RemoveFromList,
     "Usu\xF1"
     " z listy",
     "Remove from list"},
    {TextKey::VideoPid, "Video PID", "Video PID"},
    {TextKey::ByList, "wg listy", "by list"},
    {TextKey::ByStatus, "wg statusu", "by status"},
    {TextKey::View, "Widok", "View"},
    {TextKey::All, "wszystkie", "all"},
    {TextKey::ChooseFirmwareFile, "Wybierz plik oprogramowania", "Choose a firmware file"},
    {TextKey::SearchChannels,
     "Wyszukaj kana\xB3"
     "y",
     "Find channels"},
    {TextKey::OfCurrentSatellite,
     "z bie\xBF"
     "\xB9"
     "cego satelity",
     "of the current satellite"},
    {TextKey::OfCurrentTransponder,
     "z bie\xBF"
     "\xB9"
     "cego transpondera",
     "of the current transponder"},
    {TextKey::OfSatellite, "z satelity", "of satellite"},
    {TextKey::OfTransponder, "z transpondera", "of transponder"},
    {TextKey::SettingsSayReceiver,
     "Z ustawie\xF1"
     " programu wynika, \xBF"
     "e tuner",
     "The program settings say that the receiver"},
    {TextKey::Close, "Zamknij", "Close"},
    {TextKey::CloseProgram, "Zamknij program", "Close the program"},
    {TextKey::WriteFirmware, "Zapis oprogramowania do odbiornika",
     "Write firmware to the receiver"},
    {TextKey::Save, "Zapisz", "Save"},
    {TextKey::SaveAs, "Zapisz jako \x85", "Save as \x85"},
    {TextKey::WriteList,
     "Zapisz list\xEA"
     " do tunera",
     "Write list to receiver"},
    {TextKey::SaveFirmwareAs, "Zapisz plik oprogramowania jako\x85", "Save firmware file as\x85"},
    {TextKey::SelectChannels,
     "Zaznacz kana\xB3"
     "y",
     "Select channels"},
    {TextKey::SelectTransponders, "Zaznacz transpondery", "Select transponders"},
    {TextKey::ExternalProgram1,
     "Zewn\xEA"
     "trzny prog.1:",
     "External prog. 1:"},
    {TextKey::ExternalProgram2,
     "Zewn\xEA"
     "trzny prog.2:",
     "External prog. 2:"},
    {TextKey::ExternalProgram3,
     "Zewn\xEA"
     "trzny prog.3:",
     "External prog. 3:"},
    {TextKey::WrongAnswer,
     "Z\xB3"
     "a odpowied\x9F"
     " tunera",
     "Wrong answer from the receiver"},
    {TextKey::BadChannelNumber,
     "Z\xB3"
     "y numer kana\xB3"
     "u",
     "Wrong channel number"},
    {TextKey::ChangeListAssignment, "Zmiana przypisania do list", "Change list assignment"},
    {TextKey::ImportSatcoDx, "Import listy z SatcoDX", "Import list from SatcoDX"},
    {TextKey::SatcoDxDownloadError,
     "B\xB3"
     "\xB9"
     "d podczas pobierania danych z SatcoDX.",
     "Error while downloading data from SatcoDX."},
    {TextKey::FtaOnly, "Tylko FTA", "FTA only"},
    {TextKey::AllLanguages,
     "Wszystkie j\xEA"
     "zyki",
     "All languages"},
    {TextKey::EncryptionSystems, "Systemy kodowania", "Encryption systems"},
    {TextKey::Languages,
     "J\xEA"
     "zyki",
     "Languages"},
    {TextKey::NewList, "Nowa lista", "New list"},
    {TextKey::AppendChannels,
     "Do\xB3"
     "\xB9"
     "cz kana\xB3"
     "y",
     "Append channels"},
    {TextKey::Update, "Aktualizacja", "Update"},
    {TextKey::ClearMarks,
     "Wyczy\x9C"
     "\xE6"
     " oznakowania",
     "Clear marks"},
    {TextKey::Edit, "Edycja", "Edit"},
    {TextKey::Copy, "Kopiuj", "Copy"},
    {TextKey::Cut, "Wytnij", "Cut"},
    {TextKey::Paste, "Wklej", "Paste"},
    {TextKey::Undo, "Cofnij", "Undo"},
    {TextKey::Redo,
     "Pon\xF3"
     "w",
     "Redo"},
    {TextKey::DamagedReadQuestion,
     "Obraz pami\xEA"
     "ci odczytany z tunera jest uszkodzony: %1 Wczyta\xE6 to, co "
     "uda\xB3o si\xEA odczyta\xE6? Takiej listy nie b\xEA"
     "dzie mo\xBFna zapisa\xE6 do tunera.",
     "The memory image read from the receiver is damaged: %1 Load what could be read? Such a list "
     "cannot be written to the receiver."},
    {TextKey::DamagedListNotWritten,
     "Ta lista pochodzi z uszkodzonego odczytu z tunera i nie "
     "zostanie do niego zapisana. Odczytaj list\xEA jeszcze raz.",
     "This list came from a damaged read from the receiver and will not be written back to it. "
     "Read the list again."},
    {TextKey::ListWasRead, "Lista odczytana z tunera.", "The list was read from the receiver."},
    {TextKey::ListWasWritten, "Lista zapisana do tunera.", "The list was written to the receiver."},
    {TextKey::Untitled, "bez nazwy", "untitled"},
    {TextKey::PasteTvIntoTvOnly,
     "Schowek zawiera kana\xB3y TV; mo\xBFna je wklei\xE6 tylko do listy TV.",
     "The clipboard holds TV channels; they can be pasted into the TV list only."},
    {TextKey::PasteRadioIntoRadioOnly,
     "Schowek zawiera kana\xB3y radiowe; mo\xBFna je wklei\xE6 tylko do listy radiowej.",
     "The clipboard holds radio channels; they can be pasted into the radio list only."},
    {TextKey::FileCannotOpen, "Nie mo\xBFna otworzy\xE6 pliku \x84%1\x94. %2",
     "Cannot open file \"%1\". %2"},
    {TextKey::FileCannotRead, "Nie mo\xBFna odczyta\xE6 pliku \x84%1\x94. %2",
     "Cannot read file \"%1\". %2"},
    {TextKey::FileTooLarge,
     "Plik \x84%1\x94 jest za du\xBFy (%2 {%2:bajt|bajty|bajt\xF3w}; oczekiwano najwy\xBF"
     "ej %3).",
     "The file \"%1\" is too large (%2 {%2:byte|bytes}; at most %3 are expected)."},
    {TextKey::FileCannotCreate, "Nie mo\xBFna utworzy\xE6 pliku \x84%1\x94. %2",
     "Cannot create file \"%1\". %2"},
    {TextKey::FileCannotWrite, "Nie mo\xBFna zapisa\xE6 pliku \x84%1\x94. %2",
     "Cannot write file \"%1\". %2"},
    {TextKey::NoSuchFile, "Plik lub folder nie istnieje.", "No such file or directory."},
    {TextKey::NoPermission, "Brak uprawnie\xF1.", "Permission denied."},
    {TextKey::IsAFolder, "To jest folder.", "It is a folder."},
    {TextKey::DiskFull, "Brak miejsca na dysku.", "The disk is full."},
    {TextKey::ReadOnlyDisk, "Dysk jest tylko do odczytu.", "The disk is read-only."},
    {TextKey::NotAListFile, "Plik \x84%1\x94 nie jest plikiem listy Kavrelix. %2",
     "The file \"%1\" is not a Kavrelix list file. %2"},
    {TextKey::ListFileCannotOpen, "Nie mo\xBFna otworzy\xE6 pliku listy \x84%1\x94. %2",
     "The list file \"%1\" cannot be opened. %2"},
    {TextKey::FileEndsTooEarly,
     "Plik ko\xF1"
     "czy si\xEA za wcze\x9Cnie: urywa si\xEA w miejscu \x84%1\x94 (bajt %2).",
     "The file ends too early: it is cut off inside %1 at byte %2."},
    {TextKey::FileDeclaresTooMany,
     "Plik podaje liczb\xEA %2: %1 (bajt %3); lista mie\x9C"
     "ci najwy\xBF"
     "ej %4.",
     "The file declares %1 %2 at byte %3; a list holds at most %4."},
    {TextKey::NotAnInteger,
     "\x84%1\x94 nie jest prawid\xB3ow\xB9 liczb\xB9 ca\xB3kowit\xB9 (%2, bajt %3).",
     "'%1' is not a valid integer value (%2 at byte %3)."},
    {TextKey::TransponderWithoutSatellite,
     "Transponder %1 wskazuje na satelit\xEA %2, kt\xF3rego lista nie ma.",
     "Transponder %1 refers to satellite %2, which the list does not have."},
    {TextKey::TvChannelWithoutTransponder,
     "Kana\xB3 TV %1 wskazuje na transponder %2, kt\xF3rego lista nie ma.",
     "TV channel %1 refers to transponder %2, which the list does not have."},
    {TextKey::RadioChannelWithoutTransponder,
     "Kana\xB3 radiowy %1 wskazuje na transponder %2, kt\xF3rego lista nie ma.",
     "Radio channel %1 refers to transponder %2, which the list does not have."},
    {TextKey::PlaceHeader, "nag\xB3\xF3wek", "the header"},
    {TextKey::PlaceCount, "liczba %1", "the number of %1"},
    {TextKey::PlaceSatellite, "satelita %1", "satellite %1"},
    {TextKey::PlaceTransponder, "transponder %1", "transponder %1"},
    {TextKey::PlaceTvChannel, "kana\xB3 TV %1", "TV channel %1"},
    {TextKey::PlaceRadioChannel, "kana\xB3 radiowy %1", "radio channel %1"},
    {TextKey::SatellitesWord, "{%1:satelita|satelity|satelit\xF3w}", "{%1:satellite|satellites}"},
    {TextKey::TranspondersWord, "{%1:transponder|transpondery|transponder\xF3w}",
     "{%1:transponder|transponders}"},
    {TextKey::TvChannelsWord, "{%1:kana\xB3 TV|kana\xB3y TV|kana\xB3\xF3w TV}",
     "{%1:TV channel|TV channels}"},
    {TextKey::RadioChannelsWord, "{%1:kana\xB3 radiowy|kana\xB3y radiowe|kana\xB3\xF3w radiowych}",
     "{%1:radio channel|radio channels}"},
    {TextKey::SelectionOutOfRange,
     "Zaznaczenie wskazuje pozycj\xEA %1, a lista ma %2 {%2:pozycj\xEA|pozycje|pozycji}; nic nie "
     "zosta\xB3o zmienione.",
     "The selection names item %1, but the list has %2 {%2:item|items}; nothing was changed."},
    {TextKey::NoDropTarget,
     "Nie ma pozycji %1, na kt\xF3r\xB9 mo\xBFna upu\x9C"
     "ci\xE6; lista ma %2 {%2:pozycj\xEA|pozycje|pozycji}.",
     "There is no item %1 to drop on; the list has %2 {%2:item|items}."},
    {TextKey::DropOnSelected,
     "Nie mo\xBFna upu\x9C"
     "ci\xE6 pozycji na zaznaczon\xB9 pozycj\xEA.",
     "Items cannot be dropped on a selected item."},
    {TextKey::ChannelNumbersStartAtOne,
     "Numery kana\xB3\xF3w zaczynaj\xB9 si\xEA od 1; nie ma kana\xB3u %1, przed kt\xF3ry mo\xBFna "
     "przenie\x9C\xE6.",
     "Channel numbers start at 1; there is no channel %1 to move before."},
    {TextKey::NoSuchChannel,
     "Na li\x9C"
     "cie nie ma kana\xB3u %1.",
     "There is no channel %1 in the list."},
    {TextKey::ListFull,
     "Lista mie\x9C"
     "ci najwy\xBF"
     "ej %1 %2; nie ma ju\xBF miejsca na kolejne %3 (zosta\xB3o go na %4). Nic nie zosta\xB3o "
     "zmienione.",
     "The list can hold at most %1 %2; there is no room for %3 more (room for %4). Nothing was "
     "changed."},
    {TextKey::TerrestrialEntryStays,
     "Pozycja naziemna pozostaje satelit\xB9 1 listy KR 411 ST; nic nie zosta\xB3o zmienione.",
     "The terrestrial entry stays satellite 1 of a KR 411 ST list; nothing was changed."},
    {TextKey::ReferencesBroken,
     "Lista wskazuje na transpondery lub satelity, kt\xF3rych nie ma; nic nie zosta\xB3o "
     "zmienione.",
     "The list refers to transponders or satellites it does not have; nothing was changed."},
    {TextKey::ReferencesBrokenNoWrite,
     "Lista wskazuje na transpondery lub satelity, kt\xF3rych nie ma; nie mo\xBFna jej zapisa\xE6 "
     "do tunera.",
     "The list refers to transponders or satellites it does not have; it cannot be written to the "
     "receiver."},
    {TextKey::NewTranspondersNeedSatellite,
     "Nowe transpondery nale\xBF\xB9 do satelity %1, kt\xF3rego lista nie ma; najpierw dodaj "
     "satelit\xEA.",
     "New transponders belong to satellite %1, which the list does not have; add a satellite "
     "first."},
    {TextKey::PasteNeedsMoreRoom,
     "Wklejenie tych kana\xB3\xF3w wymaga wi\xEA"
     "cej %1, ni\xBF lista mo\xBF"
     "e pomie\x9C"
     "ci\xE6 (%2). Nic nie zosta\xB3o zmienione.",
     "Pasting these channels needs more %1 than the list can hold (%2). Nothing was changed."},
    {TextKey::ClipboardTooShort,
     "Blok schowka ma %1 {%1:bajt|bajty|bajt\xF3w}, za ma\xB3o, by zmie\x9C"
     "ci\xE6 liczb\xEA kana\xB3\xF3w.",
     "The clipboard block is %1 {%1:byte|bytes} long, too short to hold its channel count."},
    {TextKey::ClipboardCountWrong,
     "Blok schowka zapowiada %1 {%1:kana\xB3|kana\xB3y|kana\xB3\xF3w}, a zawiera %2.",
     "The clipboard block announces %1 {%1:channel|channels} but holds %2."},
    {TextKey::SettingsNotSaved, "Nie mo\xBFna zapisa\xE6 ustawie\xF1: %1",
     "The settings cannot be saved: %1"},
    {TextKey::SettingsUnreadable,
     "Nie mo\xBFna odczyta\xE6 pliku ustawie\xF1; u\xBFyto ustawie\xF1 domy\x9Clnych. %1",
     "The settings file cannot be read; the defaults are used. %1"},
    {TextKey::ProfileSectionName,
     "Nazwy sekcji \x84%1\x94 nie mo\xBFna zapisa\xE6 w pliku profilu.",
     "The section name \"%1\" cannot be written to a profile file."},
    {TextKey::ProfileKeyName, "Nazwy klucza \x84%1\x94 nie mo\xBFna zapisa\xE6 w pliku profilu.",
     "The key name \"%1\" cannot be written to a profile file."},
    {TextKey::ProfileValueLineBreak,
     "Warto\x9C\xE6 \x84%1\x94 zawiera znak ko\xF1"
     "ca wiersza i nie mo\xBFna jej zapisa\xE6 w pliku profilu.",
     "The value of \"%1\" holds a line break and cannot be written to a profile file."},
    {TextKey::ProfileValueTooLong,
     "Warto\x9C\xE6 \x84%1\x94 jest d\xB3u\xBFsza ni\xBF %2 {%2:znak|znaki|znak\xF3w}.",
     "The value \"%1\" is longer than %2 {%2:character|characters}."},
    {TextKey::ImageEntriesLeftOut, "pomini\xEAto %1 {%1:pozycj\xEA|pozycje|pozycji}: %2.",
     "%1 {%1:entry was|entries were} left out: %2."},
    {TextKey::ImageWasDamaged,
     "Obraz pami\xEA"
     "ci odczytany z tunera by\xB3 uszkodzony; %1",
     "The receiver image was damaged; %1"},
    {TextKey::SatellitesPastArea,
     "%1 {%1:satelita|satelity|satelit\xF3w} poza ko\xF1"
     "cem obszaru satelit\xF3w",
     "%1 {%1:satellite|satellites} past the end of the satellite area"},
    {TextKey::TranspondersPastArea,
     "%1 {%1:transponder|transpondery|transponder\xF3w} poza ko\xF1"
     "cem obszaru transponder\xF3w",
     "%1 {%1:transponder|transponders} past the end of the transponder area"},
    {TextKey::ChannelsPastArea,
     "%1 {%1:kana\xB3|kana\xB3y|kana\xB3\xF3w} poza ko\xF1"
     "cem obszaru kana\xB3\xF3w",
     "%1 {%1:channel|channels} past the end of the channel area"},
    {TextKey::TranspondersWithoutSatellite,
     "%1 {%1:transponder|transpondery|transponder\xF3w} satelity, kt\xF3rego lista nie ma",
     "%1 {%1:transponder|transponders} of a satellite the list does not have"},
    {TextKey::ChannelsWithoutTransponder,
     "%1 {%1:kana\xB3|kana\xB3y|kana\xB3\xF3w} transpondera, kt\xF3rego lista nie ma",
     "%1 {%1:channel|channels} of a transponder the list does not have"},
    {TextKey::ChannelsPastTable,
     "%1 {%1:kana\xB3|kana\xB3y|kana\xB3\xF3w} ponad 4000, kt\xF3re mie\x9C"
     "ci lista TV lub radiowa",
     "%1 {%1:channel|channels} past the 4000 a TV or radio list holds"},
    {TextKey::SearchTextUnencodable,
     "Szukany tekst zawiera znaki, kt\xF3rych nie mo\xBF"
     "e zawiera\xE6 nazwa kana\xB3u.",
     "The search text holds characters that channel names cannot hold."},
    {TextKey::AllProgramsFilter, "Wszystkie programy (*)|*", "All programs (*)|*"},
    {TextKey::PortMissing,
     "Port szeregowy %1 nie istnieje. Sprawd\x9F kabel i port wybrany w ustawieniach.",
     "The serial port %1 does not exist. Check the cable and the port chosen in the settings."},
    {TextKey::PortNoPermission,
     "Brak uprawnie\xF1 do portu szeregowego %1. Dodaj swojego u\xBFytkownika do grupy \x84"
     "dialout\x94 (sudo adduser $USER dialout) i zaloguj si\xEA ponownie.",
     "You may not use the serial port %1. Add your user to the \"dialout\" group (sudo adduser "
     "$USER dialout), then log in again."},
    {TextKey::PortBusy,
     "Port szeregowy %1 jest u\xBFywany przez inny program. Zamknij ten program i spr\xF3"
     "buj ponownie.",
     "The serial port %1 is in use by another program. Close that program and try again."},
    {TextKey::PortNotSerial, "%1 nie jest portem szeregowym. Wybierz port tunera w ustawieniach.",
     "%1 is not a serial port. Choose the receiver's port in the settings."},
    {TextKey::PortCannotOpen, "Nie mo\xBFna otworzy\xE6 portu szeregowego %1: %2",
     "The serial port %1 cannot be opened: %2"},
    {TextKey::PortStopped,
     "Port szeregowy %1 przesta\xB3 dzia\xB3"
     "a\xE6: przej\x9C"
     "ci\xF3wk\xEA od\xB3\xB9"
     "czono albo urz\xB9"
     "dzenie uleg\xB3o awarii.",
     "The serial port %1 stopped working: the adapter was unplugged or the device failed."},
    {TextKey::PortWriteFailed,
     "Zapis do portu szeregowego %1 nie powi\xF3"
     "d\xB3 si\xEA.",
     "Writing to the serial port %1 failed."},
    {TextKey::PortNotOpen, "Port szeregowy nie jest otwarty.", "The serial port is not open."},
    {TextKey::WriteAgainQuestion,
     "Zapis przerwa\xB3 si\xEA, gdy tuner przyj\xB9\xB3 ju\xBF cz\xEA\x9C\xE6 listy: lista w "
     "tunerze mo\xBF"
     "e by\xE6 teraz niepe\xB3na. Zapisa\xE6 list\xEA do tunera ponownie?",
     "The write stopped after the receiver had taken part of the list: the receiver's list may now "
     "be incomplete. Write the list to the receiver again?"},
    {TextKey::BoxNotAnInteger, "\x84%1\x94 nie jest prawid\xB3ow\xB9 liczb\xB9 ca\xB3kowit\xB9.",
     "'%1' is not a valid integer value."},
    {TextKey::BoxNotANumber, "\x84%1\x94 nie jest prawid\xB3ow\xB9 liczb\xB9.",
     "'%1' is not a valid number."},
    {TextKey::NoSuchTransponder,
     "Na li\x9C"
     "cie nie ma transpondera %1.",
     "There is no transponder %1 in the list."},
    {TextKey::NoSuchSatellite,
     "Na li\x9C"
     "cie nie ma satelity %1.",
     "There is no satellite %1 in the list."},
    {TextKey::TerrestrialEntryNotEdited,
     "Pozycji naziemnej listy KR 411 ST nie mo\xBFna edytowa\xE6.",
     "The terrestrial entry of a KR 411 ST list cannot be edited."},
    {TextKey::RadioHasNoVideoPid, "Kana\xB3 radiowy nie ma Video PID.",
     "A radio channel has no video PID."},
    {TextKey::NameNotEncodable,
     "Nazwa zawiera znaki, kt\xF3rych lista nie mo\xBF"
     "e zawiera\xE6.",
     "The name holds characters that a list cannot hold."},
    {TextKey::TransponderKept, "bez zmiany: %1", "unchanged: %1"},
    {TextKey::ListingAddress, "Adres: %1", "Address: %1"},
    {TextKey::DownloadStalled,
     "Przez %1 s nie nadesz\xB3"
     "a \xBF"
     "adna cz\xEA\x9C\xE6 listy.",
     "Nothing of the listing arrived for %1 s."},
    {TextKey::DownloadTooLarge,
     "Plik pod tym adresem ma ponad %1 MiB, wi\xEA"
     "c nie jest list\xB9 SatcoDX.",
     "The file at this address is over %1 MiB, so it is not a SatcoDX listing."},
    {TextKey::DownloadTooManyRedirects, "Serwer przekierowa\xB3 zapytanie zbyt wiele razy.",
     "The server redirected the request too many times."},
    {TextKey::DownloadHttpStatus, "Serwer odpowiedzia\xB3: %1 %2", "The server answered: %1 %2"},
    {TextKey::DownloadUnsupportedAddress, "\x84%1\x94 nie jest adresem http, https ani file.",
     "\"%1\" is not an http, https or file address."},
    {TextKey::DownloadFailed, "Pobieranie nie powiod\xB3o si\xEA: %1", "The download failed: %1"},
    {TextKey::ListingRecordsSkipped,
     "%1: pomini\xEAto rekordy, kt\xF3rych nie mo\xBFna odczyta\xE6 (%2).",
     "%1: records that could not be read were skipped (%2)."},
    {TextKey::ListingSatelliteLimit,
     "%1: lista ma ju\xBF 255 satelit\xF3w; kana\xB3\xF3w tego satelity nie zaimportowano.",
     "%1: the list already holds 255 satellites; this satellite's channels were not imported."},
    {TextKey::ListingNoAddress,
     "%1: plik SatList.sat nie podaje adresu listy; satelit\xEA pomini\xEAto.",
     "%1: SatList.sat gives no listing address; the satellite was skipped."},
    {TextKey::SupportFileMissing, "Nie znaleziono pliku %1 (szukano w: %2).",
     "The file %1 was not found (looked in: %2)."},
    {TextKey::SupportFileBeyondCapacity,
     "Plik %1 ma wi\xEA"
     "cej pozycji ni\xBF %2; wczytano pierwsze %2.",
     "%1 has more entries than %2; the first %2 were read."},
    {TextKey::SupportFileDamaged,
     "Plik %1 ko\xF1"
     "czy si\xEA niepe\xB3nym wpisem (%2 {%2:bajt|bajty|bajt\xF3w}); pomini\xEAto go.",
     "%1 ends with an incomplete entry (%2 {%2:byte|bytes}); it was skipped."},
    {TextKey::ImportNeedsSupportFiles,
     "Import z SatcoDX potrzebuje plik\xF3w SatList.sat, Crypt.kve i Langs.kve. Umie\x9C\xE6 je w "
     "folderze %1 i uruchom program ponownie.",
     "The SatcoDX import needs the files SatList.sat, Crypt.kve and Langs.kve. Put them in the "
     "folder %1 and start the program again."},
    {TextKey::ImportNoSatellite, "Zaznacz przynajmniej jednego satelit\xEA.",
     "Tick at least one satellite."},
    {TextKey::SupportFileTooManyCodes,
     "%1: system \x84%2\x94 ma wi\xEA"
     "cej ni\xBF %3 kod\xF3w; wczytano pierwsze %3.",
     "%1: the system \"%2\" has more than %3 codes; the first %3 were read."},
    {TextKey::NotARegularFile,
     "\x84%1\x94 nie jest zwyk\xB3ym plikiem (to %2); nie mo\xBFna go odczyta\xE6.",
     "\"%1\" is not a regular file (it is %2); it cannot be read."},
    {TextKey::SatellitePlaceholderName,
     "Satelita %1 nazywa si\xEA \x84New Satno a\x94: tuner uznaje t\xEA nazw\xEA za koniec listy "
     "satelit\xF3w i straci\xB3"
     "by satelity po nim, z ich transponderami i kana\xB3"
     "ami. Zmie\xF1 jego nazw\xEA przed zapisem do tunera.",
     "Satellite %1 is named \"New Satno a\": the receiver takes that name for the end of its "
     "satellite list and would lose the satellites after it, with their transponders and channels. "
     "Rename it before writing to the receiver."},
    {TextKey::SatellitePlaceholderNameTyped,
     "Tuner uznaje nazw\xEA \x84New Satno a\x94 za koniec listy satelit\xF3w: satelity po tym nie "
     "zostan\xB9 zapisane do tunera.",
     "The receiver takes the name \"New Satno a\" for the end of its satellite list: the "
     "satellites after this one would not be written to it."},
    {TextKey::WriteEndNotConfirmed,
     "Tuner nie potwierdzi\xB3 ko\xF1"
     "ca zapisu, ale m\xF3g\xB3 ju\xBF przyj\xB9\xE6 now\xB9 list\xEA. Odczyta\xE6 list\xEA z "
     "tunera, aby to sprawdzi\xE6?",
     "The receiver did not confirm the end of the write, but it may already hold the new list. "
     "Read the list from the receiver to check?"},
    {TextKey::PreviousVersionNotKept,
     "Nie mo\xBFna zachowa\xE6 poprzedniej wersji pliku jako %1 (%2). Zapisa\xE6 list\xEA mimo to?",
     "The previous version of the file cannot be kept as %1 (%2). Save the list anyway?"},
    {TextKey::RestoreUnsavedQuestion,
     "Kavrelix nie zosta\xB3 poprawnie zamkni\xEAty. Zachowa\xB3y si\xEA niezapisane zmiany listy "
     "%1 z %2. Przywr\xF3"
     "ci\xE6 je?",
     "Kavrelix was not closed properly. Unsaved changes of the list %1 from %2 were kept. Restore "
     "them?"},
    {TextKey::RecoveryFileDamaged, "Zachowanych zmian z pliku %1 nie mo\xBFna odczyta\xE6: %2",
     "The kept changes in %1 cannot be read: %2"},
    {TextKey::BackupBeforeWriteOption, "Przed zapisem odczytaj i &zachowaj list\xEA z tunera",
     "Before writing, read and &keep the receiver's list"},
    {TextKey::ReceiverListKept,
     "Lista z tunera zosta\xB3"
     "a zachowana w pliku %1.",
     "The receiver's list was kept in %1."},
    {TextKey::BackupReadFailed,
     "Nie uda\xB3o si\xEA odczyta\xE6 listy z tunera przed zapisem (%1). Zapisa\xE6 list\xEA mimo "
     "to?",
     "The receiver's list could not be read before the write (%1). Write the list anyway?"},
    {TextKey::ReadingReceiverBackup, "Odczyt listy z tunera do kopii zapasowej...",
     "Reading the receiver's list for a backup copy..."},
    {TextKey::CheckListCommand, "Sprawd\x9F list\xEA", "Check the list"},
    {TextKey::ListCheckTitle, "Sprawdzenie listy", "List check"},
    {TextKey::CheckColumnKind, "Rodzaj", "Kind"},
    {TextKey::CheckColumnPlace, "Miejsce", "Where"},
    {TextKey::CheckColumnMessage, "Opis", "Description"},
    {TextKey::CheckError,
     "B\xB3\xB9"
     "d",
     "Error"},
    {TextKey::CheckWarning,
     "Ostrze\xBF"
     "enie",
     "Warning"},
    {TextKey::CheckSummary,
     "B\xB3\xEA"
     "dy: %1, ostrze\xBF"
     "enia: %2",
     "Errors: %1, warnings: %2"},
    {TextKey::CheckHint,
     "Dwukrotne klikni\xEA"
     "cie wiersza albo Enter pokazuje ten rekord na li\x9C"
     "cie.",
     "Double-click a row or press Enter to show that record in its list."},
    {TextKey::CheckWriteRefused,
     "Lista ma b\xB3\xEA"
     "dy, przez kt\xF3re nie mo\xBF"
     "e by\xE6 zapisana do tunera. Popraw je i zapisz list\xEA ponownie.",
     "The list has errors that keep it from being written to the receiver. Correct them and write "
     "the list again."},
    {TextKey::CheckListIsFine,
     "Lista jest w porz\xB9"
     "dku: sprawdzenie nie znalaz\xB3o b\xB3\xEA"
     "d\xF3w ani ostrze\xBF"
     "e\xF1.",
     "The list is fine: the check found no errors and no warnings."},
    {TextKey::CheckWarningsWriteQuestion,
     "Sprawdzenie listy da\xB3o ostrze\xBF"
     "enia (%1), pierwsze z nich: %2. Zapisa\xE6 list\xEA do tunera mimo to?",
     "The list check gave warnings (%1), the first of them: %2. Write the list to the receiver "
     "anyway?"},
    {TextKey::CheckPlaceList, "Lista", "List"},
    {TextKey::CheckPlaceTv, "TV %1", "TV %1"},
    {TextKey::CheckPlaceRadio, "Radio %1", "Radio %1"},
    {TextKey::CheckPlaceTransponder, "Transponder %1", "Transponder %1"},
    {TextKey::CheckPlaceSatellite, "Satelita %1", "Satellite %1"},
    {TextKey::CheckWrongReceiverType, "Lista jest dla tunera %1, nie dla %2",
     "The list is for the %1, not for the %2"},
    {TextKey::CheckChannelTransponderMissing,
     "Kana\xB3 wskazuje na transponder %1, kt\xF3rego nie ma na li\x9C"
     "cie",
     "The channel points at transponder %1, which is not in the list"},
    {TextKey::CheckTransponderSatelliteMissing,
     "Transponder wskazuje na satelit\xEA %1, kt\xF3rego nie ma na li\x9C"
     "cie",
     "The transponder points at satellite %1, which is not in the list"},
    {TextKey::CheckVideoPidZero, "Video PID jest r\xF3wny 0", "The video PID is 0"},
    {TextKey::CheckAudioPidZero, "Audio PID jest r\xF3wny 0", "The audio PID is 0"},
    {TextKey::CheckNameEmpty, "Nazwa jest pusta", "The name is empty"},
    {TextKey::CheckSameService, "Ten sam program co %1 (ten sam transponder i Channel ID)",
     "The same service as %1 (same transponder and channel ID)"},
    {TextKey::CheckTransponderUnused,
     "\xAF"
     "aden kana\xB3 nie korzysta z tego transpondera",
     "No channel uses this transponder"},
    {TextKey::CheckSatelliteWithoutTransponders, "Satelita nie ma transponder\xF3w",
     "The satellite has no transponders"},
    {TextKey::SelectDuplicates, "Zaznacz duplikaty", "Select duplicates"},
    {TextKey::DuplicatesSameService, "ten sam transponder i Channel ID",
     "same transponder and channel ID"},
    {TextKey::DuplicatesSameName, "ta sama nazwa", "same name"},
    {TextKey::NoDuplicates,
     "Na li\x9C"
     "cie nie ma kana\xB3\xF3w, kt\xF3re powtarzaj\xB9 wcze\x9Cniejsze.",
     "No channel of the list repeats an earlier one."},
    {TextKey::CsvExport, "Eksport do CSV\x85", "Export to CSV..."},
    {TextKey::CsvImport, "Import z CSV\x85", "Import from CSV..."},
    {TextKey::ApplyReferenceOrder, "Zastosuj kolejno\x9C\xE6 z listy wzorcowej\x85",
     "Apply order from reference list..."},
    {TextKey::CsvFileFilter, "Pliki CSV (*.csv)|*.csv", "CSV files (*.csv)|*.csv"},
    {TextKey::ReferenceFileFilter, "Listy wzorcowe (*.cch *.csv)|*.cch *.csv",
     "Reference lists (*.cch *.csv)|*.cch *.csv"},
    {TextKey::CsvFileRefused,
     "Nie mo\xBFna zaimportowa\xE6 pliku CSV \x84%1\x94; nic nie zosta\xB3o zmienione. %2",
     "The CSV file \"%1\" cannot be imported; nothing was changed. %2"},
    {TextKey::ReferenceFileRefused,
     "Pliku \x84%1\x94 nie mo\xBFna u\xBFy\xE6 jako listy wzorcowej; nic nie zosta\xB3o zmienione. "
     "%2",
     "The file \"%1\" cannot serve as a reference list; nothing was changed. %2"},
    {TextKey::CsvWrongHeader, "Wiersz %1 nie jest nag\xB3\xF3wkiem eksportu kana\xB3\xF3w do CSV.",
     "Line %1 is not the header of a channel export to CSV."},
    {TextKey::CsvWrongFieldCount, "Wiersz %1 ma %2 {%2:pole|pola|p\xF3l}; oczekiwano %3.",
     "Line %1 has %2 {%2:field|fields}; %3 {%3:was|were} expected."},
    {TextKey::CsvBadNumber,
     "Wiersz %1, kolumna %2: \x84%3\x94 nie jest prawid\xB3ow\xB9 liczb\xB9 ca\xB3kowit\xB9.",
     "Line %1, column %2: \"%3\" is not a valid whole number."},
    {TextKey::CsvBadValue,
     "Wiersz %1, kolumna %2: \x84%3\x94 nie ma \xBF"
     "adnej z postaci: %4.",
     "Line %1, column %2: \"%3\" has none of the forms %4."},
    {TextKey::CsvQuoteNotClosed,
     "Wiersz %1: cudzys\xB3\xF3w otwarty w tym wierszu nie jest zamkni\xEAty.",
     "Line %1: a quote opened on this line is never closed."},
    {TextKey::CsvStrayQuote,
     "Wiersz %1: cudzys\xB3\xF3w w \x9Crodku pola albo tekst po zamykaj\xB9"
     "cym cudzys\xB3owie.",
     "Line %1: a quote inside a field, or text after a closing quote."},
    {TextKey::CsvRowsMatched,
     "Dopasowano %1 z %2 {%2:wiersza|wierszy|wierszy} pliku CSV; kana\xB3y przyj\xEA\xB3y ich "
     "kolejno\x9C\xE6, nazwy i oznaczenia.",
     "%1 of %2 {%2:line|lines} of the CSV file matched a channel; the channels took their order, "
     "names and flags."},
    {TextKey::CsvRowsUnmatched,
     "{%2:Wiersz|Wiersze|Wiersze} bez pasuj\xB9"
     "cego kana\xB3u: %1.",
     "{%2:Line|Lines} that {%2:matches|match} no channel: %1."},
    {TextKey::CsvNamesNotEncodable,
     "{%2:Nazwy z wiersza|Nazw z wierszy|Nazw z wierszy} %1 nie mo\xBFna zapisa\xE6 w stronie "
     "kodowej listy; {%2:ten kana\xB3 zachowa\xB3 swoj\xB9 nazw\xEA|te kana\xB3y zachowa\xB3y "
     "swoje nazwy|te kana\xB3y zachowa\xB3y swoje nazwy}.",
     "The {%2:name in line|names in lines} %1 cannot be written in the list's code page; {%2:that "
     "channel kept its name|those channels kept their names}."},
    {TextKey::ReferenceChannelsMatched,
     "Kana\xB3y odpowiadaj\xB9"
     "ce kana\xB3om listy wzorcowej: %1 z %2; przyj\xEA\xB3y ich kolejno\x9C\xE6, nazwy i "
     "oznaczenia, a pozosta\xB3"
     "e stoj\xB9 za nimi w dotychczasowej kolejno\x9C"
     "ci.",
     "Channels that match channels of the reference list: %1 of %2; they took their order, names "
     "and flags, and the others follow in their present order."},
    {TextKey::Print, "Drukuj\x85", "Print..."},
    {TextKey::SaveAsPdf, "Zapisz jako PDF\x85", "Save as PDF..."},
    {TextKey::PdfFileFilter, "Pliki PDF (*.pdf)|*.pdf", "PDF files (*.pdf)|*.pdf"},
    {TextKey::PrintPreviewCaption,
     "Podgl\xB9"
     "d wydruku",
     "Print preview"},
    {TextKey::NumberHeading, "Nr", "No."},
    {TextKey::MarksHeading, "Znaczniki", "Marks"},
    {TextKey::PdfNotCreated, "Nie mo\xBFna utworzy\xE6 dokumentu PDF \x84%1\x94.",
     "Cannot create the PDF document \"%1\"."},
    {TextKey::RecentFileMissing,
     "Plik \x84%1\x94 ju\xBF nie istnieje; usuni\xEAto go z listy ostatnio otwieranych plik\xF3w.",
     "The file \"%1\" no longer exists; it was removed from the recently opened files."},
    {TextKey::ReferenceChannelsAmbiguous,
     "Niejednoznaczne dopasowania: %1 (%2); te kana\xB3y zosta\xB3y na swoich miejscach.",
     "Ambiguous: %1 (%2); those channels kept their places."},
    {TextKey::SymbolRateTooLow, "Transponder satelity potrzebuje SR co najmniej 3, nie \x84%1\x94.",
     "A satellite's transponder needs a symbol rate of at least 3, not \"%1\"."},
    {TextKey::PositionOutOfRange,
     "Pozycja satelity \x84%1\x94 jest poza zakresem od 0.0 do 180.0 stopni.",
     "The satellite position \"%1\" is outside the range 0.0 to 180.0 degrees."},
    {TextKey::DamagedListSaveQuestion,
     "Ta lista pochodzi z uszkodzonego odczytu z tunera i jest niepe\xB3na. Zapisa\xE6 j\xB9 mimo "
     "to?",
     "This list comes from a damaged read of the receiver and is incomplete. Save it all the "
     "same?"},
    {TextKey::ListWasReadDamaged, "Lista odczytana z tunera jest uszkodzona i niepe\xB3na.",
     "The list read from the receiver is damaged and incomplete."},
    {TextKey::ImportCancelled, "Przerwano", "Cancelled"},
    {TextKey::PortDeviceLabel,
     "Urz\xB9"
     "dzenie %1:",
     "%1 device:"},
    {TextKey::KeyNameReturn, "Enter", "Enter"},
    {TextKey::KeyNameInsert, "Insert", "Ins"},
    {TextKey::KeyNameDelete, "Delete", "Del"},
    {TextKey::CreditLine, "%1 - listy kana\xB3\xF3w tuner\xF3w Kavrel",
     "%1 - Kavrel channel lists"},
    {TextKey::ForeignLinkNotFollowed,
     "Zapis nie przejdzie przez dowi\xB9zanie \x84%1\x94: nale\xBFy ono do innego u\xBFytkownika "
     "(%2).",
     "The save does not go through the link \"%1\": it belongs to another user (%2)."},
    {TextKey::DanglingLinkNotFollowed,
     "Dowi\xB9zanie \x84%1\x94 prowadzi do pliku, kt\xF3rego nie ma (%2); zapis go nie utworzy.",
     "The link \"%1\" leads to a file that does not exist (%2); the save does not create it."},
    {TextKey::CheckTerrestrialFormMisplaced,
     "SR %1 ma tylko transponder naziemny wpisu DVB-T; tuner przeni\xF3s\xB3"
     "by kana\xB3y tego transpondera na inny.",
     "Only a terrestrial transponder of the DVB-T entry has SR %1; the receiver would move the "
     "channels of this transponder to another."},
    {TextKey::ListFileBytesLeftOver,
     "Za ostatnim rekordem, kt\xF3ry plik deklaruje, {%1:jest jeszcze|s\xB9 jeszcze|jest jeszcze} "
     "%1 {%1:bajt|bajty|bajt\xF3w}; liczba rekord\xF3w w pliku mo\xBF"
     "e by\xE6 uszkodzona.",
     "%1 more {%1:byte follows|bytes follow} the last record the file declares; a count of records "
     "in the file may be damaged."},
    {TextKey::ListFileOpenDeclaredQuestion,
     "Plik listy \x84%1\x94 jest uszkodzony. %2 Otworzy\xE6 tylko rekordy, kt\xF3re plik "
     "deklaruje?",
     "The list file \"%1\" is damaged. %2 Open only the records the file declares?"},
    {TextKey::DownloadCutShort, "Pobieranie urwa\xB3o si\xEA po %1 z %2 bajt\xF3w.",
     "The download broke off after %1 of %2 bytes."},
    {TextKey::DownloadDeadline,
     "Pobieranie trwa\xB3o d\xB3u\xBF"
     "ej ni\xBF %1 s i zosta\xB3o przerwane.",
     "The download took longer than %1 s and was stopped."},
    {TextKey::ListingEmpty,
     "Pod adresem %1 nie ma \xBF"
     "adnych danych.",
     "The address %1 gave no data."},
    {TextKey::WriteStoppedStages,
     "Wys\xB3"
     "ane etapy zapisu: %1 z 5; potwierdzone przez tuner: %2. Co tuner teraz ma, poka\xBF"
     "e odczyt listy.",
     "Stages of the write sent: %1 of 5; acknowledged by the receiver: %2. Read the list from the "
     "receiver to see what it holds now."},
    {TextKey::CheckPolarityUnknown,
     "Polaryzacja %1 nie jest ani V (0), ani H (1); tuner nie zapisa\xB3"
     "by jej takiej.",
     "Polarisation %1 is neither V (0) nor H (1); the receiver would not keep it so."},
    {TextKey::CheckPositionNotKept,
     "Pozycji \x84%1\x94 nie da si\xEA zapisa\xE6 w tunerze takiej, jaka jest; tuner mia\xB3"
     "by \x84%2\x94.",
     "The position \"%1\" cannot be written to the receiver as it stands; the receiver would hold "
     "\"%2\"."},
    {TextKey::CheckTransponderValuesNotKept,
     "Cz\xEAstotliwo\x9C\xE6 %1 i SR %2 nie zmieszcz\xB9 si\xEA w tunerze: transponder satelitarny "
     "ma cz\xEAstotliwo\x9C\xE6 do 65535 i SR od 801 do 65535.",
     "The frequency %1 and SR %2 do not fit the receiver: a satellite transponder has a frequency "
     "up to 65535 and an SR from 801 to 65535."},
    {TextKey::OwnerChangeQuestion,
     "Plik %1 nale\xBFy do u\xBFytkownika %2. Zapisany przez Ciebie b\xEA"
     "dzie nale\xBF"
     "a\xB3 do Ciebie (uprawnienia zostan\xB9 zachowane). Zapisa\xE6 mimo to?",
     "The file %1 belongs to the user %2. Saved by you, it will belong to you (its permissions are "
     "kept). Save it anyway?"},
    {TextKey::OwnerNotKept,
     "Plik %1 nale\xBFy do u\xBFytkownika %2, a zapisany przez Ciebie nale\xBF"
     "a\xB3"
     "by do Ciebie. Nie zapisano.",
     "The file %1 belongs to the user %2 and, saved by you, would belong to you. Not saved."},
    {TextKey::UndoStepsDropped,
     "Najstarsze kroki cofania usuni\xEAto: historia zmian zajmuje najwy\xBF"
     "ej %1 MB.",
     "The oldest undo steps were dropped: the history of changes takes at most %1 MB."},
    {TextKey::SheetExport, "Eksport do arkusza\x85", "Export to spreadsheet..."},
    {TextKey::SheetImport, "Import z arkusza\x85", "Import from spreadsheet..."},
    {TextKey::SheetExportFilter, "Skoroszyty .xlsx (*.xlsx)|*.xlsx",
     "Workbooks .xlsx (*.xlsx)|*.xlsx"},
    {TextKey::SheetImportFilter, "Arkusze (*.xlsx *.ods)|*.xlsx *.ods",
     "Spreadsheets (*.xlsx *.ods)|*.xlsx *.ods"},
    {TextKey::SheetUnreadable, "Plik nie jest arkuszem .xlsx ani .ods albo jest uszkodzony: %1",
     "The file is not an .xlsx or .ods spreadsheet, or it is damaged: %1"},
    {TextKey::SheetNotMade, "Nie uda\xB3o si\xEA utworzy\xE6 arkusza: %1",
     "The spreadsheet could not be made: %1"},
    {TextKey::SheetFileRefused,
     "Nie mo\xBFna zaimportowa\xE6 arkusza \x84%1\x94; nic nie zosta\xB3o zmienione. %2",
     "The spreadsheet \"%1\" cannot be imported; nothing was changed. %2"},
    {TextKey::SheetRefused, "Arkusz \x84%1\x94: %2", "Sheet \"%1\": %2"},
    {TextKey::SheetWithoutChannels,
     "\xAF"
     "aden arkusz nie zaczyna si\xEA nag\xB3\xF3wkiem eksportu kana\xB3\xF3w (List, Number, "
     "Name\x85).",
     "No sheet starts with the header of a channel export (List, Number, Name...)."},
    {TextKey::CsvSeparatorFilter,
     "CSV, pola rozdziela przecinek (*.csv)|*.csv|CSV, pola rozdziela \x9Crednik "
     "(*.csv)|*.csv|CSV, pola rozdziela tabulator (*.csv)|*.csv",
     "CSV, comma separated (*.csv)|*.csv|CSV, semicolon separated (*.csv)|*.csv|CSV, tab separated "
     "(*.csv)|*.csv"},
    {TextKey::CsvSeparatorTaken, "Pola rozdziela %1.", "Fields are separated by %1."},
    {TextKey::CsvReadInListCodePage,
     "Plik nie jest zapisany w UTF-8; odczytano go w stronie kodowej listy.",
     "The file is not in UTF-8; it was read in the list's code page."},
    {TextKey::ImportChangesCounted,
     "Zmienione nazwy: %1, kana\xB3y na innym miejscu: %2, zmienione oznaczenia: %3.",
     "Names changed: %1, channels moved: %2, flags changed: %3."},
    {TextKey::SpreadsheetNamesKept,
     "Zachowano %1 {%1:nazw\xEA zmienion\xB9|nazwy zmienione|nazw zmienionych} przez arkusz; "
     "{%1:wiersz|wiersze|wiersze}: %2.",
     "%1 {%1:name|names} changed by the spreadsheet {%1:was|were} kept; {%1:line|lines}: %2."},
    {TextKey::SheetRowsMatched,
     "Dopasowano %1 z %2 {%2:wiersza|wierszy|wierszy} arkusza; kana\xB3y przyj\xEA\xB3y ich "
     "kolejno\x9C\xE6, nazwy i oznaczenia.",
     "%1 of %2 {%2:row|rows} of the spreadsheet matched a channel; the channels took their order, "
     "names and flags."},
    {TextKey::CsvComma, "przecinek", "commas"},
    {TextKey::CsvSemicolon, "\x9Crednik", "semicolons"},
    {TextKey::CsvTab, "tabulator", "tabs"},
    {TextKey::DiffSummary,
     "%1 {%1:nowy|nowe|nowych}, %2 {%2:usuni\xEAty|usuni\xEAte|usuni\xEAtych}, %3 "
     "{%3:zmieniony|zmienione|zmienionych}, %4 {%4:przesuni\xEAty|przesuni\xEAte|przesuni\xEAtych}",
     "%1 new, %2 removed, %3 changed, %4 moved"},
    {TextKey::DiffAmbiguousCount,
     "%1 {%1:niejednoznaczny|niejednoznaczne|niejednoznacznych} bez pary",
     "%1 ambiguous, not paired"},
    {TextKey::DiffMarkSame, "bez zmian", "same"},
    {TextKey::DiffMarkMoved, "przesuni\xEAty", "moved"},
    {TextKey::DiffMarkChanged, "zmieniony", "changed"},
    {TextKey::DiffMarkRemoved, "usuni\xEAty", "removed"},
    {TextKey::DiffMarkAdded, "nowy", "new"},
    {TextKey::DiffMarkAmbiguous, "niejednoznaczny", "ambiguous"},
    {TextKey::DiffFieldFlags, "Oznaczenia", "Flags"},
    {TextKey::DiffFieldPlace,
     "Miejsce na li\x9C"
     "cie",
     "Place in the list"},
    {TextKey::OpenComparison, "Otw\xF3rz list\xEA do por\xF3wnania\x85",
     "Open a list to compare\x85"},
    {TextKey::CompareWithBackup, "Por\xF3wnaj z kopi\xB9 z tunera\x85",
     "Compare with a receiver backup\x85"},
    {TextKey::CompareWithReceiver, "Por\xF3wnaj z list\xB9 w tunerze",
     "Compare with the receiver's list"},
    {TextKey::CloseComparison, "Zamknij por\xF3wnanie", "Close the comparison"},
    {TextKey::NextDifference, "Nast\xEApna r\xF3\xBFnica", "Next difference"},
    {TextKey::PreviousDifference, "Poprzednia r\xF3\xBFnica", "Previous difference"},
    {TextKey::CopyToMyList, "Kopiuj do mojej listy", "Copy to my list"},
    {TextKey::AcceptChange, "Przyjmij zmian\xEA", "Accept the change"},
    {TextKey::ComparedListCaption, "Do por\xF3wnania: %1", "Compared with: %1"},
    {TextKey::NoFurtherDifference, "Nie ma dalszych r\xF3\xBFnic.", "No further differences."},
    {TextKey::ListsAreEqual, "Listy s\xB9 takie same.", "The lists are the same."},
    {TextKey::NothingToAccept,
     "Zaznaczone kana\xB3y nie maj\xB9 innej wersji na drugiej li\x9C"
     "cie.",
     "The selected channels have no other version in the other list."},
    {TextKey::ChangedFieldsTip, "Zmienione: %1", "Changed: %1"},
    {TextKey::ReceiverListName, "lista w tunerze", "the receiver's list"},
    {TextKey::ShowDifferences, "Poka\xBF &r\xF3\xBFnice", "Show &differences"},
    {TextKey::WriteChangesReceiverList, "Zapis zmieni list\xEA w tunerze.",
     "Writing changes the receiver's list."},
    {TextKey::ChannelChangesLine, "Kana\xB3y: %1.", "Channels: %1."},
    {TextKey::TuningChangesLine, "Satelity i transpondery: %1.",
     "Satellites and transponders: %1."},
    {TextKey::WriteListQuestion, "Zapisa\xE6 list\xEA?", "Write the list?"},
    {TextKey::ReceiverListSameQuestion, "Lista w tunerze jest taka sama. Zapisa\xE6 mimo to?",
     "The receiver's list is the same. Write it anyway?"},
    {TextKey::ListsNotCompared, "Nie mo\xBFna por\xF3wna\xE6 listy z list\xB9 w tunerze: %1",
     "The list cannot be compared with the receiver's list: %1"},
    {TextKey::VerifyWriteOption, "Sprawd\x9F zapis &odczytem",
     "&Verify the write by reading it back"},
    {TextKey::VerifyingWrite, "Sprawdzanie zapisu: odczyt listy z tunera...",
     "Checking the write: reading the receiver's list..."},
    {TextKey::WriteVerified,
     "Tuner ma list\xEA tak\xB9, jak wys\xB3"
     "ana.",
     "The receiver holds the list as sent."},
    {TextKey::WriteNotAsSent,
     "Tuner nie przyj\xB9\xB3 listy tak, jak zosta\xB3"
     "a wys\xB3"
     "ana.",
     "The receiver did not take the list as sent."},
    {TextKey::VerifyReadFailed,
     "Lista zosta\xB3"
     "a zapisana, ale odczyt sprawdzaj\xB9"
     "cy si\xEA nie powi\xF3"
     "d\xB3: %1",
     "The list was written, but reading it back to check it failed: %1"},
    {TextKey::DamagedReadNotCompared,
     "Lista odczytana z tunera jest uszkodzona i nie zostanie por\xF3wnana: %1",
     "The list read from the receiver is damaged and is not compared: %1"},
}};

// Compile-time proof of the rule that BuiltInEnglish and DefaultText depend on: row i holds key
// number i + 1. This one test rules out gaps, duplicate keys, rows out of order and key number 0,
// because any of them leaves some row whose number differs from its position plus one. Example: if
// the rows for Volt012 and Tone22kHz were swapped, row 0 would hold number 2, the test would fail
// at i = 0, and the static_assert below would stop the build. Without the check, DefaultText would
// quietly return a neighbouring key's text.
constexpr bool InKeyOrder() {
    // Walks every row, including rows that were only value-initialized. When std::array gets fewer
    // initializers than kTextKeyCount, it fills the remaining rows with key number 0 and empty
    // views. A forgotten text therefore fails the test at the first missing index, rather than
    // coming back as an empty string at run time. Too many rows never reach this loop, because
    // surplus initializers are a compile error in themselves. The comparison converts the key to
    // size_t, so even the largest 16-bit key number compares as a positive value.
    for (std::size_t i = 0; i < kDefaultTexts.size(); ++i)
        if (static_cast<std::size_t>(kDefaultTexts[i].key) != i + 1)
            return false;
    // Reached only when every row has matched its position. A table with no rows would pass as
    // well, because the loop would not run at all.
    return true;
}
// The compiler evaluates this, so a table that is out of order or incomplete stops the build
// instead of producing a program whose texts belong to the wrong keys. Both lookups and the key
// list trust this assertion and check nothing at run time. If someone changes the table, the enum
// in the full key header or kTextKeyCount, this is the line that shows whether all three still
// agree.
static_assert(InKeyOrder(), "the default texts stand in key order");

// Key list built once, at compile time, by an immediately invoked constexpr lambda that copies the
// key field of each row. The static_assert above has proved that row i holds key i + 1, so this
// array reads 1, 2, 3 and on up to kTextKeyCount. Iterating it visits each key exactly once, in
// number order. For example, Volt012 comes first and PcrPid sits at index 75. Keeping the list
// derived from the table means it cannot drift from the texts when keys are added.
constexpr std::array<TextKey, kTextKeyCount> kAllKeys = [] {
    // Every slot starts with key number 0, and the loop below overwrites each one, so no zero key
    // is left in the finished array.
    std::array<TextKey, kTextKeyCount> keys{};
    // Uses the same bound as the table, because both arrays have kTextKeyCount elements, so index
    // i is valid in both.
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = kDefaultTexts[i].key;
    // The lambda's result initializes the constexpr constant, so the copying happens during
    // compilation and no start-up code runs for it.
    return keys;
}();

} // namespace

// Gives callers every key without making them name one, for example to list or load all texts. The
// span views kAllKeys, which has static storage, so it never dangles. Its size is kTextKeyCount,
// and its order is key-number order from 1 upward. Callers cannot change the keys through it,
// because the elements are const.
std::span<const TextKey> AllTextKeys() {
    // The const std::array converts implicitly to a span of const elements that views the same
    // storage.
    return kAllKeys;
}

// Builds a key's name from its number alone: the letter S followed by the number, zero-padded to
// at least three digits. Key 76 (PcrPid) gives S076, key 103 (ReceiverType) gives S103 and key 4
// (Cancel) gives S004. A number of four or more digits is printed in full, so 1000 would give
// S1000. There is no table lookup, so this works for any key value, unlike the two text lookups
// below.
std::string TextKeyName(TextKey key) {
    // Eight bytes hold the longest possible name. TextKeyNumber is a 16-bit unsigned type, so the
    // number has at most five digits (65535). The name is then S, five digits and the terminating
    // NUL, which makes seven bytes.
    char name[8];
    // The cast to int matches %d. Every 16-bit unsigned value fits in int, so the printed number
    // is never negative. snprintf writes no more than sizeof name bytes and always terminates the
    // string, although by the arithmetic above no name reaches that limit.
    std::snprintf(name, sizeof name, "S%03d", static_cast<int>(key));
    // The array decays to a pointer, and std::string copies the characters up to the NUL, so the
    // returned name does not depend on the local buffer.
    return name;
}

// Returns the English text of a key for either place. It indexes the table directly with the key
// number minus one, which is correct only because the static_assert above pins row i to key i + 1.
// For example, ConnectionWrong is number 10 and reads row 9. The view refers to a string literal,
// so it stays valid for the life of the program, and callers may keep it.
std::string_view BuiltInEnglish(TextKey key) {
    // operator[] does no bounds check, so the key must be one of the table's keys, numbered 1 to
    // kTextKeyCount. Key number 0 would make the size_t subtraction wrap around to its largest
    // value.
    return kDefaultTexts[static_cast<std::size_t>(key) - 1].english;
}

// Returns the built-in text for a key shown at a given place. Two keys are shown at two places
// with different built-in texts. For PcrPid (S076) and ReceiverType (S103), the second place
// answers with a literal of its own. Every other key, and the first place of those two keys, falls
// through to the table. The table has one text per key, so any further key whose text depends on
// its place would need its own test here, not a second row.
std::string_view DefaultText(TextKey key, TextPlace place) {
    // Only the second place can differ. TextPlace::First goes straight to the table lookup at the
    // end.
    if (place == TextPlace::Second) {
        // This literal is kept outside the table, which holds one first text per key. It is plain
        // ASCII, so it needs none of the splitting the table's escapes need. Like the table's
        // texts, it is a string literal, so the returned view never dangles.
        if (key == TextKey::PcrPid)
            return "PRC PID";
        // Second-place text of ReceiverType. The table row still supplies the first place of this
        // key and is what TextKeyName's S103 refers to there.
        if (key == TextKey::ReceiverType)
            return "Typ tunera";
    }
    // Uses the same direct indexing as BuiltInEnglish, with the same range rule: key numbers 1 to
    // kTextKeyCount. Example: DefaultText(TextKey::Cancel, TextPlace::Second) passes both tests
    // above without a match. Cancel is key number 4, so it reads row 3 and returns that row's
    // first text, not its English one.
    return kDefaultTexts[static_cast<std::size_t>(key) - 1].text;
}

} // namespace kavrelix
