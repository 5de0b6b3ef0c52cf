// read, write, firmware-read, firmware-write and key: the exchanges with a
// receiver, on the same code and the same serial adapter as the program.
#include "cli/CliCommand.h"
#include "cli/ListSession.h"
#include "cli/ReceiverTypeOption.h"
#include "model/app/Settings.h"
#include "model/link/FirmwareTransfer.h"
#include "model/link/ListTransfer.h"
#include "model/link/RemoteKeys.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/UploadEncoder.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"
#include "platform/QtSerialPort.h"
#include "platform/SingleByteText.h"
#include "platform/StandardFolders.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <filesystem>

namespace kavrelix::cli {
namespace {

// Kept apart from AddLinkOptions because the key command takes --port alone, with no
// --receiver-type.
void AddPortOption(QCommandLineParser& parser) {
    parser.addOption(
        {"port", "Serial device, or COM1 to COM4 as the settings map them.", "DEVICE"});
}

// The options of read, write, firmware-read and firmware-write: the port plus the receiver type.
void AddLinkOptions(QCommandLineParser& parser) {
    AddPortOption(parser);
    AddReceiverTypeOption(parser);
}

// For --port COM3, device is whatever the settings map port 3 to and number is "3"; for any other
// value, such as /dev/ttyUSB0, both are that value unchanged.
struct PortChoice {
    std::string device;
    std::string number; // what "Problem z połączeniem na COM" is followed by
};

// COM1 to COM4 are found through the settings file, as in the program.
PortChoice PortFrom(const QCommandLineParser& parser) {
    const QString port = parser.value("port");
    if (port.isEmpty())
        throw CliError("--port is required.");
    // The match is exact and case-sensitive: "COM5" or "com1" are not mapped and are used as
    // device names as they stand.
    const auto com = QRegularExpression("^COM([1-4])$").match(port);
    if (!com.hasMatch())
        return {port.toStdString(), port.toStdString()};
    ProfileFile file;
    DiskFileStore disk;
    ProfileFile::Load(disk, SettingsFilePath(StandardFolders()), file); // unreadable: the defaults
    Settings settings = ReadSettings(file);
    // Only the port number read from the file is replaced; PortDevice then works from every other
    // saved setting as loaded.
    settings.COMPort = static_cast<std::uint8_t>(com.captured(1).toInt());
    return {PortDevice(settings), com.captured(1).toStdString()};
}

// The port and timer of one exchange, run to its end on the event loop with
// progress on stderr; a failure becomes the exchange's own message.
class CliExchange : public ExchangeEvents {
public:
    // Public so each command can hand them to its exchange object before run attaches the
    // handlers.
    QtSerialPort port;
    QtTickTimer timer;

    // The \r returns to the start of the line, so on a terminal each value overwrites the last;
    // progressShown_ lets run end that line afterwards.
    void progress(int value) override {
        QTextStream(stderr) << "\rprogress " << value << Qt::flush;
        progressShown_ = true;
    }
    // Only the latest message is kept: it becomes the error when the exchange fails, and is
    // printed as a note when it succeeds.
    void message(const LinkMessage& message) override { lastMessage_ = BuiltInText(message.text); }
    // Makes the exec in run return; the outcome is kept in succeeded_, not in the exit code.
    void finished(bool succeeded) override {
        succeeded_ = succeeded;
        QCoreApplication::exit(0);
    }

