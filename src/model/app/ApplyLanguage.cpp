#include "model/app/ApplyLanguage.h"

namespace kavrelix {

Status ApplyLanguage(const std::filesystem::path& languageFolder, const Settings& settings,
                     const std::filesystem::path& settingsPath, AppliedLanguage& applied) {
    const Status loaded =
        LanguageFile::Load(languageFolder, settings.CurrentLanguage, applied.texts);
    applied.LanguageCharset = applied.texts.Charset();
    applied.messages = applied.texts.messageTexts();
    applied.banner = SettingsBanner(settings, applied.messages);
    const Status written = WriteCurrentLanguage(settingsPath, settings.CurrentLanguage);
    return loaded ? written : loaded;
}

} // namespace kavrelix
