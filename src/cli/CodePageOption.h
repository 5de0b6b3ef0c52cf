#pragma once

#include "platform/SingleByteText.h"

#include <QCommandLineParser>

namespace kavrelix::cli {

// "--codepage N": the Windows code page of the list's texts, 1250 by default.
void AddCodePageOption(QCommandLineParser& parser);
SingleByteText CodePageFrom(const QCommandLineParser& parser);

} // namespace kavrelix::cli
