// import: builds a list from SatcoDX listings as the import dialog does, with
// the dialog's choices as options.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/ListJson.h"
#include "cli/ListSession.h"
#include "cli/ReceiverTypeOption.h"
#include "cli/RemovedOnInterrupt.h"
#include "model/satcodx/SupportFiles.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"
#include "platform/ListingDownload.h"
#include "platform/StandardFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <set>
#include <unistd.h>

namespace kavrelix::cli {
namespace {

// --scrambled and --crypt, and --update without --append, are refused together in ChoicesFrom, not
// by the parser.
void AddImportOptions(QCommandLineParser& parser) {
    parser.addOption({"satellite", "An entry of SatList.sat to import, numbered from 1.", "N"});
    parser.addOption({"support-dir", "Where SatList.sat, Crypt.kve and Langs.kve are.", "DIR"});
    AddReceiverTypeOption(parser);
    parser.addOption({"no-tv", "Leave the TV channels out."});
    parser.addOption({"no-radio", "Leave the radio channels out."});
    parser.addOption({"scrambled", "Every encryption system, not free-to-air only."});
    parser.addOption({"crypt", "Only this encryption system, as Crypt.kve names it.", "NAME"});
    parser.addOption({"lang", "Only this language, as Langs.kve names it.", "NAME"});
    parser.addOption({"append", "Add the channels to this list instead of a new list.", "LIST"});
    parser.addOption({"update", "With --append: mark channels found again, gone and new."});
    AddCodePageOption(parser);
}

// The ticks of a filter list: the named lines, each of which must exist.
template <class Line, class NameOf>
std::vector<bool> TicksOf(const QStringList& names, const std::vector<Line>& lines, NameOf name,
                          const char* option, const char* file) {
    // All start unticked. A name matching several lines ticks every one, and a name matching none
    // stops with the option, the name and the file.
    std::vector<bool> ticks(lines.size(), false);
    for (const QString& wanted : names) {
        bool found = false;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (name(lines[i]) == wanted) {
                ticks[i] = true;
                found = true;
            }
        if (!found)
            throw CliError(
                QStringLiteral("--%1 %2: %3 has no such entry").arg(option, wanted, file));
    }
    return ticks;
}

// Each number must lie in 1..entries and is turned into a 0-based index; the set sorts and drops
// repeats, so --satellite 3 --satellite 1 --satellite 3 gives {0, 2}.
std::vector<std::size_t> SatellitesFrom(const QCommandLineParser& parser, std::size_t entries) {
    const QStringList numbers = parser.values("satellite");
    if (numbers.isEmpty())
        throw CliError(BuiltInText(Message(TextKey::ImportNoSatellite)));
    std::set<std::size_t> chosen; // the list's order, whatever the options' order
    for (const QString& text : numbers) {
        bool ok = false;
        // ok is false for text such as "2a" or an empty value, which then gets the range message.
        const qlonglong number = text.toLongLong(&ok);
        if (!ok || number < 1 || static_cast<std::size_t>(number) > entries)
            throw CliError(QStringLiteral("--satellite takes a number from 1 to %1, not \"%2\"")
                               .arg(entries)
                               .arg(text));
        chosen.insert(static_cast<std::size_t>(number - 1));
    }
    return {chosen.begin(), chosen.end()};
}

ImportChoices ChoicesFrom(const QCommandLineParser& parser, const ImportSupport& support,
                          const SingleByteText& text) {
    ImportChoices choices;
    // Unlike the link commands, import does not require --receiver-type: without it the type is 0.
    choices.receiverType =
        parser.isSet("receiver-type") ? ReceiverTypeOptionFrom(parser) : std::uint8_t{0};
    // The merge fields are TV, radio and update, in that order; the first two are on unless their
    // --no- option is given.
    choices.merge = {!parser.isSet("no-tv"), !parser.isSet("no-radio"), parser.isSet("update")};
    choices.appendChannels = parser.isSet("append");
    if (choices.merge.update && !choices.appendChannels)
        throw CliError("--update needs --append: it updates a list that exists.");
    if (parser.isSet("scrambled") && parser.isSet("crypt"))
        throw CliError("--scrambled takes every system; leave out --crypt, or --scrambled.");

    // With neither --scrambled nor --crypt only free-to-air channels pass; the system ticks stay
    // all set unless --crypt names particular ones.
    const bool freeToAirOnly = !parser.isSet("scrambled") && !parser.isSet("crypt");
    std::vector<bool> systems(support.systems.systems.size(), true);
    if (parser.isSet("crypt"))
        systems = TicksOf(
            parser.values("crypt"), support.systems.systems,
            [&](const EncryptionSystem& s) { return text.decode(s.name); }, "crypt", "Crypt.kve");
    // Languages work the other way round: without --lang every language passes and the ticks all
    // stay false.
    const bool allLanguages = !parser.isSet("lang");
    std::vector<bool> languages(support.languages.languages.size(), false);
    if (!allLanguages)
        languages = TicksOf(
            parser.values("lang"), support.languages.languages,
            [&](const ChannelLanguage& l) { return text.decode(l.name); }, "lang", "Langs.kve");
    choices.filter = ImportFilter(freeToAirOnly, support.systems, systems, allLanguages,
                                  support.languages, languages);
    // Satellite numbers are checked last, against the number of entries in the loaded SatList.sat.
    choices.satellites = SatellitesFrom(parser, support.satList.entries.size());
    return choices;
}

// One line per satellite on a terminal, its percentage rewritten in place.
class TerminalProgress : public ImportProgress {
public:
    // Only shown when stderr is a terminal, so redirected output gets no \r lines.
    explicit TerminalProgress(const SingleByteText& text, int satellites)
        : text_(text), satellites_(satellites), shown_(isatty(STDERR_FILENO) != 0) {}
    ~TerminalProgress() override { endLine(); }

