#pragma once

#include <QTranslator>
#include <memory>
#include <string>

namespace kavrelix {

// Qt's own texts (the buttons of message boxes, the file pickers) in the
// language in force, from the translations the platform ships.
class QtTranslation {
public:
    QtTranslation() = default;
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;
    ~QtTranslation();

    // Replaces the translation in force by the one of `locale` ("pl"); false
    // when the platform has none, and Qt's own English stays.
    bool apply(const std::string& locale);

private:
    void remove();

    std::unique_ptr<QTranslator> translator_;
};

} // namespace kavrelix
