/*
 * Reads the encryption-system and language files of the import filter into bounded tables. LinesOf
 * splits the text into lines, and TakeField consumes one semicolon-separated field at a time.
 * Names are clipped to 30 characters, codes to 4 and language codes to 3. Lines past a table's
 * capacity, and codes past a system's slots, are dropped, with a flag or position recording that
 * this happened.
 */
#include "model/satcodx/FilterTables.h"

#include <algorithm>

namespace kavrelix {
namespace {

constexpr std::size_t kNameLength = 30;
constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kLanguageCodeLength = 3;

// The lines of a text file, whatever its line ends; a final line end does not
// start another line.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // "\r\n" counts as one line end, but "\n\r" counts as two, so an empty line appears
        // between them. For example, "a\n\nb" gives "a", "" and "b".
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

// The text up to the next ";" (or the end), which is removed with its ";".
std::string_view TakeField(std::string_view& rest) {
    const std::size_t end = rest.find(';');
    const std::string_view field = rest.substr(0, end);
    // With no ";" the whole rest is consumed. For example, "ab;cd" yields "ab" and leaves "cd".
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return field;
}

} // namespace

bool EncryptionSystem::lists(std::string_view code) const {
    // The filler never matches, even when a listing's code is literally the filler text.
    return code != kUnusedCode && std::find(codes.begin(), codes.end(), code) != codes.end();
}

EncryptionSystemTable ReadEncryptionSystems(std::string_view text) {
    EncryptionSystemTable table;
    for (std::string_view rest : LinesOf(text)) {
        // Capacity is tested before each line, so a file of exactly kCapacity lines does not set
        // the flag.
        if (table.systems.size() == EncryptionSystemTable::kCapacity) {
            table.beyondCapacity = true;
            break;
        }
        EncryptionSystem system;
        system.codes.fill(std::string(EncryptionSystem::kUnusedCode));
        // A line without any ";" is all code, as a language line is.
        const bool named = rest.find(';') != std::string_view::npos;
        if (named)
            system.name = std::string(TakeField(rest).substr(0, kNameLength));
        // A closing ";" leaves rest empty and adds no code, but ";;" gives an empty code in its
        // slot.
        for (std::size_t slot = 0; !rest.empty(); ++slot) {
            // A code beyond the last slot records the system's position, and that code and all
            // after it are dropped.
            if (slot == EncryptionSystem::kCodeSlots) {
                table.codesBeyondCapacity.push_back(table.systems.size());
                break;
            }
            system.codes[slot] = std::string(TakeField(rest).substr(0, kCodeLength));
        }
        table.systems.push_back(std::move(system));
    }
    return table;
}

ChannelLanguageTable ReadChannelLanguages(std::string_view text) {
    ChannelLanguageTable table;
    for (std::string_view line : LinesOf(text)) {
        if (table.languages.size() == ChannelLanguageTable::kCapacity) {
            table.beyondCapacity = true;
            break;
        }
        // A line without ";" has an empty name, and its first three characters become the code.
        const std::size_t separator = line.find(';');
        ChannelLanguage language;
        if (separator != std::string_view::npos) {
            language.name = std::string(line.substr(0, separator).substr(0, kNameLength));
            line.remove_prefix(separator + 1);
        }
        language.code = std::string(line.substr(0, kLanguageCodeLength));
        table.languages.push_back(std::move(language));
    }
    return table;
}

} // namespace kavrelix
