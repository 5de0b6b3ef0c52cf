#pragma once

#include "model/app/LanguageFile.h"
#include "model/texts/Message.h"
#include "platform/MessageText.h"
#include "platform/SingleByteText.h"

#include <QLocale>
#include <QString>

namespace kavrelix {

// The current language's texts as the windows show them: by key, decoded in
// the code page of the language's character set. It reads the language the
// main window holds, so a window keeps showing the language in force.
class WindowTexts {
public:
    // `names` decodes what a message quotes from the list.
    WindowTexts(const LanguageFile& texts, const SingleByteText& decoder,
                const SingleByteText& names)
        : texts_(&texts), decoder_(&decoder), names_(&names) {}

    QString text(TextKey key, TextPlace place = TextPlace::First) const {
        return decoder_->decode(texts_->text(key, place));
    }
    // The language's locale, for dates and numbers.
    QLocale locale() const { return QLocale(QString::fromStdString(texts_->Locale())); }
    QString message(const Message& message) const {
        const LanguageFile& texts = *texts_;
        return RenderMessage(message, {[&texts](TextKey key) { return texts.text(key); }, *decoder_,
                                       *names_, PluralRuleOf(texts.Locale())});
    }

private:
    const LanguageFile* texts_;
    const SingleByteText* decoder_;
    const SingleByteText* names_;
};

} // namespace kavrelix
