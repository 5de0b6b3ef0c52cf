/*
 * Converts through Qt's codec named "windows-" plus the code page, so 1250 gives "windows-1250".
 * Each call builds a fresh decoder or encoder, so no state carries from one text to the next.
 */
#include "platform/SingleByteText.h"

namespace kavrelix {

SingleByteText::SingleByteText(int codePage)
    : codePage_(codePage), name_("windows-" + QByteArray::number(codePage)) {}

bool SingleByteText::isValid() const {
    return QStringDecoder(name_.constData()).isValid();
}

QString SingleByteText::decode(std::string_view bytes) const {
    QStringDecoder decoder(name_.constData());
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString SingleByteText::shown(std::string_view bytes) const {
    QString text = decode(bytes);
    // Characters in Qt's Other_Control category become U+FFFD one for one, so the text keeps its
    // length.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}

std::optional<std::string> SingleByteText::encode(const QString& text) const {
    QStringEncoder encoder(name_.constData());
    const QByteArray bytes = encoder(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace kavrelix
