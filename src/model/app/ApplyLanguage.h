#pragma once

#include "model/app/LanguageFile.h"
#include "model/app/Settings.h"
#include "model/texts/Status.h"

#include <filesystem>
#include <string>

namespace kavrelix {

// What applying a language gives the windows.
struct AppliedLanguage {
    LanguageFile texts;
    int LanguageCharset = kDefaultLanguageCharset;
    std::string banner; // the settings bar line
};

// Reads the file of settings.CurrentLanguage (defaults for whatever it lacks),
// fills the settings banner, and writes CurrentLanguage
// to the settings file. The texts are applied even when the file cannot be
// read or the settings cannot be written; the status then says why.
Status ApplyLanguage(FileStore& files, const std::filesystem::path& languageFolder,
                     const Settings& settings, const std::filesystem::path& settingsPath,
                     AppliedLanguage& applied);

} // namespace kavrelix
