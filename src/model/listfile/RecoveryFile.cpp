#include "model/listfile/RecoveryFile.h"

#include "model/listfile/ListFileCodec.h"

#include <charconv>
#include <filesystem>
#include <string_view>

namespace kavrelix {
namespace {

// The file name goes by its length, so that no byte of it can end the header.
constexpr std::string_view kMagic = "Kavrelix unsaved list 1\nfile ";

} // namespace

std::vector<std::uint8_t> EncodeRecoveryFile(const ChannelDatabase& tables,
                                             const std::string& fileName) {
    std::string header(kMagic);
    header += std::to_string(fileName.size());
    header += '\n';
    header += fileName;
    header += '\n';
    std::vector<std::uint8_t> file(header.begin(), header.end());
    const std::vector<std::uint8_t> list = EncodeListFile(tables);
    file.insert(file.end(), list.begin(), list.end());
    return file;
}

Status DecodeRecoveryFile(std::span<const std::uint8_t> file, RecoveredList& into) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    const auto damaged = [] { return Status::Failure("not a file of unsaved changes"); };
    if (!text.starts_with(kMagic))
        return damaged();
    std::size_t at = kMagic.size();
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), length);
    at = static_cast<std::size_t>(end - text.data());
    if (error != std::errc() || at >= text.size() || text[at] != '\n' ||
        length > text.size() - at - 1)
        return damaged();
    ++at;
    std::string fileName(text.substr(at, length));
    at += length;
    if (at >= text.size() || text[at] != '\n')
        return damaged();
    auto tables = std::make_unique<ChannelDatabase>();
    if (Status decoded = DecodeListFile(file.subspan(at + 1), *tables); !decoded)
        return decoded;
    // Only a save by name leaves a name here, and it is absolute: anything
    // else is not taken as the file to save to.
    if (fileName.find('\0') != std::string::npos || !std::filesystem::path(fileName).is_absolute())
        fileName.clear();
    into.tables = std::move(tables);
    into.fileName = std::move(fileName);
    return Status::Ok();
}

} // namespace kavrelix
