/*
 * Adds the --receiver-type option to a command's parser and reads it back as 0 or 1, refusing any
 * other value.
 */
#include "cli/ReceiverTypeOption.h"

#include "cli/CliCommand.h"

namespace kavrelix::cli {

void AddReceiverTypeOption(QCommandLineParser& parser) {
    parser.addOption({"receiver-type", "0 = KAVREL KR 410/411, 1 = KAVREL KR 411 ST.", "TYPE"});
}

std::uint8_t ReceiverTypeOptionFrom(const QCommandLineParser& parser) {
    const QString type = parser.value("receiver-type");
    // Only the exact texts "0" and "1" pass: a missing option gives empty text, and "00" or " 1"
    // are refused too.
    if (type != "0" && type != "1")
        throw CliError("--receiver-type must be 0 or 1.");
    return static_cast<std::uint8_t>(type.toInt());
}

} // namespace kavrelix::cli
