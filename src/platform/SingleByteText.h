#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// Converts the model's single-byte texts to and from QString in one Windows
// code page (1250 unless the settings say otherwise).
class SingleByteText {
public:
    static constexpr int kDefaultCodePage = 1250;

    explicit SingleByteText(int codePage = kDefaultCodePage);

    bool isValid() const;
    int codePage() const { return codePage_; }

    QString decode(std::string_view bytes) const;
    // As the windows show a text from a file, a listing or the receiver:
    // every control character (C0, DEL, C1) as U+FFFD, so that none moves
    // or hides what follows it.
    QString shown(std::string_view bytes) const;
    // Empty when the text holds a character the code page cannot represent.
    std::optional<std::string> encode(const QString& text) const;

private:
    int codePage_;
    QByteArray name_;
};

} // namespace kavrelix
