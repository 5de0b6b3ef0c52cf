#pragma once

#include "core/ChannelDatabase.h"
#include "platform/SingleByteText.h"

#include <QByteArray>
#include <QJsonObject>

namespace kavrelix::cli {

// The list as indented JSON text: ListReceiverType and the four tables, each
// record an object keyed by its field names, texts decoded from the code page.
QByteArray ListJsonText(const ChannelDatabase& db, const SingleByteText& text);

// The inverse; throws CliError naming the first field it cannot take.
void ListFromJson(const QJsonObject& json, const SingleByteText& text, ChannelDatabase& into);

} // namespace kavrelix::cli
