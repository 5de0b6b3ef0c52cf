// A settings or language file, and one key written into it. The input starts
// with five length-prefixed texts: the section, key and value written, and
// the section and key of another entry that the write must leave alone.
#include "FuzzTarget.h"
#include "model/app/LanguageFile.h"
#include "model/app/ProfileFile.h"
#include "model/texts/TextTable.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace kavrelix;
using fuzz::Require;

namespace {

bool SameName(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

// What reading gives for a written value: blanks around it dropped, then one
// pair of enclosing quotes.
std::string ReadBack(std::string_view value) {
    const std::size_t first = value.find_first_not_of(" \t");
    value = first == std::string_view::npos ? "" : value.substr(first);
    value = value.substr(0, value.find_last_not_of(" \t") + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string_view section = input.text();
    const std::string_view key = input.text();
    const std::string_view value = input.text();
    const std::string_view otherSection = input.text();
    const std::string_view otherKey = input.text();
    ProfileFile profile{std::string(input.restText())};

    const LanguageFile language(profile);
    language.Name();
    language.Charset();
    language.Locale();
    for (const TextKey key : AllTextKeys())
        language.text(key);

    const std::string before = profile.bytes();
    const std::optional<std::string> other = profile.value(otherSection, otherKey);
    if (!profile.setValue(section, key, value)) {
        Require(profile.bytes() == before, "a refused write changes nothing");
        return 0;
    }
    Require(profile.value(section, key) == ReadBack(value), "a written key reads back");
    Require(ProfileFile(profile.bytes()).value(section, key) == ReadBack(value),
            "a written key reads back from the saved bytes");
    if (!SameName(section, otherSection) || !SameName(key, otherKey))
        Require(profile.value(otherSection, otherKey) == other,
                "writing a key leaves the other keys alone");
    return 0;
}
