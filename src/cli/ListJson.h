#pragma once

#include "model/tables/ChannelDatabase.h"
#include "platform/SingleByteText.h"

#include <QByteArray>
#include <string_view>

namespace kavrelix::cli {

// The list as indented JSON text: ListReceiverType and the four tables, each
// record an object keyed by its field names, texts decoded from the code page.
QByteArray ListJsonText(const ChannelDatabase& db, const SingleByteText& text);

// The inverse, read as it goes; throws JsonSyntaxError for text that is not
// JSON and CliError naming the first field it cannot take.
void ListFromJson(std::string_view json, const SingleByteText& text, ChannelDatabase& into);

// Throws CliError naming the first value a list file would not keep: the
// list written and read back must be the same.
void RefuseWhatAListFileDrops(const ChannelDatabase& db);

} // namespace kavrelix::cli
