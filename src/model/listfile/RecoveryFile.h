#pragma once

#include "model/listfile/ListFileCodec.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// The unsaved list kept against a crash: a short header with the name of the
// list's file, then the list as a list file.
struct RecoveredList {
    std::unique_ptr<ChannelDatabase> tables;
    std::string fileName; // empty for a list that was never saved
};

// A list file with the longest header a file name can give.
inline constexpr std::size_t kMaxRecoveryFileSize = kMaxListFileSize + 64 + 4096;

std::vector<std::uint8_t> EncodeRecoveryFile(const ChannelDatabase& tables,
                                             const std::string& fileName);

// All or nothing: `into` is set only when the whole file was read.
Status DecodeRecoveryFile(std::span<const std::uint8_t> file, RecoveredList& into);

} // namespace kavrelix
