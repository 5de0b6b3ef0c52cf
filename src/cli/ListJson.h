#pragma once

#include "model/tables/ChannelDatabase.h"
#include "platform/SingleByteText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <string_view>

namespace kavrelix::cli {

// The list as indented JSON text: ListReceiverType and the four tables, each
// record an object keyed by its field names, texts decoded from the code page.
// Handed to `sink` piece by piece as it is written, so that the whole text is
// never in memory at once.
void WriteListJson(const ChannelDatabase& db, const SingleByteText& text,
                   const std::function<void(QByteArrayView)>& sink);
// The same text whole.
QByteArray ListJsonText(const ChannelDatabase& db, const SingleByteText& text);
// The same text on the standard output, as it is written.
void PrintListJson(const ChannelDatabase& db, const SingleByteText& text);

// The inverse, read as it goes; throws JsonSyntaxError for text that is not
// JSON and CliError naming the first field it cannot take.
void ListFromJson(std::string_view json, const SingleByteText& text, ChannelDatabase& into);

// Throws CliError naming the first value a list file would not keep: the
// list written and read back must be the same.
void RefuseWhatAListFileDrops(const ChannelDatabase& db);

} // namespace kavrelix::cli
