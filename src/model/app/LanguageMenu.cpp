/*
 * Builds the Languages submenu from the .lng files of a list of folders. LanguageFiles gathers
 * them into a map keyed by file name, so the first folder wins and items come out in byte order of
 * names. BuildLanguageMenu reads each file's Name and CharSet through LanguageFile and numbers the
 * flag bitmaps found beside them, and CheckedLanguageItem compares captions with the current
 * language.
 */
#include "model/app/LanguageMenu.h"

#include "model/app/BaseName.h"
#include "model/app/LanguageFile.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace kavrelix {
namespace {

bool HasLanguageExtension(std::string_view fileName) {
    // A name no longer than the extension is refused, so a file called just ".lng" gives no item.
    if (fileName.size() <= kLanguageExtension.size())
        return false;
    const std::string_view tail = fileName.substr(fileName.size() - kLanguageExtension.size());
    return std::equal(tail.begin(), tail.end(), kLanguageExtension.begin(), [](char a, char b) {
        // Only the file's byte is folded, which is enough because kLanguageExtension is lower
        // case: "Deutsch.LNG" matches.
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// The language files by file name, the first folder's where names repeat.
std::map<std::string, std::filesystem::path>
LanguageFiles(const std::vector<std::filesystem::path>& folders) {
    std::map<std::string, std::filesystem::path> files;
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        // A folder that cannot be opened sets ec and gives nothing; an error while listing ends
        // that folder with the files found so far.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            std::error_code typeError;
            const std::string name = it->path().filename().string();
            // emplace leaves an existing entry alone, which is how an earlier folder hides a later
            // one; names compare byte for byte, so "a.lng" and "a.LNG" are two items.
            if (it->is_regular_file(typeError) && HasLanguageExtension(name))
                files.emplace(name, it->path());
        }
    }
    return files;
}

} // namespace

std::vector<LanguageMenuItem>
BuildLanguageMenu(FileStore& files, const std::vector<std::filesystem::path>& languageFolders) {
    std::vector<LanguageMenuItem> items;
    // Counts only items that have a flag: items A (flag), B (none), C (flag) get flagIndex 0, none
    // and 1.
    std::size_t flags = 0;
    for (const auto& [name, file] : LanguageFiles(languageFolders)) {
        ProfileFile profile;
        // An unreadable file still gets its item, captioned "ERROR".
        (void)ProfileFile::Load(files, file, profile);
        const LanguageFile language(std::move(profile));
        LanguageMenuItem item;
        item.baseName = BaseName(name);
        item.caption = language.Name();
        item.charset = language.Charset();
        const std::filesystem::path flag = file.parent_path() / (item.baseName + ".bmp");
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
