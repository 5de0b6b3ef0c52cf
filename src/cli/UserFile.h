#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace kavrelix::cli {

// The bytes of a file the user names. Only a regular file is opened (a FIFO
// would block, a device would never end), and one larger than `maxBytes` is
// refused unread; either ends the command.
QByteArray ReadUserFile(const QString& path, std::size_t maxBytes);

} // namespace kavrelix::cli
