#pragma once

#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>

namespace kavrelix {

// Qt's own texts (the buttons of message boxes, the file pickers) in the
// language in force, from the translations the platform ships, and the names
// of the keys menus show beside their items ("Enter", "Delete"), from the
// language file, since Qt's translations leave them in English.
class QtTranslation {
public:
    // Qt's name of a key ("Return", "Ins", "Del") and the language's.
    using KeyNames = std::map<QString, QString>;

    QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;
    ~QtTranslation();

    // Replaces the translation in force by the one of `locale` ("pl") and
    // the key names by `keys`; false when the platform has no translation,
    // and Qt's own English stays.
    bool apply(const std::string& locale, KeyNames keys);

private:
    class KeyNameTranslator;

    void remove();

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<KeyNameTranslator> keys_;
};

} // namespace kavrelix
