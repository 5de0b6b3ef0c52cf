// Messages shown in the language in force, each piece decoded as what it is.
#include "platform/MessageText.h"

#include "app/LanguageFile.h"

#include <QtTest>

using namespace kavrelix;

namespace {

QString Shown(const Message& message, const char* languageName) {
    LanguageFile language;
    if (!LanguageFile::Load(KAVRELIX_LANGUAGES_DIR, languageName, language))
        return "language not loaded";
    const SingleByteText texts(std::string(languageName) == "English" ? 1252 : 1250);
    const SingleByteText names(1250);
    return RenderMessage(message,
                         {[&language](TextKey key) { return language.text(key); }, texts, names});
}

} // namespace

class MessageTextTest : public QObject {
    Q_OBJECT
private slots:
    void everyPieceIsDecodedAsWhatItIs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Polski") << "Polski"
                                << QString::fromUtf8(
                                       "Nie można otworzyć pliku listy „/tmp/Łódź.cch”. "
                                       "„Żółw” nie jest prawidłową liczbą całkowitą "
                                       "(kanał radiowy 7, bajt 1234).");
        QTest::newRow("English") << "English"
                                 << QString::fromUtf8(
                                        "The list file \"/tmp/Łódź.cch\" cannot be opened. "
                                        "'Żółw' is not a valid integer value "
                                        "(radio channel 7 at byte 1234).");
    }
    void everyPieceIsDecodedAsWhatItIs() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // A UTF-8 file name, a list name in code page 1250, numbers and two nested texts.
        const Message detail{TextKey::NotAnInteger,
                             {ListText("\xAF\xF3\xB3w"),
                              Nested({TextKey::PlaceRadioChannel, {Plain(7)}}), Plain(1234)}};
        const Message message{TextKey::ListFileCannotOpen,
                              {Native("/tmp/\xC5\x81\xC3\xB3\x64\xC5\xBA.cch"), Nested(detail)}};
        QCOMPARE(Shown(message, language.toLatin1().constData()), expected);
    }

    void builtInTextsAreEnglishForTheProgramAndPolishForTheSystem() {
        QCOMPARE(BuiltInText({TextKey::NoSuchFile}), QString("No such file or directory."));
        QCOMPARE(BuiltInText({TextKey::ConnectionProblemOnCom, {Plain("3")}}),
                 QString::fromUtf8("Problem z połączeniem na COM3"));
        QCOMPARE(BuiltInText(Joined({{TextKey::Yes}, Verbatim("x"), {TextKey::No}}, " / ")),
                 QString("Tak / x / Nie"));
    }
};

QTEST_GUILESS_MAIN(MessageTextTest)
#include "MessageTextTest.moc"
