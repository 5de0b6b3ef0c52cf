// export-csv, import-csv and apply-order: the list's channels to a spreadsheet
// and their order, names and flags back from it or from a reference list.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/ListSession.h"
#include "model/csv/CsvFlows.h"
#include "platform/LibrarySheetCodec.h"
#include "platform/SingleByteConverter.h"

#include <QTextStream>
#include <functional>

namespace kavrelix::cli {
namespace {

using FileStep = Status (CsvFlows::*)(const std::string& path, Message& summary);

// The list of the first argument, read in the code page asked for, and the
// spreadsheet flows on it.
struct CsvSession {
    // Member order matters: text is built from --codepage before converter takes it, and flows,
    // declared last, binds the session's members, converter and sheets, so all of them exist
    // first. A bad code page therefore throws before the list is loaded.
    CsvSession(const QCommandLineParser& parser, const QString& list)
        : text(CodePageFrom(parser)), converter(text) {
        session.load(list, parser);
    }

    SingleByteText text;
    SingleByteConverter converter;
    ListSession session;
    LibrarySheetCodec sheets;
    CsvFlows flows{session.document, session.prompts, converter, session.disk, sheets};
};

// With no --separator given, the value is ",".
const QCommandLineOption kSeparatorOption("separator",
                                          "The field separator: ',' (the default), ';' or 'tab'.",
                                          "CHAR", ",");

// export-csv needs both the code page and the separator, so this adds both.
void AddSeparatorOption(QCommandLineParser& parser) {
    AddCodePageOption(parser);
    parser.addOption(kSeparatorOption);
}

char SeparatorFrom(const QCommandLineParser& parser) {
    const QString value = parser.value(kSeparatorOption);
    // For ',' or ';' the first character is the separator itself; "tab" or a literal tab both give
    // '\t', and anything else, such as "x" or ",,", is refused.
    if (value == "," || value == ";")
        return value[0].toLatin1();
    if (value == "tab" || value == "\t")
        return '\t';
    throw CliError(QStringLiteral("--separator takes ',', ';' or 'tab', not '%1'.").arg(value));
}

// LIST, OUT: `write` makes OUT of the list.
int RunExport(const QCommandLineParser& parser,
              const std::function<Status(CsvFlows&, const std::string& path)>& write) {
    const QStringList args = Positionals(parser, 2);
    CsvSession csv(parser, args[0]);
    // A failed write throws CliError carrying the failure's built-in text, so the command ends
    // with its error exit code.
    if (const Status written = write(csv.flows, args[1].toStdString()); !written)
        throw CliError(BuiltInText(written.failure()));
    return 0;
}

int RunExportCsv(const QCommandLineParser& parser) {
    // The separator is parsed before RunExport checks the arguments or loads the list, so a bad
    // --separator is reported first.
    const char separator = SeparatorFrom(parser);
    return RunExport(parser, [separator](CsvFlows& flows, const std::string& path) {
        return flows.WriteCsvFile(path, separator);
    });
}

int RunExportSheet(const QCommandLineParser& parser) {
    // std::function invokes the member pointer on the CsvFlows it is given, as
    // flows.WriteSheetFile(path).
    return RunExport(parser, &CsvFlows::WriteSheetFile);
}

// LIST, a file `step` takes, OUT: the summary goes to stderr, OUT is written
// only when the file was taken.
int RunFileStep(const QCommandLineParser& parser, FileStep step) {
    const QStringList args = Positionals(parser, 3);
    CsvSession csv(parser, args[0]);
    Message summary;
    // step is a CsvFlows member with FileStep's signature; on failure this throws before save, so
    // OUT is not written.
    if (const Status taken = (csv.flows.*step)(args[1].toStdString(), summary); !taken)
        throw CliError(BuiltInText(taken.failure()));
    csv.session.save(args[2]);
    // The summary is printed only after save has returned.
    QTextStream(stderr) << BuiltInText(summary) << '\n';
    return 0;
}

int RunImportCsv(const QCommandLineParser& parser) {
    return RunFileStep(parser, &CsvFlows::ImportCsvFile);
}

int RunImportSheet(const QCommandLineParser& parser) {
    return RunFileStep(parser, &CsvFlows::ImportSheetFile);
}

int RunApplyOrder(const QCommandLineParser& parser) {
    return RunFileStep(parser, &CsvFlows::ApplyReferenceFile);
}

} // namespace

// Only export-csv adds --separator; all five commands keep the default error exit code 1.
const CliCommand kExportCsvCommand{
    "export-csv", "export-csv LIST.cch OUT.csv [--separator ,|;|tab] [--codepage N]",
    AddSeparatorOption, RunExportCsv};
const CliCommand kExportSheetCommand{"export-sheet",
                                     "export-sheet LIST.cch OUT.xlsx [--codepage N]",
                                     AddCodePageOption, RunExportSheet};
const CliCommand kImportSheetCommand{"import-sheet",
                                     "import-sheet LIST.cch IN.xlsx|IN.ods OUT.cch [--codepage N]",
                                     AddCodePageOption, RunImportSheet};
const CliCommand kImportCsvCommand{"import-csv",
                                   "import-csv LIST.cch IN.csv OUT.cch [--codepage N]",
                                   AddCodePageOption, RunImportCsv};
const CliCommand kApplyOrderCommand{
    "apply-order", "apply-order LIST.cch REFERENCE.cch|REFERENCE.csv OUT.cch [--codepage N]",
    AddCodePageOption, RunApplyOrder};

} // namespace kavrelix::cli
