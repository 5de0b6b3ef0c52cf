#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// An encryption system of the import's filter: its name and the listing codes
// that stand for it; unused code slots hold a filler no listing carries.
struct EncryptionSystem {
    static constexpr std::size_t kCodeSlots = 15;
    static constexpr std::string_view kUnusedCode = "####";

    std::string name;
    std::array<std::string, kCodeSlots> codes;

    bool lists(std::string_view code) const;
};

struct EncryptionSystemTable {
    static constexpr std::size_t kCapacity = 40;
    std::vector<EncryptionSystem> systems;
    bool beyondCapacity = false; // systems past the capacity were left out
    // Systems whose codes past their slots were left out, by position.
    std::vector<std::size_t> codesBeyondCapacity;
};

// Crypt.kve: a line per system, "name;code;code;...;". A last code without
// its closing ";" is taken to the end of the line.
EncryptionSystemTable ReadEncryptionSystems(std::string_view text);

// An audio language of the import's filter and its three-letter listing code.
struct ChannelLanguage {
    std::string name;
    std::string code;
};

struct ChannelLanguageTable {
    static constexpr std::size_t kCapacity = 200;
    std::vector<ChannelLanguage> languages;
    bool beyondCapacity = false;
};

// Langs.kve: a line per language, "name;code".
ChannelLanguageTable ReadChannelLanguages(std::string_view text);

} // namespace kavrelix
