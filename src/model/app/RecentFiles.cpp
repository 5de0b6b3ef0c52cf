/*
 * Keeps the recent-files list and its copy in the settings file. RememberFile normalizes a path,
 * moves it to the front and caps the list; ReadRecentFiles replays File8 to File1 through it, and
 * WriteRecentFiles stores each entry quoted through UpdateSettingsFile.
 */
#include "model/app/RecentFiles.h"

#include "model/app/Settings.h"

#include <algorithm>
#include <system_error>

namespace kavrelix {
namespace {

std::string FileKey(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

bool Storable(const std::string& path) {
    // The length is checked quoted because that is how WriteRecentFiles stores it: 2045 bytes fit
    // (2047 quoted), 2046 do not.
    return !path.empty() && path.find_first_of("\r\n") == std::string::npos &&
           ProfileFile::Quoted(path).size() <= ProfileFile::kMaxValueLength;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When absolute fails the path is kept as given.
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

void RememberFile(RecentFileList& files, const std::string& path) {
    if (!Storable(path))
        return;
    const std::string absolute = AbsolutePath(path);
    // Entries compare as strings, so one file spelled two ways stays twice.
    std::erase(files, absolute);
    files.insert(files.begin(), absolute);
    if (files.size() > kRecentFileCount)
        files.resize(kRecentFileCount);
}

bool DropIfMissing(RecentFileList& files, const std::string& path) {
    std::error_code error;
    // An error while checking also counts as missing, and the path must equal the stored entry to
    // be taken out.
    if (std::filesystem::exists(path, error))
        return false;
    return std::erase(files, path) > 0;
}

RecentFileList ReadRecentFiles(const ProfileFile& file) {
    RecentFileList files;
    // Oldest first, so that each remembered path goes in front of the older ones.
    for (std::size_t i = kRecentFileCount; i-- > 0;)
        RememberFile(files, file.value(kRecentFilesSection, FileKey(i), ""));
    return files;
}

Status WriteRecentFiles(FileStore& store, const std::filesystem::path& path,
                        const RecentFileList& files) {
    return UpdateSettingsFile(store, path, [&](ProfileFile& file) {
        Status status = Status::Ok();
        for (std::size_t i = 0; status && i < kRecentFileCount; ++i)
            status = file.setValue(kRecentFilesSection, FileKey(i),
                                   i < files.size() ? ProfileFile::Quoted(files[i]) : "");
        return status;
    });
}

std::string RecentFileMenuText(std::size_t index, const std::string& path) {
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (const char c : std::filesystem::path(path).filename().string()) {
        text += c;
        // Doubling keeps a literal ampersand: entry 0 for /x/R&D.cch reads "&1 R&&D.cch".
        if (c == '&')
            text += '&';
    }
    return text;
}

} // namespace kavrelix
