#pragma once

#include "model/app/ProfileFile.h"
#include "model/texts/Status.h"
#include "model/texts/TextKeyFwd.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kavrelix {

inline constexpr std::string_view kLanguageFolderName = "Languages";
inline constexpr std::string_view kLanguageSection = "Language";
inline constexpr std::string_view kLanguageExtension = ".lng";
inline constexpr int kDefaultLanguageCharset = 238;

// One language's texts: what its file gives, the built-in defaults for the rest.
class LanguageFile {
public:
    // No file: every text at its Polish default.
    LanguageFile() = default;
    explicit LanguageFile(ProfileFile profile) : profile_(std::move(profile)) {}

    // The file <name>.lng of the language folder. A missing file is no error;
    // one that cannot be read gives the defaults and a message.
    static Status Load(FileStore& files, const std::filesystem::path& languageFolder,
                       std::string_view name, LanguageFile& into);

    // The caption of the language's menu item, "ERROR" when missing.
    std::string Name() const;
    // The fonts' character set; 238 when missing or not an integer.
    int Charset() const;
    // The language's code for the platform's own texts (buttons, file
    // pickers): "pl" for the built-in texts, empty when a file names none.
    std::string Locale() const;
    // The text of a key for one of its places.
    std::string text(TextKey key, TextPlace place = TextPlace::First) const;

private:
    ProfileFile profile_;
};

} // namespace kavrelix
