/*
 * Wraps stdout in a QFile opened write-only; a failed open, or a write that takes fewer bytes than
 * the piece holds, throws CliError.
 */
#include "cli/StandardOutput.h"

#include "cli/CliCommand.h"

#include <cstdio>

namespace kavrelix::cli {

StandardOutput::StandardOutput() {
    if (!out_.open(stdout, QIODevice::WriteOnly))
        throw CliError("The standard output cannot be written.");
}

void StandardOutput::operator()(QByteArrayView piece) {
    if (out_.write(piece.data(), piece.size()) != piece.size())
        throw CliError("The standard output cannot be written: " + out_.errorString());
}

} // namespace kavrelix::cli
