#include "LanguageMenu.h"

#include "BaseName.h"
#include "LanguageFile.h"

#include <algorithm>
#include <system_error>

namespace kavrelix {
namespace {

bool HasLanguageExtension(std::string_view fileName) {
    if (fileName.size() <= kLanguageExtension.size())
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - kLanguageExtension.size());
    return std::equal(tail.begin(), tail.end(), kLanguageExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

std::vector<std::filesystem::path> LanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && HasLanguageExtension(it->path().filename().string()))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<LanguageMenuItem> BuildLanguageMenu(const std::filesystem::path& languageFolder) {
    std::vector<LanguageMenuItem> items;
    std::size_t flags = 0;
    for (const std::filesystem::path& file : LanguageFiles(languageFolder)) {
        ProfileFile profile;
        // An unreadable file still gets its item, captioned "ERROR".
        (void)ProfileFile::Load(file, profile);
        const LanguageFile language(std::move(profile));
        LanguageMenuItem item;
        item.baseName = BaseName(file.filename().string());
        item.caption = language.Name();
        item.charset = language.Charset();
        const std::filesystem::path flag = languageFolder / (item.baseName + ".bmp");
        std::error_code ec;
        if (std::filesystem::is_regular_file(flag, ec)) {
            item.flag = flag;
            item.flagIndex = flags++;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<std::size_t> CheckedLanguageItem(const std::vector<LanguageMenuItem>& items,
                                               std::string_view currentLanguage) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].caption == currentLanguage)
            return i;
    return std::nullopt;
}

} // namespace kavrelix
