#pragma once

#include "model/files/FileStore.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// One item of the Languages submenu.
struct LanguageMenuItem {
    std::string baseName; // the language's identifier: BaseName of its file name
    std::string caption;  // its "Name", bytes in the code page of its CharSet
    int charset = 0;
    std::optional<std::filesystem::path> flag; // <baseName>.bmp, when it exists
    std::optional<std::size_t> flagIndex;      // how many flags come before it
};

// An item for every "*.lng" file of the language folders, in file-name order.
// A file hides those of the same name in later folders; its flag comes from
// its own folder. Folders that are not there give no items.
std::vector<LanguageMenuItem>
BuildLanguageMenu(FileStore& files, const std::vector<std::filesystem::path>& languageFolders);

// The item to check: the first whose caption equals the current language
// exactly. A language whose "Name" differs from its base name is never checked.
std::optional<std::size_t> CheckedLanguageItem(const std::vector<LanguageMenuItem>& items,
                                               std::string_view currentLanguage);

} // namespace kavrelix
