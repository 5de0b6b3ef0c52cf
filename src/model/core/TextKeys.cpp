/*
 * Holds the built-in text of every TextKey in one table, whose row i belongs to key i + 1, and
 * English texts for some of the program's own messages. It also turns message templates with %1 to
 * %9 placeholders into filled strings. A compile-time check keeps the table in key order, so
 * DefaultText and BuiltInEnglish index it directly by key minus one, and AllTextKeys lists the
 * keys in that same order. PlaceholderPieces cuts a template into literal runs and argument slots,
 * and FillIn joins those pieces with the arguments given.
 */
#include "TextKeys.h"

#include <array>
#include <cstdio>

namespace kavrelix {
namespace {

// Each row repeats its own key so the order check and kAllKeys can read it. Lookups never search
// this column: they go straight to the row by position.
struct DefaultEntry {
    TextKey key;
    std::string_view text;
    std::string_view english = {}; // the program's own messages only
};

// Windows-1250 bytes; a literal is split after each escape so that the next
// letter is not taken as a hex digit.
constexpr std::array<DefaultEntry, kTextKeyCount> kDefaultTexts = {{
    {TextKey::Volt012, "0/12 Volt"},
    {TextKey::Tone22kHz, "22 kHz tone"},
    {TextKey::SettingsBanner, "Aktualne ustawienia programu: Tuner "},
    {TextKey::Cancel, "Anuluj"},
    {TextKey::ApplicationFilter, "Aplikacje (*.exe)|*.exe"},
    {TextKey::AudioPid, "Audio PID"},
    {TextKey::NoAnswerFromReceiver, "Brak odpowiedzi z tunera"},
    {TextKey::Band, "C/Ku Band"},
    {TextKey::ChannelId, "Channel ID"},
    {TextKey::ConnectionWrong, "Co\x9C"
                               " nie tak z po\xB3"
                               "\xB9"
                               "czeniem"},
    {TextKey::Frequency, "Cz\xEA"
                         "stotliwo\x9C"
                         "\xE6"},
    {TextKey::IsThisCorrect, "Czy jest to zgodne z prawd\xB9"
                             "?"},
    {TextKey::DeleteChannelsQuestion, "Czy usun\xB9"
                                      "\xE6"
                                      " zaznaczone kana\xB3"
                                      "y?"},
    {TextKey::DeleteSatellitesQuestion, "Czy usun\xB9"
                                        "\xE6"
                                        " zaznaczone satelity i odpowiadaj\xB9"
                                        "ce im transpondery i kana\xB3"
                                        "y?"},
    {TextKey::DeleteTranspondersQuestion, "Czy usun\xB9"
                                          "\xE6"
                                          " zaznaczone transpondery i odpowiadaj\xB9"
                                          "ce im kana\xB3"
                                          "y?"},
    {TextKey::DiSEqC, "DiSEqC"},
    {TextKey::AddToList, "Dodaj do listy"},
    {TextKey::AddChannels, "Dodaj kana\xB3"
                           "y"},
    {TextKey::AddSatellite, "Dodaj satelit\xEA"},
    {TextKey::AddTransponders, "Dodaj transpondery"},
    {TextKey::ChannelEditorCaption, "Edycja kana\xB3"
                                    "u"},
    {TextKey::SatelliteEditorCaption, "Edycja satelity"},
    {TextKey::TransponderEditorCaption, "Edycja transpondera"},
    {TextKey::EditChannel, "Edytuj kana\xB3"},
    {TextKey::EditSatellite, "Edytuj satelit\xEA"},
    {TextKey::EditTransponder, "Edytuj transponder"},
    {TextKey::Fashion, "Fashion"},
    {TextKey::Fav, "FAV"},
    {TextKey::Fec, "FEC"},
    {TextKey::InvertSelection, "inwersja zaznaczenia"},
    {TextKey::Channel, "Kana\xB3"},
    {TextKey::Channels, "Kana\xB3"
                        "y"},
    {TextKey::ChannelsOnTransponders, "Kana\xB3"
                                      "y na transponderach"},
    {TextKey::ChannelsOnTransponder, "Kana\xB3"
                                     "y na transponderze"},
    {TextKey::Kids, "Kids"},
    {TextKey::SaveChangesQuestion, "Lista zosta\xB3"
                                   "a zmieniona. Zapisa\xE6"
                                   " zmiany?"},
    {TextKey::LnbType, "LNB Type"},
    {TextKey::Lnb1, "LNB1"},
    {TextKey::Lnb2, "LNB2"},
    {TextKey::Locked, "Locked"},
    {TextKey::FirmwareWriteWarning, "Masz zamiar wys\xB3"
                                    "a\xE6"
                                    " oprogramowanie do tunera."},
    {TextKey::Movies, "Movies"},
    {TextKey::Music, "Music"},
    {TextKey::Terrestrial, "Naziemna"},
    {TextKey::ChannelName, "Nazwa kana\xB3"
                           "u"},
    {TextKey::SatelliteName, "Nazwa satelity"},
    {TextKey::News, "News"},
    {TextKey::No, "Nie"},
    {TextKey::WrongFileFormat, "Nieodpowiedni format pliku."},
    {TextKey::WrongFileSize, "Nieprawid\xB3"
                             "owa wielko\x9C"
                             "\xE6"
                             " pliku"},
    {TextKey::SatelliteNumber, "Nr satelity"},
    {TextKey::TransponderNumber, "Nr transp"},
    {TextKey::About, "O programie"},
    {TextKey::ListReadCaption, "Odczyt listy z tunera"},
    {TextKey::ReadFirmware, "Odczyt oprogramowania z odbiornika"},
    {TextKey::ReadList, "Odczytaj list\xEA"
                        " z tunera"},
    {TextKey::Ok, "OK"},
    {TextKey::FirmwareTransferred, "Oprogramowanie przetransferowane. Poczekaj do resetu tunera"},
    {TextKey::Open, "Otw\xF3"
                    "rz"},
    {TextKey::InfoBar, "Pasek informacyjny"},
    {TextKey::ProgramsBar, "Pasek program\xF3"
                           "w dodatkowych"},
    {TextKey::StandardBar, "Pasek standardowy"},
    {TextKey::StatusBar, "Pasek statusu"},
    {TextKey::SettingsBar, "Pasek ustawie\xF1"},
    {TextKey::Remote, "Pilot"},
    {TextKey::File, "Plik"},
    {TextKey::ProgramMissing, "Plik aplikacji nie istnieje"},
    {TextKey::BinaryFileFilter, "Pliki binarne (*.bin)|*.bin"},
    {TextKey::ListFileFilter, "Pliki list (*.cch)|*.cch"},
    {TextKey::IsConnectedToPort, "pod\xB3"
                                 "\xB9"
                                 "czony jest do portu"},
    {TextKey::Polarisation, "Polaryzacja"},
    {TextKey::Port, "port"},
    {TextKey::ComPortLabel, "Port COM:"},
    {TextKey::ConfirmCaption, "Potwierd\x9F"},
    {TextKey::OrbitalPosition, "Pozycja geograficzna"},
    {TextKey::PcrPid, "PCR PID"},
    {TextKey::ConnectionProblemOnCom, "Problem z po\xB3"
                                      "\xB9"
                                      "czeniem na COM"},
    {TextKey::PleaseWait, "Prosz\xEA"
                          " czeka\xE6"
                          "\x85"},
    {TextKey::MoveSelectedBefore, "Przenie\x9C"
                                  " zaznaczone przed\x85"},
    {TextKey::AssignToLists, "Przypisz zaznaczone do list"},
    {TextKey::Radio, "Radio"},
    {TextKey::AtYourOwnRisk, "Robisz to \x9C"
                             "wiadomie i na w\xB3"
                             "asn\xB9"
                             " odpowiedzialno\x9C"
                             "\xE6"
                             "."},
    {TextKey::Satellite, "Satelita"},
    {TextKey::Satellites, "Satelity"},
    {TextKey::Science, "Science"},
    {TextKey::Scrambled, "Scrambled"},
    {TextKey::Sport, "Sport"},
    {TextKey::CheckedAllSettings, "Sprawdzi\xB3"
                                  "e\x9C"
                                  " wszystkie ustawienia?"},
    {TextKey::SymbolRate, "SR"},
    {TextKey::Bandwidth, "Szeroko\x9C"
                         "\xE6"},
    {TextKey::Yes, "Tak"},
    {TextKey::NotFirmwareOrConnection,
     "To nie jest oprogramowanie do tego tunera lub problem z po\xB3"
     "\xB9"
     "czeniem."},
    {TextKey::FirmwareNotForReceiver, "To oprogramowanie nie jest przeznaczone dla tego tunera"},
    {TextKey::FirmwareTransfer, "Transfer oprogramowania"},
    {TextKey::TransferSucceeded, "Transfer zako\xF1"
                                 "czony sukcesem"},
    {TextKey::TransferInterrupted, "Transmisja zosta\xB3"
                                   "a przerwana"},
    {TextKey::Transponder, "Transponder"},
    {TextKey::Transponders, "Transpondery"},
    {TextKey::TranspondersOnSatellite, "Transpondery na satelicie"},
    {TextKey::Tuner, "Tuner"},
    {TextKey::Tv, "TV"},
    {TextKey::TxtPid, "TXT PID"},
    {TextKey::ReceiverType, "Typ tumera"},
    {TextKey::Settings, "Ustawienia"},
    {TextKey::ProgramSettings, "Ustawienia programu"},
    {TextKey::DeleteChannels, "Usu\xF1"
                              " kana\xB3"
                              "y"},
    {TextKey::DeleteSatellite, "Usu\xF1"
                               " satelit\xEA"},
    {TextKey::DeleteTransponders, "Usu\xF1"
                                  " transpondery"},
    {TextKey::RemoveFromList, "Usu\xF1"
                              " z listy"},
    {TextKey::VideoPid, "Video PID"},
    {TextKey::ByList, "wg listy"},
    {TextKey::ByStatus, "wg statusu"},
    {TextKey::View, "Widok"},
    {TextKey::All, "wszystkie"},
    {TextKey::ChooseFirmwareFile, "Wybierz plik oprogramowania"},
    {TextKey::SearchChannels, "Wyszukaj kana\xB3"
                              "y"},
    {TextKey::OfCurrentSatellite, "z bie\xBF"
                                  "\xB9"
                                  "cego satelity"},
    {TextKey::OfCurrentTransponder, "z bie\xBF"
                                    "\xB9"
                                    "cego transpondera"},
    {TextKey::OfSatellite, "z satelity"},
    {TextKey::OfTransponder, "z transpondera"},
    {TextKey::SettingsSayReceiver, "Z ustawie\xF1"
                                   " programu wynika, \xBF"
                                   "e tuner"},
    {TextKey::Close, "Zamknij"},
    {TextKey::CloseProgram, "Zamknij program"},
    {TextKey::WriteFirmware, "Zapis oprogramowania do odbiornika"},
    {TextKey::Save, "Zapisz"},
    {TextKey::SaveAs, "Zapisz jako \x85"},
    {TextKey::WriteList, "Zapisz list\xEA"
                         " do tunera"},
    {TextKey::SaveFirmwareAs, "Zapisz plik oprogramowania jako\x85"},
    {TextKey::SelectChannels, "Zaznacz kana\xB3"
                              "y"},
    {TextKey::SelectTransponders, "Zaznacz transpondery"},
    {TextKey::ExternalProgram1, "Zewn\xEA"
                                "trzny prog.1:"},
    {TextKey::ExternalProgram2, "Zewn\xEA"
                                "trzny prog.2:"},
    {TextKey::ExternalProgram3, "Zewn\xEA"
                                "trzny prog.3:"},
    {TextKey::WrongAnswer, "Z\xB3"
                           "a odpowied\x9F"
                           " tunera"},
    {TextKey::BadChannelNumber, "Z\xB3"
                                "y numer kana\xB3"
                                "u"},
    {TextKey::ChangeListAssignment, "Zmiana przypisania do list"},
    {TextKey::ImportSatcoDx, "Import listy z SatcoDX"},
    {TextKey::SatcoDxDownloadError, "B\xB3"
                                    "\xB9"
                                    "d podczas pobierania danych z SatcoDX."},
    {TextKey::FtaOnly, "Tylko FTA"},
    {TextKey::AllLanguages, "Wszystkie j\xEA"
                            "zyki"},
    {TextKey::EncryptionSystems, "Systemy kodowania"},
    {TextKey::Languages, "J\xEA"
                         "zyki"},
    {TextKey::NewList, "Nowa lista"},
    {TextKey::AppendChannels, "Do\xB3"
                              "\xB9"
                              "cz kana\xB3"
                              "y"},
    {TextKey::Update, "Aktualizacja"},
    {TextKey::ClearMarks, "Wyczy\x9C"
                          "\xE6"
                          " oznakowania"},
    {TextKey::Edit, "Edycja"},
    {TextKey::Copy, "Kopiuj"},
    {TextKey::Cut, "Wytnij"},
    {TextKey::Paste, "Wklej"},
    {TextKey::Undo, "Cofnij"},
    {TextKey::Redo, "Pon\xF3"
                    "w"},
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
}};

// Row i must hold key i + 1, because keys count from 1 and every lookup subtracts one to find its
// row. The array has exactly kTextKeyCount rows, so passing this check also means each key from 1
// to kTextKeyCount has exactly one row. A row added out of place or moved stops the build at the
// static_assert below, instead of showing the text of a neighbouring key at run time.
constexpr bool InKeyOrder() {
    for (std::size_t i = 0; i < kDefaultTexts.size(); ++i)
        if (static_cast<std::size_t>(kDefaultTexts[i].key) != i + 1)
            return false;
    return true;
}
static_assert(InKeyOrder(), "the default texts stand in key order");

// Filled at compile time from the table's key column. AllTextKeys therefore yields the keys in
// table order, which the check above makes 1, 2, up to kTextKeyCount, and the list cannot drift
// from the table.
constexpr std::array<TextKey, kTextKeyCount> kAllKeys = [] {
    std::array<TextKey, kTextKeyCount> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = kDefaultTexts[i].key;
    return keys;
}();

} // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const TextKey> AllTextKeys() {
    return kAllKeys;
}

