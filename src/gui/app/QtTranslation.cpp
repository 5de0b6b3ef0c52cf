#include "gui/app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kavrelix {

QtTranslation::~QtTranslation() {
    remove();
}

void QtTranslation::remove() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

bool QtTranslation::apply(const std::string& locale) {
    remove();
    if (locale.empty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("qtbase_" + QString::fromStdString(locale),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

} // namespace kavrelix
