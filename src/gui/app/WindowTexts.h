#pragma once

#include "app/LanguageFile.h"
#include "link/LinkMessage.h"
#include "platform/SingleByteText.h"

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

namespace kavrelix {

// The current language's texts as the windows show them: by key, decoded in
// the code page of the language's character set. It reads the language the
// main window holds, so a window keeps showing the language in force.
class WindowTexts {
public:
    WindowTexts(const LanguageFile& texts, const SingleByteText& decoder)
        : texts_(&texts), decoder_(&decoder) {}

    QString text(TextKey key) const { return decoder_->decode(texts_->text(key)); }
    // The text as the language file holds it, for the model's prompts.
    std::string bytes(TextKey key) const { return texts_->text(key); }
    // The same with "%1".. filled in by single-byte texts of the same code page.
    std::string bytes(TextKey key, std::initializer_list<std::string> args) const {
        return FillIn(texts_->text(key), std::vector<std::string>(args));
    }
    // The key's text and its suffix; a message with no key is shown as it stands.
    QString message(const LinkMessage& message) const {
        const QString suffix = QString::fromStdString(message.suffix);
        return message.key ? text(*message.key) + suffix : suffix;
    }

private:
    const LanguageFile* texts_;
    const SingleByteText* decoder_;
};

} // namespace kavrelix
