#include "platform/SingleByteConverter.h"

namespace kavrelix {

std::string SingleByteConverter::toUtf8(std::string_view listText) const {
    return text_.decode(listText).toStdString();
}

std::optional<std::string> SingleByteConverter::fromUtf8(std::string_view utf8) const {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // Bytes that are no UTF-8 are no name either.
    if (decoder.hasError())
        return std::nullopt;
    return text_.encode(text);
}

} // namespace kavrelix
