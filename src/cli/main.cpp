// kavrelix-cli: list files, receiver images and texts from the command line.
#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <array>

namespace kavrelix::cli {

// Returns the positionals only when there are exactly `count`, e.g. count 2 with three arguments
// throws "Expected 2 file argument(s), got 3."
QStringList Positionals(const QCommandLineParser& parser, int count) {
    const QStringList args = parser.positionalArguments();
    if (args.size() != count)
        throw CliError(
            QStringLiteral("Expected %1 file argument(s), got %2.").arg(count).arg(args.size()));
    return args;
}

namespace {

// main matches the first argument against each name in this order, and Usage lists the usages in
// the same order.
const std::array kCommands = {
    &kDumpCommand,          &kBuildCommand,     &kResaveCommand,      &kEditCommand,
    &kTextsCommand,         &kReadCommand,      &kWriteCommand,       &kFirmwareReadCommand,
    &kFirmwareWriteCommand, &kKeyCommand,       &kDecodeImageCommand, &kEncodeStagesCommand,
    &kMakeImageCommand,     &kSatListCommand,   &kImportCommand,      &kCheckCommand,
    &kExportCsvCommand,     &kImportCsvCommand, &kExportSheetCommand, &kImportSheetCommand,
    &kApplyOrderCommand,    &kDiffCommand};

int Usage() {
    QTextStream err(stderr);
    err << "Usage: kavrelix-cli COMMAND ...\n";
    for (const CliCommand* command : kCommands)
        err << "  kavrelix-cli " << command->usage << '\n';
    err << "A command that opens a list file refuses one with bytes after its last record;\n"
           "with --lenient it opens the records the file declares.\n";
    // Exit code 2 is shared with a parse failure in main.
    return 2;
}

} // namespace
} // namespace kavrelix::cli

int main(int argc, char* argv[]) {
    using namespace kavrelix::cli;
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() < 2)
        return Usage();
    // The command name is taken out, so the parser sees the program name followed by the command's
    // own arguments.
    const QString name = args.takeAt(1);
    for (const CliCommand* command : kCommands) {
        if (name != QLatin1String(command->name))
            continue;
        QCommandLineParser parser;
        command->addOptions(parser);
        // Every command gets the lenient option besides its own.
        parser.addOption({kLenientOption, "Open a list file with bytes after its last record."});
        // A parse error, such as an unknown option, exits with 2 before the command runs.
        if (!parser.parse(args)) {
            QTextStream(stderr) << "kavrelix-cli " << name << ": " << parser.errorText() << '\n';
            return 2;
        }
        try {
            return command->run(parser);
        } catch (const CliError& error) {
            QTextStream(stderr) << "kavrelix-cli " << name << ": "
                                << QString::fromUtf8(error.what()) << '\n';
            // Each command picks the exit code for its own failures.
            return command->errorExitCode;
        }
    }
    // An unknown command name falls through to the usage.
    return Usage();
}
