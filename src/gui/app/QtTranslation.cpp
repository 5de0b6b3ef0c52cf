/*
 * Installs two translators into the application: Qt's shipped translation for a locale, and one
 * that answers shortcut key names from a map. apply removes both, loads and installs the platform
 * one when found, then installs the key-name one; the destructor removes both.
 */
#include "gui/app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kavrelix {

// Answers Qt's own questions for the names of keys in shortcuts.
class QtTranslation::KeyNameTranslator : public QTranslator {
public:
    KeyNames names;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // Only shortcut key names are answered; an empty string leaves any other text to the next
        // translator or to Qt's English.
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        const auto name = names.find(QString::fromLatin1(source));
        return name == names.end() ? QString() : name->second;
    }
    bool isEmpty() const override { return names.empty(); }
};

QtTranslation::QtTranslation() : keys_(std::make_unique<KeyNameTranslator>()) {}

QtTranslation::~QtTranslation() {
    remove();
}

void QtTranslation::remove() {
    QCoreApplication::removeTranslator(keys_.get());
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

bool QtTranslation::apply(const std::string& locale, KeyNames keys) {
    remove();
    auto translator = std::make_unique<QTranslator>();
    // An empty locale loads nothing and apply returns false; "pl" loads "qtbase_pl" from Qt's
    // translations folder.
    const bool found =
        !locale.empty() && translator->load("qtbase_" + QString::fromStdString(locale),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
    // Installed last, so asked first.
    keys_->names = std::move(keys);
    QCoreApplication::installTranslator(keys_.get());
    return found;
}

} // namespace kavrelix
