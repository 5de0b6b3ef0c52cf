#include "ListJson.h"

#include "CliCommand.h"
#include "core/RecordFields.h"

#include <QJsonArray>
#include <limits>
#include <type_traits>

namespace kavrelix::cli {
namespace {

template <class Record, std::size_t N>
QJsonObject RecordToJson(const Record& record, const std::array<RecordField<Record>, N>& fields,
                         const SingleByteText& text) {
    QJsonObject object;
    for (const auto& field : fields) {
        const QString key = QString::fromLatin1(field.name.data(), field.name.size());
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>)
                    object.insert(key, static_cast<qint64>(value));
                else
                    object.insert(key, text.decode(value.view()));
            },
            field.member);
    }
    return object;
}

template <class Record, std::size_t N>
Record RecordFromJson(const QJsonObject& object, const std::array<RecordField<Record>, N>& fields,
                      const SingleByteText& text, const QString& where) {
    Record record;
    for (const auto& field : fields) {
        const QString key = QString::fromLatin1(field.name.data(), field.name.size());
        if (!object.contains(key))
            continue; // a missing field keeps the value of a new record
        const QJsonValue value = object.value(key);
        std::visit(
            [&](auto member) {
                auto& target = record.*member;
                using Target = std::decay_t<decltype(target)>;
                if constexpr (std::is_integral_v<Target>) {
                    const double number = value.toDouble(0.5);
                    if (!value.isDouble() || number != static_cast<qint64>(number) ||
                        number < std::numeric_limits<Target>::min() ||
                        number > std::numeric_limits<Target>::max())
                        throw CliError(QStringLiteral("%1: %2 must be a whole number from %3 to %4")
                                           .arg(where, key)
                                           .arg(std::numeric_limits<Target>::min())
                                           .arg(std::numeric_limits<Target>::max()));
                    target = static_cast<Target>(number);
                } else {
                    const auto bytes = value.isString() ? text.encode(value.toString())
                                                        : std::optional<std::string>();
                    if (!bytes)
                        throw CliError(QStringLiteral("%1: %2 must be a text in code page %3")
                                           .arg(where, key)
                                           .arg(text.codePage()));
                    target.assign(*bytes);
                }
            },
            field.member);
    }
    return record;
}

template <class Table, class Record, std::size_t N>
QJsonArray TableToJson(const Table& table, const std::array<RecordField<Record>, N>& fields,
                       const SingleByteText& text) {
    QJsonArray array;
    for (const auto& record : table)
        array.append(RecordToJson(record, fields, text));
    return array;
}

template <class Table, class Record, std::size_t N>
void TableFromJson(const QJsonObject& json, const char* key, Table& table,
                   const std::array<RecordField<Record>, N>& fields, const SingleByteText& text) {
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isArray())
        throw CliError(QStringLiteral("\"%1\" must be an array").arg(key));
    const QJsonArray array = value.toArray();
    if (array.size() > Table::kCapacity)
        throw CliError(QStringLiteral("\"%1\" holds %2 records; a list holds at most %3")
                           .arg(key)
                           .arg(array.size())
                           .arg(Table::kCapacity));
    table.clearToZero();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array[i].isObject())
            throw CliError(QStringLiteral("%1[%2] must be an object").arg(key).arg(i));
        table.append(RecordFromJson(array[i].toObject(), fields, text,
                                    QStringLiteral("%1[%2]").arg(key).arg(i)));
    }
}

} // namespace

QJsonObject ListToJson(const ChannelDatabase& db, const SingleByteText& text) {
    QJsonObject json;
    json.insert("ListReceiverType", db.ListReceiverType);
    json.insert("satellites", TableToJson(db.SatelliteTable, kSatelliteFields, text));
    json.insert("transponders", TableToJson(db.TransponderTable, kTransponderFields, text));
    json.insert("tv", TableToJson(db.TvTable, kChannelFields, text));
    json.insert("radio", TableToJson(db.RadioTable, kChannelFields, text));
    return json;
}

void ListFromJson(const QJsonObject& json, const SingleByteText& text, ChannelDatabase& into) {
    const QJsonValue type = json.value("ListReceiverType");
    if (!type.isUndefined() && type.toInt(-1) != 0 && type.toInt(-1) != 1)
        throw CliError("ListReceiverType must be 0 or 1");
    into.ListReceiverType = static_cast<std::uint8_t>(type.toInt(0));
    TableFromJson(json, "satellites", into.SatelliteTable, kSatelliteFields, text);
    TableFromJson(json, "transponders", into.TransponderTable, kTransponderFields, text);
    TableFromJson(json, "tv", into.TvTable, kChannelFields, text);
    TableFromJson(json, "radio", into.RadioTable, kChannelFields, text);
}

} // namespace kavrelix::cli
