#pragma once

#include "model/files/FileStore.h"
#include "model/texts/TextKey.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kavrelix::testing {

// Files in memory, and a disk that refuses writes the way a real one does
// (a full disk, say) without a real one filling up.
class FakeFileStore : public FileStore {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    // While set, every write fails with this and changes nothing.
    std::optional<Status> writeFailure;
    // Files another user owns, with that user's name: a write would make them ours.
    std::map<std::string, std::string> otherOwners;

    Status read(const std::string& path, std::size_t maxBytes,
                std::vector<std::uint8_t>& into) override {
        const auto file = files.find(path);
        if (file == files.end())
            return Status::Failure(TextKey::FileCannotOpen,
                                   {Native(path), Nested({TextKey::NoSuchFile})});
        if (file->second.size() > maxBytes)
            return Status::Failure(TextKey::FileTooLarge,
                                   {Native(path),
                                    Plain(static_cast<long long>(file->second.size())),
                                    Plain(static_cast<long long>(maxBytes))});
        into = file->second;
        return Status::Ok();
    }
    Status write(const std::string& path, std::span<const std::uint8_t> bytes) override {
        if (writeFailure)
            return *writeFailure;
        files[path].assign(bytes.begin(), bytes.end());
        return Status::Ok();
    }
    Status copy(const std::string& from, const std::string& to, std::size_t maxBytes) override {
        std::vector<std::uint8_t> bytes;
        if (Status read = this->read(from, maxBytes, bytes); !read)
            return read;
        return write(to, bytes);
    }
    Status writePrivate(const std::string& path, std::span<const std::uint8_t> bytes) override {
        return write(path, bytes);
    }
    bool canCreateBeside(const std::string&) override { return !writeFailure; }
    std::optional<std::string> ownerNotKept(const std::string& path) override {
        const auto owner = otherOwners.find(path);
        return owner == otherOwners.end() ? std::nullopt : std::optional(owner->second);
    }
};

} // namespace kavrelix::testing
