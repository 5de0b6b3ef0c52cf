// diff: what differs between two list files, table by table.
#include "cli/CliCommand.h"
#include "cli/CodePageOption.h"
#include "cli/JsonText.h"
#include "cli/ListSession.h"
#include "cli/StandardOutput.h"
#include "model/compare/ListComparison.h"
#include "model/ops/ChannelOperations.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/TextKey.h"

#include <QTextStream>

namespace kavrelix::cli {
namespace {

// The exit codes are 0 for no differences, 1 when the lists differ, and 2 for errors. 2 goes in as
// errorExitCode so that a CliError cannot be read as "the lists differ".
constexpr int kListsDiffer = 1;
constexpr int kDiffError = 2;

// References to both lists, their comparison and the code page, bundled so the text printers take
// one argument; it must not outlive RunDiff's sessions.
struct ComparedLists {
    const ChannelDatabase& a;
    const ChannelDatabase& b;
    const ListComparison& comparison;
    const SingleByteText& text;
};

// Indexes an array by the enum's value, so this holds only while ComparedTable's values run 0 to 3
// in the order satellites, transponders, TV, radio.
TextKey TableName(ComparedTable table) {
    constexpr std::array kNames = {TextKey::Satellites, TextKey::Transponders, TextKey::Tv,
                                   TextKey::Radio};
    return kNames[static_cast<std::size_t>(table)];
}

const char* TableKeyword(ComparedTable table) {
    constexpr std::array kKeywords = {"satellites", "transponders", "tv", "radio"};
    return kKeywords[static_cast<std::size_t>(table)];
}

// The same rule applies here: RowMark's values must follow this keyword order.
const char* MarkKeyword(RowMark mark) {
    constexpr std::array kKeywords = {"same", "moved", "changed", "removed", "new", "ambiguous"};
    return kKeywords[static_cast<std::size_t>(mark)];
}

// Gives "place frequency polarity", e.g. Freq 11778 with Polarity 1 gives "<place> 11778 H"; any
// Polarity other than 1 prints V.
QString Tuning(const ChannelDatabase& db, const TransponderRecord& transponder) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromStdString(
            PlaceText(PlaceOf(db.SatelliteTable[transponder.SatelliteIndex]))))
        .arg(transponder.Freq)
        .arg(transponder.Polarity == 1 ? 'H' : 'V');
}

QString Quoted(std::string_view name, const SingleByteText& text) {
    return '"' + QuotedText(std::string(name), text) + '"';
}

// A record's name, and its name in B where that changed.
template <class Record, class Table>
QString Names(const ComparedLists& lists, const RowDifference& row, Table tableOf,
              ShortString<12> Record::*name) {
    // A record with no row in A, a new one, takes its name from B; any other record takes it from
    // A.
    const ChannelDatabase& db = row.a != kNoRow ? lists.a : lists.b;
    QString text = Quoted((tableOf(db)[row.a != kNoRow ? row.a : row.b].*name).shown(), lists.text);
    // The arrow reads B at row.b, so it relies on row.b being a real row whenever the Name field
    // is flagged.
    if (Has(row.fields, ComparedField::Name))
        text += " -> " + Quoted((tableOf(lists.b)[row.b].*name).shown(), lists.text);
    return text;
}

// The record a row names, from list A where it has one: its position, its
// tuning and its name.
QString Described(const ComparedLists& lists, ComparedTable table, const RowDifference& row) {
    const ChannelDatabase& db = row.a != kNoRow ? lists.a : lists.b;
    const int at = row.a != kNoRow ? row.a : row.b;
    if (table == ComparedTable::Satellites)
        return QString::fromStdString(PlaceText(PlaceOf(db.SatelliteTable[at]))) + ' ' +
               Names(
                   lists, row,
                   [](const ChannelDatabase& list) -> auto& { return list.SatelliteTable; },
                   &SatelliteRecord::Name);
    if (table == ComparedTable::Transponders)
        return Tuning(db, db.TransponderTable[at]);
    // Any table that is neither satellites nor transponders is taken as a channel table: Tv picks
    // the TV list, and anything else picks radio.
    const ChannelList list = table == ComparedTable::Tv ? ChannelList::Tv : ChannelList::Radio;
    const ChannelRecord& channel = ChannelTableOf(db, list)[at];
    // A channel is shown by the tuning of its transponder, found through its TransponderIndex in
    // the same list, then by its names.
    return Tuning(db, db.TransponderTable[channel.TransponderIndex]) + ' ' +
           Names(
               lists,
               row, [list](const ChannelDatabase& l) -> auto& { return ChannelTableOf(l, list); },
               &ChannelRecord::Nazwa);
}

