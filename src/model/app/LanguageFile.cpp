/*
 * Answers a language's caption, character set, locale and texts from the Language section of its
 * profile, each falling back to a built-in default when the key is missing. Load builds the path
 * <name>.lng in the given folder and wraps whatever ProfileFile::Load produced in a LanguageFile.
 */
#include "model/app/LanguageFile.h"

#include "model/texts/IntegerText.h"
#include "model/texts/TextTable.h"

namespace kavrelix {

Status LanguageFile::Load(FileStore& files, const std::filesystem::path& languageFolder,
                          std::string_view name, LanguageFile& into) {
    const std::filesystem::path path =
        languageFolder / (std::string(name) + std::string(kLanguageExtension));
    ProfileFile profile;
    const Status loaded = ProfileFile::Load(files, path, profile);
    // Assigned even when loading fails: ProfileFile::Load leaves an empty profile then, so `into`
    // answers every text with its default.
    into = LanguageFile(std::move(profile));
    return loaded;
}

std::string LanguageFile::Name() const {
    return profile_.value(kLanguageSection, "Name", "ERROR");
}

int LanguageFile::Charset() const {
    const std::optional<std::string> text = profile_.value(kLanguageSection, "CharSet");
    const std::optional<std::int32_t> charset = text ? ParseInteger(*text) : std::nullopt;
    return charset.value_or(kDefaultLanguageCharset);
}

std::string LanguageFile::Locale() const {
    // Without a file every text is the built-in Polish.
    return profile_.value(kLanguageSection, "Locale", profile_.bytes().empty() ? "pl" : "");
}

std::string LanguageFile::text(TextKey key, TextPlace place) const {
    return profile_.value(kLanguageSection, TextKeyName(key), DefaultText(key, place));
}

} // namespace kavrelix
