#include "FirmwareImage.h"

#include <algorithm>

namespace kavrelix {

std::optional<std::string_view> CheckFirmwareFile(std::span<const std::uint8_t> file,
                                                  std::uint8_t receiverType) {
    if (file.size() != kFirmwareFileSize)
        return "S050"; // "Nieprawidłowa wielkość pliku"
    const std::string_view signature = SignatureFor(receiverType);
    if (!std::equal(signature.begin(), signature.end(), file.begin()))
        return "S049"; // "Nieodpowiedni format pliku."
    return std::nullopt;
}

} // namespace kavrelix
