/*
 * Turns a Message into the text shown to the user. Each part is rendered by its kind: plain bytes
 * as Latin-1, native bytes through the local 8-bit codec, list text through the list's code page,
 * and a nested message recursively. A message with a key then places those rendered parts into the
 * placeholders of the language's text for the key, and one without a key just joins them. The
 * built-in helpers render with the built-in English texts and the English plural rule, and both
 * QuotedText overloads wrap one quoted part in a keyless message.
 */
#include "platform/MessageText.h"

#include "model/texts/ControlEscapes.h"
#include "model/texts/Placeholders.h"
#include "model/texts/TextTable.h"

#include <vector>

namespace kavrelix {
namespace {

// The bytes 0x80 to 0x9F that the code page leaves undefined and decodes to
// C1 controls.
C1ControlBytes C1Controls(const SingleByteText& codePage) {
    // All 32 bytes go through one decode call, so one pass answers for the whole range.
    std::string range;
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        range.push_back(static_cast<char>(byte));
    const QString decoded = codePage.decode(range);
    C1ControlBytes controls;
    // If the code page does not give exactly one UTF-16 unit per byte, decoded positions cannot be
    // matched to bytes, so the marking loop is skipped.
    if (decoded.size() != qsizetype(range.size()))
        return controls;
    for (std::size_t i = 0; i < range.size(); ++i) {
        const char16_t c = decoded[qsizetype(i)].unicode();
        // Example: a byte 0x81 that the code page decodes to U+0081 is marked, while a 0x80 that
        // decodes to a printable sign outside U+0080..U+009F is not.
        controls[i] = c >= 0x80 && c <= 0x9F;
    }
    return controls;
}

QString RenderPart(const MessagePart& part, const MessageLanguage& language) {
    switch (part.kind) {
    case MessagePart::Kind::Plain:
        // Latin-1 maps each byte to the code point of the same value, so every plain byte keeps
        // its value.
        return QString::fromLatin1(part.bytes.data(), qsizetype(part.bytes.size()));
    case MessagePart::Kind::Native:
        return QString::fromLocal8Bit(EscapeControls(part));
    case MessagePart::Kind::ListText:
        // The C1 positions are worked out from this code page on each render and escaped before
        // decoding, so undefined bytes show as escapes and not as invisible controls.
        return language.names.decode(EscapeControls(part, C1Controls(language.names)));
    case MessagePart::Kind::Nested:
        // A nested part without a message renders as empty text.
        return part.nested ? RenderMessage(*part.nested, language) : QString();
    }
    return {};
}

} // namespace

QString RenderMessage(const Message& message, const MessageLanguage& language) {
    std::vector<QString> args;
    for (const MessagePart& part : message.parts)
        args.push_back(RenderPart(part, language));
    QString text;
    if (!message.key) {
        for (const QString& arg : args)
            text += arg;
        return text;
    }
    // The key's text stays in the language file's code page; only its literal pieces and chosen
    // plural forms are decoded below.
    const std::string words = language.textOf(*message.key);
    // The counts as the model reads them: the arguments as they were written.
    std::vector<std::string> counts;
    // The plural forms read each count from the argument's own digits, so the rendered QString
    // goes back to bytes through toStdString.
    for (const QString& arg : args)
        counts.push_back(arg.toStdString());
    const std::vector<std::string_view> countViews(counts.begin(), counts.end());
    // Each piece is a literal (argument below zero), a plain argument, or an argument with plural
    // forms that PieceText chooses from the counts.
    for (const TextPiece& piece : PlaceholderPieces(words, args.size())) {
        if (piece.argument < 0)
            text += language.texts.decode(piece.literal);
        else if (piece.forms.empty())
            text += args[static_cast<std::size_t>(piece.argument)];
        else
            text += language.texts.decode(PieceText(piece, countViews, language.plurals));
    }
    return text;
}

namespace {

QString RenderBuiltIn(const Message& message, const SingleByteText& names) {
    // One built-in code page serves the texts of every built-in render; only the names' code page
    // varies with the caller.
    static const SingleByteText builtIn;
    const MessageLanguage language{[](TextKey key) { return std::string(BuiltInEnglish(key)); },
                                   builtIn, names, PluralRule::English};
    return RenderMessage(message, language);
}

} // namespace

// With no listing at hand, list-text parts are decoded in the built-in code page as well.
QString BuiltInText(const Message& message) {
    static const SingleByteText builtIn;
    return RenderBuiltIn(message, builtIn);
}

QString QuotedText(const std::string& bytes, const SingleByteText& codePage) {
    Message quoted;
    quoted.parts.push_back(ListText(bytes));
    return RenderBuiltIn(quoted, codePage);
}

QString QuotedText(const QString& text) {
    Message quoted;
    quoted.parts.push_back(Native(text.toLocal8Bit().toStdString()));
    return BuiltInText(quoted);
}

} // namespace kavrelix
