// satlist: makes SatList.sat, the import's satellites, from its plain-text
// table, or prints one.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/UserFile.h"
#include "model/satcodx/SatList.h"
#include "model/satcodx/SupportFiles.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>
#include <optional>
#include <span>
#include <vector>

namespace kavrelix::cli {
namespace {

// The prefix of the table line that gives the start of every listing's address; --base takes its
// place when given.
const QLatin1StringView kBaseKey("base=");

// A line of the table, for the refusal that names it.
struct TableLine {
    // The path as given, to name the table in refusals.
    QString table;
    // Counted from 1 with blank and comment lines included, so it matches the line in the file
    // itself.
    int number;

    // Always throws, so callers need no return after a refusal.
    [[noreturn]] void refuse(const QString& why) const {
        throw CliError(QStringLiteral("%1, line %2: %3").arg(table).arg(number).arg(why));
    }
};

// One satellite line's three trimmed fields, keeping its line so that errors found later, when the
// fields are encoded, can still name it.
struct TableSatellite {
    TableLine line;
    QString position;
    QString name;
    QString listing;
};

struct SatListTableText {
    // Empty when the table has no base= line.
    std::optional<QString> base;
    std::vector<TableSatellite> satellites;
};

// Decoding is strict: any invalid UTF-8 sequence fails the whole file instead of being kept as a
// replacement character.
QString ReadUtf8File(const QString& path) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(ReadUserFile(path, kMaxSupportFileBytes));
    if (utf8.hasError())
        throw CliError("\"" + path + "\" is not UTF-8 text.");
    return text;
}

TableSatellite SatelliteOf(const TableLine& line, const QString& text) {
    // Accepts "19.2°E" or "13°W"; "19,2°E", "19.°E", lowercase "e" or a missing degree sign are
    // refused.
    static const QRegularExpression position(QStringLiteral("^[0-9]+(\\.[0-9]+)?\u00B0[EW]$"));
    QStringList fields = text.split('|');
    for (QString& field : fields)
        field = field.trimmed();
    // A field left empty after trimming, as in "19.2°E||LISTING", is refused the same way as a
    // wrong field count.
    if (fields.size() != 3 || fields.contains(QString()))
        line.refuse(
            QStringLiteral("expected POSITION|NAME|LISTING, not \"%1\"").arg(QuotedText(text)));
    if (!position.match(fields[0]).hasMatch())
        line.refuse(QStringLiteral("the position \"%1\" is not a number, \u00B0 and E or W, as "
                                   "\"19.2\u00B0E\"")
                        .arg(QuotedText(fields[0])));
    return {line, fields[0], fields[1], fields[2]};
}

// Blank lines and "#" comments are left out.
SatListTableText ReadTable(const QString& path) {
    SatListTableText table;
    // Splitting on \n alone also reads CRLF text, since trimmed removes the trailing \r.
    const QStringList lines = ReadUtf8File(path).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const TableLine line{path, i + 1};
        const QString text = lines[i].trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (text.startsWith(kBaseKey)) {
            // A second base= line is an error rather than overriding the first.
            if (table.base)
                line.refuse(QStringLiteral("a second base= line"));
            table.base = text.mid(kBaseKey.size()).trimmed();
            continue;
        }
        // Checked before adding, so the refusal names the first line past the capacity.
        if (table.satellites.size() == kSatListCapacity)
            line.refuse(QStringLiteral("more than %1 satellites; SatList.sat holds %1")
                            .arg(kSatListCapacity));
        table.satellites.push_back(SatelliteOf(line, text));
    }
    return table;
}

// A field's single-byte text, refused when the code page cannot hold it or it
// is longer than the field's room.
std::string FieldBytes(const TableLine& line, const SingleByteText& text, const char* field,
                       const QString& value, std::size_t room) {
    // encode gives nothing when a character is outside the code page; the size checked after that
    // is the encoded byte count.
    const std::optional<std::string> bytes = text.encode(value);
    if (!bytes)
        line.refuse(QStringLiteral("the %1 \"%2\" holds characters code page %3 cannot hold")
                        .arg(field, QuotedText(value))
                        .arg(text.codePage()));
    if (bytes->size() > room)
        line.refuse(QStringLiteral("the %1 \"%2\" is %3 characters long; it may be at most %4")
                        .arg(field, QuotedText(value))
                        .arg(bytes->size())
                        .arg(room));
    return *bytes;
}