// The name is "S" and the key number padded to three digits: key 7 gives "S007" and key 123 gives
// "S123". Longer numbers print in full, so 1234 gives "S1234". The eight-byte buffer takes "S", up
// to six digits and the terminator.
std::string TextKeyName(TextKey key) {
    char name[8];
    std::snprintf(name, sizeof name, "S%03d", static_cast<int>(key));
    return name;
}

// Scans the template once, left to right, and cuts it into literal runs and argument slots. FillIn
// tells a literal piece by its negative argument. For example, "Ab %1 c %2" with two arguments
// gives "Ab ", slot 0, " c ", slot 1. With one argument the "%2" is not a slot and stays in the
// last literal as written.
std::vector<TextPiece> PlaceholderPieces(std::string_view text, std::size_t argumentCount) {
    std::vector<TextPiece> pieces;
    // Records whether any slot was found. The append-all fallback at the end depends on it.
    bool placeholder = false;
    // Start of the literal run not yet emitted. Each marker that is consumed moves it past its two
    // characters.
    std::size_t runStart = 0;
    // Emits text from runStart up to `at` as a literal, but only when that run is not empty.
    // Adjacent slots such as "%1%2" therefore produce no empty pieces between them.
    const auto endRun = [&](std::size_t at) {
        if (at > runStart)
            pieces.push_back({text.substr(runStart, at - runStart)});
    };
    // Stops one character short of the end because every marker needs a following character. A
    // lone "%" at the very end stays in the final literal run.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        const char next = text[i + 1];
        // For "%%" the run is closed just after the first "%", which stays in the output. The next
        // run starts after the second, so "50%% off" gives "50%" and " off".
        if (next == '%') {
            endRun(i + 1); // the first "%" stays, the second goes
            runStart = i + 2;
            ++i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < argumentCount) {
            // Only %1 to %9 with a matching argument become slots, and %1 maps to index 0. With
            // two arguments "%3" stays literal text, as do "%0" and "%x". The text before the
            // marker is closed off first.
            endRun(i);
            // The slot carries an empty literal. FillIn reads only its argument index.
            pieces.push_back({{}, next - '1'});
            // One usable slot means the template places its arguments itself, so the fallback
            // below is skipped.
            placeholder = true;
            runStart = i + 2;
            ++i;
        }
    }
    // Closes the final run. When the text ends right after a slot or "%%", runStart already equals
    // the size and no empty piece is added.
    endRun(text.size());
    // A template with no usable slot still shows every argument, appended after its text in order.
    // "Done" with {"a", "b"} fills to "Doneab", and an empty template with one argument gives just
    // that argument.
    if (!placeholder)
        for (std::size_t a = 0; a < argumentCount; ++a)
            pieces.push_back({{}, static_cast<int>(a)});
    return pieces;
}

