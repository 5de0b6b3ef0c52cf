/*
 * Loads the import's three support files from the data folders: the satellite list, the encryption
 * systems and the channel languages. Each file is read on its own through ReadSupportFile, parsed,
 * and checked for capacity or damage. Every problem becomes a Message in the notes rather than a
 * failure, so a missing or unreadable file leaves its table empty while the others still load.
 * Only a missing satellite list is also flagged, since it holds what the import offers.
 */
#include "model/satcodx/SupportFiles.h"

#include "model/texts/TextKey.h"

#include <string>

namespace kavrelix {
namespace {

// Far more than any of the three files holds at its capacity.

std::string Folders(const AppFolders& folders) {
    // Lists every folder searched, for the missing-file note: the executable's folder first, then
    // each non-empty data folder, separated by commas.
    std::string text = folders.executableFolder.string();
    for (const std::filesystem::path& folder :
         {folders.userDataFolder, folders.installedDataFolder})
        if (!folder.empty())
            text += ", " + folder.string();
    return text;
}

// The file's bytes, or nothing with a note saying why.
std::optional<std::vector<std::uint8_t>> ReadSupportFile(FileStore& files,
                                                         const AppFolders& folders,
                                                         std::string_view name,
                                                         std::vector<Message>& notes) {
    const std::filesystem::path path = DataPath(folders, name);
    std::error_code ec;
    // An error while checking also counts as missing, since exists then returns false.
    if (!std::filesystem::exists(path, ec)) {
        notes.push_back(
            {TextKey::SupportFileMissing, {Native(std::string(name)), Native(Folders(folders))}});
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The read is capped at kMaxSupportFileBytes, and its failure message goes into the notes
    // unchanged.
    if (const Status read = files.read(path.string(), kMaxSupportFileBytes, bytes); !read) {
        notes.push_back(read.failure());
        return std::nullopt;
    }
    return bytes;
}

std::string_view TextOf(const std::vector<std::uint8_t>& bytes) {
    // A view into the vector, valid only while `bytes` lives, here within the if-block that read
    // the file.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void NoteCapacity(bool beyond, std::string_view name, std::size_t capacity,
                  std::vector<Message>& notes) {
    if (beyond)
        notes.push_back({TextKey::SupportFileBeyondCapacity,
                         {Native(std::string(name)), Plain(static_cast<long long>(capacity))}});
}

} // namespace

LoadedSupport LoadImportSupport(FileStore& files, const AppFolders& folders) {
    LoadedSupport loaded;
    ImportSupport& support = loaded.support;
    if (const auto bytes = ReadSupportFile(files, folders, kSatListFileName, loaded.notes)) {
        support.satList = ReadSatList(*bytes);
        NoteCapacity(support.satList.beyondCapacity, kSatListFileName, kSatListCapacity,
                     loaded.notes);
        // A trailing piece shorter than one record is reported with its byte count; the whole
        // records before it are kept.
        if (support.satList.incompleteBytes > 0)
            loaded.notes.push_back(
                {TextKey::SupportFileDamaged,
                 {Native(std::string(kSatListFileName)),
                  Plain(static_cast<long long>(support.satList.incompleteBytes))}});
    } else {
        // Set for an unreadable file as well as a missing one.
        loaded.satListMissing = true;
    }
    if (const auto bytes = ReadSupportFile(files, folders, kCryptFileName, loaded.notes)) {
        support.systems = ReadEncryptionSystems(TextOf(*bytes));
        NoteCapacity(support.systems.beyondCapacity, kCryptFileName,
                     EncryptionSystemTable::kCapacity, loaded.notes);
        // Adds one note for each system whose codes overflowed, found by its index into the
        // systems read.
        for (const std::size_t system : support.systems.codesBeyondCapacity)
            loaded.notes.push_back({TextKey::SupportFileTooManyCodes,
                                    {Native(std::string(kCryptFileName)),
                                     ListText(support.systems.systems[system].name),
                                     Plain(static_cast<long long>(EncryptionSystem::kCodeSlots))}});
    }
    if (const auto bytes = ReadSupportFile(files, folders, kLangsFileName, loaded.notes)) {
        support.languages = ReadChannelLanguages(TextOf(*bytes));
        NoteCapacity(support.languages.beyondCapacity, kLangsFileName,
                     ChannelLanguageTable::kCapacity, loaded.notes);
    }
    return loaded;
}

} // namespace kavrelix
