#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace kavrelix::cli {

// A failure that ends the command: printed to stderr, with the command's
// error exit code.
class CliError : public std::runtime_error {
public:
    explicit CliError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct CliCommand {
    const char* name;
    const char* usage;
    // Adds the command's own options to the parser before it parses.
    void (*addOptions)(QCommandLineParser& parser);
    int (*run)(const QCommandLineParser& parser);
    // 2 for a command whose 1 already says something else, as diff's "the lists differ".
    int errorExitCode = 1;
};

// The option of every command that opens a list file.
inline const QString kLenientOption = QStringLiteral("lenient");

// The positional arguments, refusing any other number than `count`.
QStringList Positionals(const QCommandLineParser& parser, int count);

// The commands, defined next to what they do.
extern const CliCommand kDumpCommand;
extern const CliCommand kBuildCommand;
extern const CliCommand kResaveCommand;
extern const CliCommand kEditCommand;
extern const CliCommand kTextsCommand;
extern const CliCommand kReadCommand;
extern const CliCommand kWriteCommand;
extern const CliCommand kFirmwareReadCommand;
extern const CliCommand kFirmwareWriteCommand;
extern const CliCommand kKeyCommand;
extern const CliCommand kDecodeImageCommand;
extern const CliCommand kEncodeStagesCommand;
extern const CliCommand kMakeImageCommand;
extern const CliCommand kSatListCommand;
extern const CliCommand kImportCommand;
extern const CliCommand kCheckCommand;
extern const CliCommand kExportCsvCommand;
extern const CliCommand kImportCsvCommand;
extern const CliCommand kExportSheetCommand;
extern const CliCommand kImportSheetCommand;
extern const CliCommand kApplyOrderCommand;
extern const CliCommand kDiffCommand;

} // namespace kavrelix::cli
