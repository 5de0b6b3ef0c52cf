/*
 * Loads the chosen language's texts and derives its charset and settings banner from them. It
 * always writes the current language to the settings file.
 */
#include "model/app/ApplyLanguage.h"

namespace kavrelix {

Status ApplyLanguage(FileStore& files, const std::filesystem::path& languageFolder,
                     const Settings& settings, const std::filesystem::path& settingsPath,
                     AppliedLanguage& applied) {
    const Status loaded =
        LanguageFile::Load(files, languageFolder, settings.CurrentLanguage, applied.texts);
    applied.LanguageCharset = applied.texts.Charset();
    applied.banner = SettingsBanner(settings, applied.texts);
    const Status written = WriteCurrentLanguage(files, settingsPath, settings.CurrentLanguage);
    // When the load's status tests true, the write's status is returned; otherwise the load's
    // status is returned.
    return loaded ? written : loaded;
}

} // namespace kavrelix
