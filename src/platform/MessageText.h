#pragma once

#include "model/texts/Message.h"
#include "model/texts/Placeholders.h"
#include "platform/SingleByteText.h"

#include <QString>
#include <functional>
#include <string>

namespace kavrelix {

// Where a message finds its words: the language's text of each key, and the
// code pages of the language file and of the list's names.
struct MessageLanguage {
    std::function<std::string(TextKey)> textOf;
    const SingleByteText& texts;
    const SingleByteText& names;
    PluralRule plurals = PluralRule::English;
};

// The message as the user reads it: each piece decoded as what it is, so a
// Polish text, a UTF-8 file name and a list name in code page 1250 all show
// right side by side, and control characters in the quoted ones escaped.
QString RenderMessage(const Message& message, const MessageLanguage& language);

// The message in the built-in texts, as the command-line tool prints it.
QString BuiltInText(const Message& message);

// Text quoted from a file, a listing or a receiver, in `codePage`, as the
// command-line tool prints it: its control characters escaped.
QString QuotedText(const std::string& bytes, const SingleByteText& codePage);
// The same for text the program holds as Unicode (a line of a UTF-8 file).
QString QuotedText(const QString& text);

} // namespace kavrelix