// Every slot index is below args.size(), because PlaceholderPieces makes slots only for arguments
// that exist, so the args lookup stays in range. "Read %1 of %2" with {"3", "9"} gives "Read 3 of
// 9".
std::string FillIn(std::string_view text, std::span<const std::string> args) {
    std::string filled;
    for (const TextPiece& piece : PlaceholderPieces(text, args.size()))
        filled += piece.argument < 0 ? std::string(piece.literal)
                                     : args[static_cast<std::size_t>(piece.argument)];
    return filled;
}

// The row is found by subtracting one from the key, so the key must lie in 1 to kTextKeyCount.
// Rows that give no English keep the field's default-constructed, empty view.
std::string_view BuiltInEnglish(TextKey key) {
    return kDefaultTexts[static_cast<std::size_t>(key) - 1].english;
}

// In TextPlace::Second the keys PcrPid and ReceiverType get texts of their own that differ from
// their table rows. Every other key, and these two in any other place, gets its table text.
std::string_view DefaultText(TextKey key, TextPlace place) {
    if (place == TextPlace::Second) {
        if (key == TextKey::PcrPid)
            return "PRC PID";
        if (key == TextKey::ReceiverType)
            return "Typ tunera";
    }
    return kDefaultTexts[static_cast<std::size_t>(key) - 1].text;
}

} // namespace kavrelix
