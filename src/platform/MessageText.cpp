#include "MessageText.h"

#include <vector>

namespace kavrelix {
namespace {

QString RenderPart(const MessagePart& part, const MessageLanguage& language) {
    switch (part.kind) {
    case MessagePart::Kind::Plain:
        return QString::fromLatin1(part.bytes.data(), qsizetype(part.bytes.size()));
    case MessagePart::Kind::Native:
        return QString::fromLocal8Bit(part.bytes.data(), qsizetype(part.bytes.size()));
    case MessagePart::Kind::ListText:
        return language.names.decode(part.bytes);
    case MessagePart::Kind::Nested:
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
    const std::string words = language.textOf(*message.key);
    for (const TextPiece& piece : PlaceholderPieces(words, args.size()))
        text += piece.argument < 0 ? language.texts.decode(piece.literal)
                                   : args[static_cast<std::size_t>(piece.argument)];
    return text;
}

QString BuiltInText(const Message& message) {
    static const SingleByteText builtIn;
    const MessageLanguage language{[](TextKey key) {
                                       const std::string_view english = BuiltInEnglish(key);
                                       return std::string(english.empty() ? DefaultText(key)
                                                                          : english);
                                   },
                                   builtIn, builtIn};
    return RenderMessage(message, language);
}

} // namespace kavrelix
