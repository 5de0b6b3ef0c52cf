// decode-image, encode-stages and make-image: a receiver's channel memory and
// the stages of a list write, as files.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/ListJson.h"
#include "cli/ListSession.h"
#include "cli/ReceiverTypeOption.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadEncoder.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace kavrelix::cli {
namespace {

// A failed Status becomes a CliError carrying its built-in message, which ends the command.
void Check(const Status& status) {
    if (!status)
        throw CliError(BuiltInText(status.failure()));
}

int RunDecodeImage(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    const SingleByteText text = CodePageFrom(parser);
    std::vector<std::uint8_t> image;
    // An image larger than the buffer is not one the program could have read.
    Check(DiskFileStore().read(args[0].toStdString(), WorkBuffer::kSize, image));

    // A shorter file reads as the start of a zero-filled buffer, as a short read would.
    image.resize(WorkBuffer::kSize);
    ListSession session;
    // Decoding works on the full-size buffer with the chosen receiver type. A damaged read is
    // still adopted and printed, with only a warning on stderr.
    ReceiverRead read = DecodeReceiverRead(image, type);
    if (read.damaged())
        QTextStream(stderr) << "kavrelix-cli decode-image: "
                            << BuiltInText(
                                   {TextKey::ImageWasDamaged, {Nested(read.report.message())}})
                            << '\n';
    // The read is moved into the session's document, so tables() prints what was decoded without
    // any list file being loaded.
    AdoptReceiverRead(session.document, std::move(read));
    PrintListJson(session.tables(), text);
    return 0;
}

int RunEncodeStages(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    ListSession session;
    session.load(args[0], parser);
    // CheckUpload can refuse the list for this receiver type before any folder is created.
    Check(CheckUpload(session.tables(), type));

    // The five files are written to a folder of their own beside where they
    // go and moved there only when all are whole: a full disk leaves none.
    const QString out = QDir::cleanPath(args[1]);
    // If OUT is an existing folder, staging is made inside it; otherwise it is made in OUT's
    // parent. Either way the later renames stay within that parent.
    const bool outExists = QFileInfo(out).isDir();
    const QString beside = outExists ? out : QFileInfo(out).absolutePath();
    // QTemporaryDir replaces XXXXXX with a unique suffix. The folder and its contents are removed
    // when staging goes out of scope, unless auto-removal is turned off.
    QTemporaryDir staging(QDir(beside).filePath(".stages-XXXXXX"));
    if (!staging.isValid())
        throw CliError("Cannot create a folder in \"" + beside + "\". " + staging.errorString());
    UploadEncoder encoder(session.tables(), type);
    const auto name = [](int stage) { return QStringLiteral("stage%1.bin").arg(stage); };
    for (int stage = 1; stage <= 5; ++stage) {
        std::vector<std::uint8_t> bytes;
        // The chunk callback gathers the stage in memory and returns true to go on; its int
        // argument is unused.
        encoder.SendStage(stage, [&bytes](std::span<const std::uint8_t> chunk, int) {
            bytes.insert(bytes.end(), chunk.begin(), chunk.end());
            return true;
        });
        // A failed write throws, and staging's destructor removes the partial folder with it.
        Check(DiskFileStore().write(staging.filePath(name(stage)).toStdString(), bytes));
    }
    if (!outExists) {
        // OUT does not exist, so the staging folder is renamed to it. Auto-removal is then turned
        // off, since that folder is now OUT.
        if (!QDir().rename(staging.path(), out))
            throw CliError("Cannot create the folder \"" + out + "\".");
        staging.setAutoRemove(false);
        return 0;
    }
    // OUT exists, so each file is moved in with std::rename, which replaces a file of the same
    // name. A failure part way leaves the earlier stages moved.
    for (int stage = 1; stage <= 5; ++stage) {
        const QString target = QDir(out).filePath(name(stage));
        // encodeName gives the local 8-bit form of the path, which std::rename takes.
        if (std::rename(QFile::encodeName(staging.filePath(name(stage))).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw CliError("Cannot move \"" + name(stage) + "\" into \"" + out + "\".");
    }
    return 0;
}

int RunMakeImage(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    const std::uint8_t type = ReceiverTypeOptionFrom(parser);
    ListSession session;
    session.load(args[0], parser);
    // The memory of the chosen receiver type is filled from the list. A failed LoadList stops the
    // command before the image file is written.
    ReceiverMemory memory(type);
    Check(memory.LoadList(session.tables()));
    Check(DiskFileStore().write(args[1].toStdString(), memory.image()));
    return 0;
}

} // namespace

// decode-image takes both options: the receiver type to decode and the code page to print texts.
const CliCommand kDecodeImageCommand{"decode-image",
                                     "decode-image IMAGE.bin --receiver-type 0|1 [--codepage N]",
                                     [](QCommandLineParser& parser) {
                                         AddReceiverTypeOption(parser);
                                         AddCodePageOption(parser);
                                     },
                                     RunDecodeImage};
const CliCommand kEncodeStagesCommand{"encode-stages",
                                      "encode-stages LIST.cch OUTDIR --receiver-type 0|1",
                                      AddReceiverTypeOption, RunEncodeStages};
const CliCommand kMakeImageCommand{"make-image",
                                   "make-image LIST.cch IMAGE.bin --receiver-type 0|1",
                                   AddReceiverTypeOption, RunMakeImage};

} // namespace kavrelix::cli
