/*
 * Reads the named file through DiskFileStore, with the path in the local file name encoding, into
 * a QByteArray; a failed read becomes a CliError carrying its built-in message text.
 */
#include "cli/UserFile.h"

#include "cli/CliCommand.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"

#include <QFile>
#include <vector>

namespace kavrelix::cli {

QByteArray ReadUserFile(const QString& path, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    if (const Status read =
            DiskFileStore().read(QFile::encodeName(path).toStdString(), maxBytes, bytes);
        !read)
        throw CliError(BuiltInText(read.failure()));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace kavrelix::cli
