// dump, build and resave: list files to and from JSON, and Open followed by Save.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/JsonReader.h"
#include "cli/ListJson.h"
#include "cli/ListSession.h"
#include "cli/UserFile.h"

#include <memory>

namespace kavrelix::cli {
namespace {

// Far more than the JSON of the largest list a file can hold.
constexpr std::size_t kMaxListJsonBytes = 64 * 1024 * 1024;

// Loads the list file and prints it as JSON to standard output, with texts decoded in the chosen
// code page.
int RunDump(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const SingleByteText text = CodePageFrom(parser);
    ListSession session;
    session.load(args[0], parser);
    PrintListJson(session.tables(), text);
    return 0;
}

int RunBuild(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    const SingleByteText text = CodePageFrom(parser);
    // The JSON is read whole, capped at kMaxListJsonBytes.
    const QByteArray json = ReadUserFile(args[0], kMaxListJsonBytes);
    // On the heap; any table the JSON does not name keeps the state of a new ChannelDatabase.
    auto tables = std::make_unique<ChannelDatabase>();
    try {
        ListFromJson(std::string_view(json.data(), static_cast<std::size_t>(json.size())), text,
                     *tables);
    } catch (const JsonSyntaxError& error) {
        throw CliError("\"" + args[0] +
                       "\" is not a JSON list: " + QString::fromUtf8(error.what()));
    }
    // References are checked first. RefuseWhatAListFileDrops then refuses anything a list file
    // would not give back unchanged, before anything is written.
    if (!tables->referencesAreValid())
        throw CliError("The list refers to transponders or satellites it does not have.");
    RefuseWhatAListFileDrops(*tables);
    ListSession session;
    session.document.replaceList(std::move(tables), "", true);
    session.save(args[1]);
    return 0;
}

// Opens the list file and saves it again unchanged, through the same load and save paths as the
// other commands.
int RunResave(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    ListSession session;
    session.load(args[0], parser);
    session.save(args[1]);
    return 0;
}

} // namespace

const CliCommand kDumpCommand{"dump", "dump LIST.cch [--codepage N]", AddCodePageOption, RunDump};
const CliCommand kBuildCommand{"build", "build LIST.json OUT.cch [--codepage N]", AddCodePageOption,
                               RunBuild};
const CliCommand kResaveCommand{"resave", "resave IN.cch OUT.cch", [](QCommandLineParser&) {},
                                RunResave};

} // namespace kavrelix::cli
