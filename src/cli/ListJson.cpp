/*
 * Converts a ChannelDatabase to and from JSON through each record's field table. Writing streams
 * through JsonText: each table's fields are sorted by name once, integer members become numbers,
 * and byte texts are decoded through the code page. Reading pulls through JsonReader: top-level
 * keys may come in any order, unknown keys are skipped, and each named table is cleared and
 * refilled, every field range-checked or encoded before it is stored. RefuseWhatAListFileDrops
 * encodes a database to list-file bytes, decodes them again and refuses any field that comes back
 * different.
 */
#include "cli/ListJson.h"

#include "cli/CliCommand.h"
#include "cli/JsonReader.h"
#include "cli/JsonText.h"
#include "cli/StandardOutput.h"
#include "model/listfile/ListFileCodec.h"
#include "model/tables/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace kavrelix::cli {
namespace {

// A record's fields in the order of their names, as JSON objects keep them.
template <class Record, std::size_t N>
std::array<RecordField<Record>, N> ByName(std::array<RecordField<Record>, N> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return fields;
}

template <class Table, class Record, std::size_t N>
void WriteTable(JsonText& json, std::string_view key, const Table& table,
                const std::array<RecordField<Record>, N>& fields, const SingleByteText& text) {
    // Sorted once, on the first call for this Record and N. radio and tv share it, as both pass
    // kChannelFields.
    static const std::array<RecordField<Record>, N> byName = ByName(fields);
    json.key(key);
    json.openArray();
    for (const Record& record : table) {
        json.openObject();
        for (const auto& field : byName) {
            json.key(field.name);
            std::visit(
                [&](auto member) {
                    // A member is either an integer, written as a number, or a byte text whose
                    // view() is decoded through the code page.
                    const auto& value = record.*member;
                    if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>)
                        json.number(value);
                    else
                        json.string(text.decode(value.view()));
                },
                field.member);
        }
        json.closeObject();
    }
    json.closeArray();
}

template <class Record, std::size_t N>
Record RecordFromJson(JsonReader& json, const std::array<RecordField<Record>, N>& fields,
                      const SingleByteText& text, const QString& where) {
    Record record; // a missing field keeps the value of a new record
    json.beginObject();
    while (const std::optional<QString> key = json.nextKey()) {
        // A linear search of the field array for each key. Keys that match no field are skipped
        // with their whole value.
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) {
            return *key == QLatin1StringView(f.name.data(), static_cast<qsizetype>(f.name.size()));
        });
        if (field == fields.end()) {
            json.skip();
            continue;
        }
        std::visit(
            [&](auto member) {
                auto& target = record.*member;
                using Target = std::decay_t<decltype(target)>;
                if constexpr (std::is_integral_v<Target>) {
                    // A value that is not a number peeks as 0.5, which fails the whole-number
                    // test. A string or null therefore gets the range message without a branch of
                    // its own.
                    const double number =
                        json.peek() == JsonReader::Kind::Number ? json.number() : 0.5;
                    // Whole and in range before the cast: a cast of one out of
                    // range has no defined result.
                    if (!std::isfinite(number) || std::trunc(number) != number ||
                        number < std::numeric_limits<Target>::min() ||
                        number > std::numeric_limits<Target>::max())
                        throw CliError(QStringLiteral("%1: %2 must be a whole number from %3 to %4")
                                           .arg(where, *key)
                                           .arg(std::numeric_limits<Target>::min())
                                           .arg(std::numeric_limits<Target>::max()));
                    target = static_cast<Target>(number);
                } else {
                    // A value that is not a string gives an empty optional and the same message as
                    // text the code page cannot encode.
                    const auto bytes = json.peek() == JsonReader::Kind::String
                                           ? text.encode(json.string())
                                           : std::optional<std::string>();
                    if (!bytes)
                        throw CliError(QStringLiteral("%1: %2 must be a text in code page %3")
                                           .arg(where, *key)
                                           .arg(text.codePage()));
                    target.assign(*bytes);
                }
            },
            field->member);
    }
    return record;
}

template <class Table, class Record, std::size_t N>
void TableFromJson(JsonReader& json, const QString& key, Table& table,
                   const std::array<RecordField<Record>, N>& fields, const SingleByteText& text) {
    if (json.peek() != JsonReader::Kind::Array)
        throw CliError(QStringLiteral("\"%1\" must be an array").arg(key));
    // Cleared before reading, so a repeated table key replaces what the earlier one filled. A
    // table absent from the JSON keeps its contents.
    table.clearToZero();
    json.beginArray();
    for (int i = 0; json.nextItem(); ++i) {
        // Checked before each item is read, so exactly kCapacity records fit, and the first extra
        // item starts the count.
        if (i == Table::kCapacity) {
            // Counted to the end, so that the message says how far over it is.
            int count = i;
            for (json.skip(); json.nextItem(); json.skip())
                ++count;
            throw CliError(QStringLiteral("\"%1\" holds %2 records; a list holds at most %3")
                               .arg(key)
                               .arg(count + 1)
                               .arg(Table::kCapacity));
        }
        if (json.peek() != JsonReader::Kind::Object)
            throw CliError(QStringLiteral("%1[%2] must be an object").arg(key).arg(i));
        // The path, as "tv[4]", gives the zero-based index in error messages.
        table.append(RecordFromJson(json, fields, text, QStringLiteral("%1[%2]").arg(key).arg(i)));
    }
}

} // namespace