    // The handlers capture exchange by reference, so it must outlive the loop. exec is entered
    // only when start succeeded and the exchange is still running: an exchange that ended inside
    // start has already called exit, which does nothing while no event loop runs, so exec would
    // never return.
    template <class Exchange> void run(Exchange& exchange, const std::function<Status()>& start) {
        port.setReceiveHandler([&exchange] { exchange.bytesArrived(); });
        port.setFailureHandler([&exchange](const Message& m) { exchange.portFailed(m); });
        timer.setTickHandler([&exchange] { exchange.tick(); });
        const Status started = start();
        if (started && exchange.running())
            QCoreApplication::exec();
        // What follows starts a line of its own, not after the progress.
        if (progressShown_)
            QTextStream(stderr) << '\n';
        // A start failure is reported first, since succeeded_ is still false whenever finished was
        // never called.
        if (!started)
            throw CliError(BuiltInText(started.failure()));
        // Without any message from the exchange, a fixed text is used.
        if (!succeeded_)
            throw CliError(lastMessage_.isEmpty() ? QString("The exchange did not finish.")
                                                  : lastMessage_);
        // A successful exchange may still have sent a message; it is shown on stderr.
        if (!lastMessage_.isEmpty())
            QTextStream(stderr) << lastMessage_ << '\n';
    }

private:
    bool succeeded_ = false;
    bool progressShown_ = false;
    QString lastMessage_;
};

// Every option is checked before the exchange is built, so a bad --receiver-type or --port fails
// before the device is opened.
int RunRead(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    const PortChoice port = PortFrom(parser);
    ListSession session;
    CliExchange exchange;
    ListTransfer transfer(exchange.port, exchange.timer, exchange);
    exchange.run(transfer, [&] { return transfer.start(ListTransfer::Mode::Read, port.device); });

    // A damaged image is not refused: it is still adopted and saved, with the warning naming what
    // the decoder reported.
    ReceiverRead read = DecodeReceiverRead(transfer.received().bytes, type);
    if (read.damaged())
        QTextStream(stderr) << BuiltInText(
                                   {TextKey::ImageWasDamaged, {Nested(read.report.message())}})
                            << '\n';
    // The read is moved into the session's document, which save then writes through the program's
    // own list-file flow.
    AdoptReceiverRead(session.document, std::move(read));
    session.save(args[0]);
    return 0;
}

// The list is loaded and checked against the receiver type before the transfer starts, so a list
// that does not fit fails without any byte sent.
int RunWrite(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    const PortChoice port = PortFrom(parser);
    ListSession session;
    session.load(args[0], parser);
    if (Status fits = CheckUpload(session.tables(), type); !fits)
        throw CliError(BuiltInText(fits.failure()));
    UploadEncoder encoder(session.tables(), type);
    CliExchange exchange;
    ListTransfer transfer(exchange.port, exchange.timer, exchange);
    // The transfer asks the encoder for each stage's bytes as it goes; the lambda refers to
    // encoder, so it must stay alive until run returns.
    transfer.setStageSource(
        [&encoder](int stage, const StageChunkSink& sink) { encoder.SendStage(stage, sink); });
    // If a failure comes after part of the list reached the receiver, the error gets a second line
    // saying which stages were reached; a failure before that is rethrown unchanged.
    try {
        exchange.run(transfer,
                     [&] { return transfer.start(ListTransfer::Mode::Write, port.device); });
    } catch (const CliError& error) {
        if (!transfer.partlyWritten())
            throw;
        throw CliError(QString::fromUtf8(error.what()) + '\n' +
                       BuiltInText(transfer.stagesReached()));
    }
    return 0;
}

// --receiver-type is still read so that a missing or wrong value is refused as in the other link
// commands, though the value is not used.
int RunFirmwareRead(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    ReceiverTypeOptionFrom(parser); // the receiver says which firmware it has
    const PortChoice port = PortFrom(parser);
    auto state = std::make_unique<FirmwareTransferState>();
    CliExchange exchange;
    DiskFileStore disk;
    FirmwareRead read(exchange.port, exchange.timer, *state, exchange, disk);
    // The exchange is given the output path and the disk store, and the port's number for its
    // messages.
    exchange.run(read, [&] { return read.start(port.device, port.number, args[0].toStdString()); });
    return 0;
}

int RunFirmwareWrite(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    const PortChoice port = PortFrom(parser);
    const std::string path = args[0].toStdString();
    std::error_code error;
    // With an error_code, a missing or unreadable file gives a message here instead of an
    // exception.
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw CliError("Cannot open file \"" + args[0] + "\". " +
                       QString::fromStdString(error.message()));
    // A file of any other size is refused below without being read.
    std::vector<std::uint8_t> file;
    if (size == kFirmwareFileSize)
        if (Status read = DiskFileStore().read(path, kFirmwareFileSize, file); !read)
            throw CliError(BuiltInText(read.failure()));
    auto state = std::make_unique<FirmwareTransferState>();
    CliExchange exchange;
    FirmwareWrite write(exchange.port, exchange.timer, *state, exchange);
    // load may return a refusal for this image and receiver type; it becomes the error before the
    // port is opened.
    if (const auto refusal = write.load(file, type))
        throw CliError(BuiltInText({*refusal}));
    exchange.run(write, [&] { return write.start(port.device, port.number); });
    return 0;
}

// Only the port and the key's name: unlike the link commands, key reads no --receiver-type.
void AddKeyOptions(QCommandLineParser& parser) {
    AddPortOption(parser);
    parser.addPositionalArgument("NAME", "The key's name, as its hint: POWER, OK, 1, ...");
}

// Not an exchange: the key's packet is written once on a port opened directly, with no event loop
// and no reply awaited.
int RunKey(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    // The name is looked up before the port, so an unknown key never opens the device.
    const auto key = FindRemoteKey(args[0].toStdString());
    if (!key)
        throw CliError("No remote key is called \"" + args[0] + "\".");
    const PortChoice port = PortFrom(parser);
    QtSerialPort serial;
    if (Status opened = serial.open(port.device, 1024); !opened)
        throw CliError(BuiltInText(opened.failure()));
    const Status sent = serial.write(RemoteKeyPacket(key->code()));
    // The port is closed before the send's result is checked, so a failed write still releases it.
    serial.close();
    if (!sent)
        throw CliError(BuiltInText(sent.failure()));
    return 0;
}

} // namespace

// Each command pairs its name and usage line with the function that adds its options and the one
// that runs it.
const CliCommand kReadCommand{"read", "read --port DEVICE --receiver-type 0|1 OUT.cch",
                              AddLinkOptions, RunRead};
const CliCommand kWriteCommand{"write", "write --port DEVICE --receiver-type 0|1 IN.cch",
                               AddLinkOptions, RunWrite};
const CliCommand kFirmwareReadCommand{"firmware-read",
                                      "firmware-read --port DEVICE --receiver-type 0|1 OUT.bin",
                                      AddLinkOptions, RunFirmwareRead};
const CliCommand kFirmwareWriteCommand{"firmware-write",
                                       "firmware-write --port DEVICE --receiver-type 0|1 IN.bin",
                                       AddLinkOptions, RunFirmwareWrite};
const CliCommand kKeyCommand{"key", "key --port DEVICE NAME", AddKeyOptions, RunKey};

} // namespace kavrelix::cli
