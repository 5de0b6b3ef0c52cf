/*
 * Registers --codepage with SingleByteText's default as its default, and turns its value into a
 * SingleByteText, throwing CliError when the value is not an integer or names a code page
 * SingleByteText reports invalid.
 */
#include "cli/CodePageOption.h"

#include "cli/CliCommand.h"

namespace kavrelix::cli {

void AddCodePageOption(QCommandLineParser& parser) {
    parser.addOption({"codepage", "Windows code page of the texts (default 1250).", "N",
                      QString::number(SingleByteText::kDefaultCodePage)});
}

SingleByteText CodePageFrom(const QCommandLineParser& parser) {
    bool ok = false;
    const int codePage = parser.value("codepage").toInt(&ok);
    const SingleByteText text(codePage);
    if (!ok || !text.isValid())
        throw CliError("Unknown code page: " + parser.value("codepage"));
    return text;
}

} // namespace kavrelix::cli