void WriteListJson(const ChannelDatabase& db, const SingleByteText& text,
                   const std::function<void(QByteArrayView)>& sink) {
    JsonText json(sink);
    json.openObject();
    // Top-level keys go out in name order (ListReceiverType, radio, satellites, transponders, tv),
    // as fields do inside each record.
    json.key("ListReceiverType");
    json.number(db.ListReceiverType);
    WriteTable(json, "radio", db.RadioTable, kChannelFields, text);
    WriteTable(json, "satellites", db.SatelliteTable, kSatelliteFields, text);
    WriteTable(json, "transponders", db.TransponderTable, kTransponderFields, text);
    WriteTable(json, "tv", db.TvTable, kChannelFields, text);
    json.closeObject();
    // finish hands over what JsonText still holds; the final newline goes to the sink separately.
    json.finish();
    sink("\n");
}

QByteArray ListJsonText(const ChannelDatabase& db, const SingleByteText& text) {
    QByteArray bytes;
    WriteListJson(db, text, [&bytes](QByteArrayView piece) { bytes += piece; });
    return bytes;
}

void PrintListJson(const ChannelDatabase& db, const SingleByteText& text) {
    StandardOutput out;
    // StandardOutput gets each piece as JsonText flushes it: after any close that brings its
    // buffer to 64 KiB, and at finish.
    WriteListJson(db, text, std::ref(out));
}

namespace {

// The first field of `records` that read back differently, as "tv 3: FAV".
template <class Record, int Capacity, std::size_t Count>
std::optional<QString> FirstChanged(const char* table, const RecordTable<Record, Capacity>& written,
                                    const RecordTable<Record, Capacity>& read,
                                    const std::array<RecordField<Record>, Count>& fields) {
    // Fields are compared record by record through the same member pointers, up to the written
    // table's count.
    for (int i = 0; i < written.count(); ++i)
        for (const auto& field : fields) {
            // A position gets its degree sign in the file: a change of form only.
            if (field.name == "Position")
                continue;
            const bool same = std::visit(
                [&](auto member) { return written[i].*member == read[i].*member; }, field.member);
            if (!same)
                return QStringLiteral("%1 %2: %3")
                    .arg(table)
                    .arg(i + 1)
                    .arg(QString::fromLatin1(field.name.data(), qsizetype(field.name.size())));
        }
    return std::nullopt;
}

} // namespace

void RefuseWhatAListFileDrops(const ChannelDatabase& db) {
    auto read = std::make_unique<ChannelDatabase>();
    // The list goes through the list-file encoder and decoder into a fresh database, so the
    // comparison sees what a saved file would give back.
    if (!DecodeListFile(EncodeListFile(db), *read))
        throw CliError("The list cannot be read back from a list file.");
    if (read->ListReceiverType != db.ListReceiverType)
        throw CliError(QStringLiteral("ListReceiverType %1 cannot be kept in a list file: a KR 411 "
                                      "ST list starts with the terrestrial entry, a satellite "
                                      "without a position, and only such a list does")
                           .arg(db.ListReceiverType));
    // Tables are checked satellites first, then transponders, tv and radio, and only the first
    // differing field is reported.
    const std::optional<QString> changed = [&] {
        if (auto c = FirstChanged("satellites", db.SatelliteTable, read->SatelliteTable,
                                  kSatelliteFields))
            return c;
        if (auto c = FirstChanged("transponders", db.TransponderTable, read->TransponderTable,
                                  kTransponderFields))
            return c;
        if (auto c = FirstChanged("tv", db.TvTable, read->TvTable, kChannelFields))
            return c;
        return FirstChanged("radio", db.RadioTable, read->RadioTable, kChannelFields);
    }();
    if (changed)
        throw CliError(*changed + " cannot be kept in a list file: it would read back otherwise");
}

void ListFromJson(std::string_view jsonText, const SingleByteText& text, ChannelDatabase& into) {
    JsonReader json(jsonText);
    // Only an object is taken at the top. This and any other syntax error throw JsonSyntaxError,
    // which RunBuild wraps with the file name.
    if (json.peek() != JsonReader::Kind::Object)
        throw JsonSyntaxError("not an object");
    json.beginObject();
    while (const std::optional<QString> key = json.nextKey()) {
        if (*key == u"ListReceiverType") {
            // A value that is not a number becomes -1 and fails the 0-or-1 test; 1.0 is taken as
            // 1.
            const double type = json.peek() == JsonReader::Kind::Number ? json.number() : -1;
            if (type != 0 && type != 1)
                throw CliError("ListReceiverType must be 0 or 1");
            into.ListReceiverType = static_cast<std::uint8_t>(type);
        } else if (*key == u"satellites") {
            TableFromJson(json, *key, into.SatelliteTable, kSatelliteFields, text);
        } else if (*key == u"transponders") {
            TableFromJson(json, *key, into.TransponderTable, kTransponderFields, text);
        } else if (*key == u"tv") {
            TableFromJson(json, *key, into.TvTable, kChannelFields, text);
        } else if (*key == u"radio") {
            TableFromJson(json, *key, into.RadioTable, kChannelFields, text);
        } else {
            json.skip();
        }
    }
    // After the closing brace only blanks may follow.
    json.end();
}

} // namespace kavrelix::cli