    // Positions run across the whole import: satellite n covers (n - 1) × 100 up to n × 100.
    void satelliteStarted(const std::string& line) override {
        endLine();
        ++satellite_;
        line_ = QuotedText(line, text_).trimmed();
        barPosition((satellite_ - 1) * 100);
    }
    void barPosition(int position) override {
        if (!shown_)
            return;
        // For the second of three satellites, position 145 gives percent 45, shown as "[2/3] NAME
        // 45%" with the number padded to three places.
        const int percent = position - (satellite_ - 1) * 100;
        QTextStream(stderr) << QStringLiteral("\r[%1/%2] %3 %4%")
                                   .arg(satellite_)
                                   .arg(satellites_)
                                   .arg(line_)
                                   .arg(percent, 3);
        open_ = true;
    }

private:
    // Called before each new satellite and from the destructor, so the last line is ended even
    // when the import throws.
    void endLine() {
        if (open_)
            QTextStream(stderr) << "\n";
        open_ = false;
    }

    const SingleByteText& text_;
    int satellites_;
    bool shown_;
    int satellite_ = 0;
    QString line_;
    bool open_ = false;
};

// A .json path in any case gets the JSON text; any other path is saved through a fresh
// ListSession, so the list file goes through the program's own save flow.
void Write(const QString& path, const ChannelDatabase& tables, const SingleByteText& text) {
    if (path.endsWith(".json", Qt::CaseInsensitive)) {
        const QByteArray json = ListJsonText(tables, text);
        const Status written =
            DiskFileStore().write(QFile::encodeName(path).toStdString(),
                                  std::span(reinterpret_cast<const std::uint8_t*>(json.constData()),
                                            static_cast<std::size_t>(json.size())));
        if (!written)
            throw CliError(BuiltInText(written.failure()));
        return;
    }
    ListSession session;
    session.document.replaceList(std::make_unique<ChannelDatabase>(tables), "", true);
    session.save(path);
}

int RunImport(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const SingleByteText text = CodePageFrom(parser);
    // With --support-dir, the folder list is that path followed by four empty ones; without it the
    // standard folders are used.
    const AppFolders folders =
        parser.isSet("support-dir")
            ? AppFolders{parser.value("support-dir").toStdString(), {}, {}, {}, {}}
            : StandardFolders();
    DiskFileStore disk;
    // The notes from loading are only printed; a missing SatList.sat is the one case that stops
    // the import.
    const LoadedSupport loaded = LoadImportSupport(disk, folders);
    for (const Message& note : loaded.notes)
        QTextStream(stderr) << BuiltInText(note) << "\n";
    if (loaded.satListMissing)
        throw CliError(
            "Nothing to import without SatList.sat; give its folder with --support-dir.");
    const ImportChoices choices = ChoicesFrom(parser, loaded.support, text);

    // current is an empty list unless --append loads one, and the import takes its tables either
    // way.
    ListSession current;
    if (choices.appendChannels)
        current.load(parser.value("append"), parser);
    // The download's scratch file lives in a temporary folder removed when scratch is destroyed;
    // Ctrl-C or SIGTERM skip that, and RemovedOnInterrupt removes both for them.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw CliError("Cannot create a temporary folder: " + scratch.errorString());
    DownloadedListingSource source(scratch.filePath("SatcoDX.tmp"));
    const RemovedOnInterrupt removed(scratch.filePath("SatcoDX.tmp"), scratch.path());
    TerminalProgress progress(text, static_cast<int>(choices.satellites.size()));
    const ImportOutcome outcome =
        kavrelix::RunImport(loaded.support, choices, current.tables(), source, progress);
    if (!outcome.status)
        throw CliError(BuiltInText(outcome.status.failure()));
    for (const Message& note : outcome.notes)
        QTextStream(stderr) << BuiltInText(note) << "\n";
    // The output is written only after the whole import has succeeded; a failure anywhere before
    // leaves the path untouched.
    Write(args[0], *outcome.tables, text);
    return 0;
}

} // namespace

const CliCommand kImportCommand{
    "import",
    "import OUT.cch|OUT.json --satellite N [--satellite N ...] [--support-dir DIR]\n"
    "      [--receiver-type 0|1] [--no-tv] [--no-radio] [--scrambled | --crypt NAME ...]\n"
    "      [--lang NAME ...] [--append LIST.cch [--update]] [--codepage N]",
    AddImportOptions, RunImport};

} // namespace kavrelix::cli
