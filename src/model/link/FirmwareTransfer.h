#pragma once

#include "model/files/FileStore.h"
#include "model/link/FirmwareImage.h"
#include "model/link/PortExchange.h"

#include <string>
#include <vector>

namespace kavrelix {

// The state both firmware exchanges share; each transfer resets it.
struct FirmwareTransferState {
    std::vector<std::uint8_t> FirmwareBuffer = std::vector<std::uint8_t>(kFirmwareFileSize);
    std::size_t FirmwarePos = 1;
    int BlockCount = 0;
    std::size_t BlockFill = 0;
    bool IdentityAccepted = false;
    CommandPacket ReceiverIdentity{};
    bool FirmwareDone = false;
    int IdleTicks = 0;
};

// Copies the receiver's flash into a firmware file. The file is written only
// after all 256 blocks have arrived.
class FirmwareRead : public PortExchange {
public:
    static constexpr int kTickMs = 500;
    static constexpr int kIdleLimit = 5; // fails on the sixth silent tick

    FirmwareRead(SerialPort& port, TickTimer& timer, FirmwareTransferState& state,
                 ExchangeEvents& events, FileStore& files);

    // `portNumber` is what the connection message names.
    Status start(const std::string& portName, const std::string& portNumber,
                 const std::string& targetPath);
    void bytesArrived();
    void tick();

private:
    void takeIdentity();
    void takeBlockBytes();

    FirmwareTransferState& s_;
    FileStore& files_;
    std::string portNumber_;
    std::string targetPath_;
};

// Writes a firmware file into the receiver, one acknowledged block at a time.
class FirmwareWrite : public PortExchange {
public:
    static constexpr int kTickMs = 500;
    static constexpr int kIdleLimit = 11; // 5.5 s of silence

    FirmwareWrite(SerialPort& port, TickTimer& timer, FirmwareTransferState& state,
                  ExchangeEvents& events);

    // Checks the file and takes it into FirmwareBuffer; on refusal nothing is
    // kept and the message key (S050 or S049) is returned.
    std::optional<TextKey> load(std::span<const std::uint8_t> file, std::uint8_t receiverType);
    Status start(const std::string& portName, const std::string& portNumber);
    void bytesArrived();
    void tick();

private:
    FirmwareTransferState& s_;
    std::uint8_t receiverType_ = 0;
    std::string portNumber_;
};

} // namespace kavrelix
