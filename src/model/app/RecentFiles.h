#pragma once

#include "model/app/ProfileFile.h"
#include "model/texts/Status.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// The lists opened or saved last, in the settings file's section
// [RecentFiles] as File1 (the newest) to File8.
inline constexpr std::string_view kRecentFilesSection = "RecentFiles";
inline constexpr std::size_t kRecentFileCount = 8;

// Newest first: absolute native paths, none twice.
using RecentFileList = std::vector<std::string>;

// Puts `path` first as an absolute path without "." and ".." steps, taking
// out an earlier entry of the same file and the oldest beyond
// kRecentFileCount. A path the settings file cannot hold (a line break in
// it, or too long) is not remembered.
void RememberFile(RecentFileList& files, const std::string& path);

// Takes `path` out when its file no longer exists; true when it did.
bool DropIfMissing(RecentFileList& files, const std::string& path);

// File1 to File8; empty keys are skipped, and the rules of RememberFile
// hold for a file edited by hand too.
RecentFileList ReadRecentFiles(const ProfileFile& file);
// Writes all eight keys, the unused ones empty.
Status WriteRecentFiles(FileStore& store, const std::filesystem::path& path,
                        const RecentFileList& files);

// The menu text of entry `index` (from 0): "&1 lista.cch", its number as the
// access key, then the file's name with any "&" doubled.
std::string RecentFileMenuText(std::size_t index, const std::string& path);

} // namespace kavrelix
