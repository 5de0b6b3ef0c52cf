#pragma once

#include "app/LanguageFile.h"
#include "link/LinkMessage.h"
#include "platform/SingleByteText.h"

#include <QString>
#include <string>

namespace kavrelix {

// The current language's texts as a window shows them: by key, decoded in
// the code page of the language's character set.
class WindowTexts {
public:
    WindowTexts(const LanguageFile& texts, const SingleByteText& decoder)
        : texts_(&texts), decoder_(decoder) {}

    QString text(int key) const { return decoder_.decode(texts_->text(key)); }
    // The text as the language file holds it, for the model's prompts.
    std::string bytes(int key) const { return texts_->text(key); }
    // "S007" and its suffix; a message with no key is shown as it stands.
    QString message(const LinkMessage& message) const {
        const QString suffix = QString::fromStdString(message.suffix);
        if (message.key.size() < 2)
            return suffix;
        return text(std::stoi(message.key.substr(1))) + suffix;
    }

private:
    const LanguageFile* texts_;
    SingleByteText decoder_;
};

} // namespace kavrelix
