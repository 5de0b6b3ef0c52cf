#pragma once

#include "model/app/AppFolders.h"
#include "model/files/FileStore.h"
#include "model/satcodx/ImportRun.h"
#include "model/texts/Message.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kavrelix {

inline constexpr std::string_view kSatListFileName = "SatList.sat";
inline constexpr std::string_view kCryptFileName = "Crypt.kve";
inline constexpr std::string_view kLangsFileName = "Langs.kve";
// Far more than any of them holds.
inline constexpr std::size_t kMaxSupportFileBytes = 1 << 20;

struct LoadedSupport {
    ImportSupport support;
    // What the user is told of the files: missing, damaged or over capacity.
    std::vector<Message> notes;
    // Without SatList.sat there is nothing to import.
    bool satListMissing = false;
};

// Reads the three files where the program finds its data. A file that is
// missing or cannot be read leaves its table empty and a note; the others
// are read all the same.
LoadedSupport LoadImportSupport(FileStore& files, const AppFolders& folders);

} // namespace kavrelix