// "3 -> 5": the record's number in each list, from 1, "-" where it has none.
QString Numbers(const RowDifference& row) {
    // Rows are 0-based, so row 2 prints as 3 and kNoRow prints "-". Thus a=2, b=4 gives "3 -> 5",
    // a=2, b=2 gives "3", and a new record with a=kNoRow, b=0 gives "- -> 1".
    const auto number = [](int at) {
        return at == kNoRow ? QStringLiteral("-") : QString::number(at + 1);
    };
    if (row.a != kNoRow && row.a == row.b)
        return number(row.a);
    return number(row.a) + " -> " + number(row.b);
}

void PrintText(const ComparedLists& lists) {
    QTextStream out(stdout);
    for (const ComparedTable table : kComparedTables) {
        const TableComparison& compared = lists.comparison.table(table);
        out << BuiltInText(TableName(table)) << ": " << BuiltInText(SummaryOf(compared.counts()))
            << '\n';
        for (const RowDifference& row : compared.rows()) {
            // Unchanged rows are skipped, but each table still prints its name and counts.
            if (row.mark == RowMark::Same)
                continue;
            out << "  " << BuiltInText(MarkWord(row.mark)) << ": " << Numbers(row) << ", "
                << Described(lists, table, row);
            QStringList fields;
            // Each set bit of the field set is named in bit order, with a label that depends on
            // the table.
            for (std::size_t f = 0; f < kComparedFieldCount; ++f)
                if (row.fields.test(f))
                    fields << BuiltInText(FieldLabel(table, static_cast<ComparedField>(f)));
            if (!fields.isEmpty())
                out << ": " << fields.join(", ");
            out << '\n';
        }
    }
    out << BuiltInText(SummaryOf(lists.comparison.counts())) << '\n';
}

void PrintJson(const ListComparison& comparison) {
    StandardOutput out;
    // The sink holds a reference to out, so JsonText writes straight to standard output and out
    // must stay alive until json is done.
    const std::function<void(QByteArrayView)> sink = std::ref(out);
    JsonText json(sink);
    const DifferenceCounts counts = comparison.counts();
    json.openObject();
    json.key("equal");
    // "equal" is true only when the overall counts show no difference, matching exit code 0.
    json.boolean(counts.none());
    json.key("summary");
    json.openObject();
    for (const auto& [name, count] :
         {std::pair{"new", counts.added}, std::pair{"removed", counts.removed},
          std::pair{"changed", counts.changed}, std::pair{"moved", counts.moved},
          std::pair{"ambiguous", counts.ambiguous}}) {
        json.key(name);
        json.number(count);
    }
    json.closeObject();
    // After the summary, one array per table follows, keyed by the table keyword and holding only
    // the rows that are not the same.
    for (const ComparedTable table : kComparedTables) {
        json.key(TableKeyword(table));
        json.openArray();
        for (const RowDifference& row : comparison.table(table).rows()) {
            if (row.mark == RowMark::Same)
                continue;
            json.openObject();
            json.key("mark");
            json.string(MarkKeyword(row.mark));
            for (const auto& [name, at] : {std::pair{"a", row.a}, std::pair{"b", row.b}}) {
                // Here a and b are the raw 0-based indexes, not the 1-based numbers of the text
                // form; null marks a record absent from that list.
                json.key(name);
                at == kNoRow ? json.null() : json.number(at);
            }
            json.key("fields");
            json.openArray();
            for (std::size_t f = 0; f < kComparedFieldCount; ++f)
                if (row.fields.test(f)) {
                    const std::string_view keyword = FieldKeyword(static_cast<ComparedField>(f));
                    // Field keywords are passed on as Latin-1 text.
                    json.string(QString::fromLatin1(keyword.data(), qsizetype(keyword.size())));
                }
            json.closeArray();
            json.closeObject();
        }
        json.closeArray();
    }
    json.closeObject();
    json.finish();
    out("\n");
}

void AddDiffOptions(QCommandLineParser& parser) {
    AddCodePageOption(parser);
    parser.addOption({"json", "Print the differences as JSON."});
}

int RunDiff(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    // Only PrintText uses the code page, but it is checked before either list loads.
    const SingleByteText text = CodePageFrom(parser);
    ListSession a;
    a.load(args[0], parser);
    ListSession b;
    b.load(args[1], parser);
    ListComparison comparison;
    // A comparison that fails throws CliError, which exits with kDiffError.
    if (const Status compared = CompareLists(a.tables(), b.tables(), comparison); !compared)
        throw CliError(BuiltInText(compared.failure()));
    if (parser.isSet("json"))
        PrintJson(comparison);
    else
        PrintText({a.tables(), b.tables(), comparison, text});
    // This gives 1 whenever any count shows a difference, including moved and ambiguous rows.
    return comparison.counts().none() ? 0 : kListsDiffer;
}

} // namespace

const CliCommand kDiffCommand{
    "diff",
    "diff A.cch B.cch [--json] [--codepage N]   (exit 0: the same, 1: they differ, 2: an error)",
    AddDiffOptions, RunDiff, kDiffError};

} // namespace kavrelix::cli