// --base wins over the table's base=. Every field of every line is encoded and checked before
// anything is written, so a refused line leaves the output file as it was.
int WriteSatList(const QString& tablePath, const QString& outPath, const QCommandLineParser& parser,
                 const SingleByteText& text) {
    const SatListTableText table = ReadTable(tablePath);
    const std::optional<QString> base =
        parser.isSet("base") ? std::optional(parser.value("base")) : table.base;
    if (!base)
        throw CliError("\"" + tablePath + "\" has no base= line and no --base was given.");

    std::vector<SatListEntry> entries;
    for (const TableSatellite& s : table.satellites)
        entries.push_back(
            {FieldBytes(s.line, text, "position", s.position, kSatListPositionRoom),
             FieldBytes(s.line, text, "name", s.name, kSatListNameRoom),
             FieldBytes(s.line, text, "address", *base + s.listing, kSatListAddressRoom)});
    if (const Status written = DiskFileStore().write(outPath.toStdString(), EncodeSatList(entries));
        !written)
        throw CliError(BuiltInText(written.failure()));
    return 0;
}

// Prefixed with the tool and command name, as warnings on stderr that do not change the exit code.
void Warn(const Message& message) {
    QTextStream(stderr) << "kavrelix-cli satlist: " << BuiltInText(message) << '\n';
}

// Prints every entry that could be read, then warns when the file goes past the capacity or ends
// in an incomplete entry; neither case changes the return value of 0.
int PrintSatList(const QString& path, const SingleByteText& text) {
    const QByteArray bytes = ReadUserFile(path, kMaxSupportFileBytes);
    const SatListTable table =
        ReadSatList(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));

    QTextStream out(stdout);
    // The system encoding lets the decoded names show as the terminal's locale expects.
    out.setEncoding(QStringConverter::System);
    // Entries are numbered from 1, the same numbering import's --satellite takes.
    for (std::size_t i = 0; i < table.entries.size(); ++i)
        out << i + 1 << '\t' << QuotedText(SatListLine(table.entries[i]), text) << '\t'
            << QuotedText(table.entries[i].address, text) << '\n';
    out.flush();

    const MessagePart name = Native(QFile::encodeName(path).toStdString());
    if (table.beyondCapacity)
        Warn({TextKey::SupportFileBeyondCapacity,
              {name, Plain(static_cast<long long>(kSatListCapacity))}});
    if (table.incompleteBytes > 0)
        Warn({TextKey::SupportFileDamaged,
              {name, Plain(static_cast<long long>(table.incompleteBytes))}});
    return 0;
}

// A single argument ending in .sat, in any case, is printed; otherwise exactly two arguments are
// needed, so a single argument of another kind gets the usage error.
int RunSatList(const QCommandLineParser& parser) {
    const QStringList args = parser.positionalArguments();
    const SingleByteText text = CodePageFrom(parser);
    if (args.size() == 1 && args[0].endsWith(QLatin1StringView(".sat"), Qt::CaseInsensitive))
        return PrintSatList(args[0], text);
    if (args.size() != 2)
        throw CliError("Expected TABLE.txt OUT.sat to write, or SatList.sat to print.");
    return WriteSatList(args[0], args[1], parser, text);
}

void AddSatListOptions(QCommandLineParser& parser) {
    parser.addOption(
        {"base", "Start of every listing's address, instead of the table's base=.", "ADDRESS"});
    AddCodePageOption(parser);
}

} // namespace

const CliCommand kSatListCommand{"satlist",
                                 "satlist TABLE.txt OUT.sat [--base ADDRESS] [--codepage N] | "
                                 "satlist SatList.sat [--codepage N]",
                                 AddSatListOptions, RunSatList};

} // namespace kavrelix::cli
