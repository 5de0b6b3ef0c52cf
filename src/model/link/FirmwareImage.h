#pragma once

#include "model/link/CommandPacket.h"
#include "model/texts/TextKeyFwd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kavrelix {

// A firmware file: a 13-character signature and the 1 MiB flash image.
inline constexpr std::size_t kFirmwareSignatureSize = 13;
inline constexpr std::size_t kFirmwareImageSize = 1024 * 1024;
inline constexpr std::size_t kFirmwareFileSize = kFirmwareSignatureSize + kFirmwareImageSize;
inline constexpr std::size_t kFirmwareBlockSize = 4096;
inline constexpr int kFirmwareBlocks = 256;

inline constexpr std::string_view kSignatureSST = "SZ_RomFtaSST1";
inline constexpr std::string_view kSignatureAMD = "SZ_RomFtaAMD1";

// The receiver's identity replies: KR 410/411 (SST) and KR 411 ST (AMD).
inline constexpr CommandPacket IdentitySST = MakeCommandPacket(0x10, 0x03, 0x00, 0x00);
inline constexpr CommandPacket IdentityAMD = MakeCommandPacket(0x10, 0x01, 0x00, 0x00);

inline constexpr CommandPacket FirmwareReadStart = MakeCommandPacket(0x00, 0x97, 0x00, 0x00);
inline constexpr CommandPacket FirmwareReadEnd = MakeCommandPacket(0x00, 0x01, 0x00, 0x00);
inline constexpr CommandPacket FirmwareWriteStart = MakeCommandPacket(0x00, 0x99, 0x00, 0x00);
inline constexpr CommandPacket FirmwareWriteEnd = MakeCommandPacket(0x00, 0x02, 0x00, 0x00);

inline const CommandPacket& IdentityFor(std::uint8_t receiverType) {
    return receiverType == 1 ? IdentityAMD : IdentitySST;
}
inline std::string_view SignatureFor(std::uint8_t receiverType) {
    return receiverType == 1 ? kSignatureAMD : kSignatureSST;
}

// The message key for a file of the wrong size or with a signature the
// configured receiver does not take; nothing for a file that may be sent.
std::optional<TextKey> CheckFirmwareFile(std::span<const std::uint8_t> file,
                                         std::uint8_t receiverType);

} // namespace kavrelix
