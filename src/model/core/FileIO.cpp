#include "FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kavrelix {
namespace {

std::string SystemError(const std::string& what, const std::string& path, int error) {
    return what + " \"" + path + "\". " + std::strerror(error);
}

} // namespace

Status ReadWholeFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& into) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return Status::Failure(SystemError("Cannot open file", path, EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Status::Failure(SystemError("Cannot open file", path, errno));
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0)
        return Status::Failure(SystemError("Cannot read file", path, errno));
    if (static_cast<std::uintmax_t>(size) > maxBytes)
        return Status::Failure("The file \"" + path + "\" is too large (" + std::to_string(size) +
                               " bytes; at most " + std::to_string(maxBytes) + " are expected).");
    in.seekg(0);
    into.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(into.data()), size))
        return Status::Failure(SystemError("Cannot read file", path, errno ? errno : EIO));
    return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return Status::Failure(SystemError("Cannot create file", path, errno));
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const int error = errno ? errno : EIO;
            out.close();
            std::remove(temporary.c_str());
            return Status::Failure(SystemError("Cannot write file", path, error));
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return Status::Failure("Cannot write file \"" + path + "\". " + ec.message());
    }
    return Status::Ok();
}

} // namespace kavrelix
