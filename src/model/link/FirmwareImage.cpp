/*
 * Checks a firmware file against the exact file size and the configured receiver type's 13-byte
 * signature.
 */
#include "model/link/FirmwareImage.h"

#include "model/texts/TextKey.h"

#include <algorithm>

namespace kavrelix {

std::optional<TextKey> CheckFirmwareFile(std::span<const std::uint8_t> file,
                                         std::uint8_t receiverType) {
    if (file.size() != kFirmwareFileSize)
        return TextKey::WrongFileSize;
    const std::string_view signature = SignatureFor(receiverType);
    // The size check comes first, so the file holds every byte the comparison reads.
    if (!std::equal(signature.begin(), signature.end(), file.begin()))
        return TextKey::WrongFileFormat;
    return std::nullopt;
}

} // namespace kavrelix
