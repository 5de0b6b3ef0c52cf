// Messages shown in the language in force, each piece decoded as what it is.
#include "platform/MessageText.h"

#include "model/app/LanguageFile.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QtTest>

using namespace kavrelix;

// Registers MessagePart with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(MessagePart)

namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

// On a load failure it returns a fixed string that matches no expected text, so the comparison
// fails and shows why.
QString Shown(const Message& message, const char* languageName) {
    LanguageFile language;
    if (!LanguageFile::Load(disk, KAVRELIX_LANGUAGES_DIR, languageName, language))
        return "language not loaded";
    // The language's own texts are decoded in code page 1252 for "English" and 1250 for any other
    // name. List texts are always decoded in 1250.
    const SingleByteText texts(std::string(languageName) == "English" ? 1252 : 1250);
    const SingleByteText names(1250);
    // The renderer gets a lookup from key to language text and the two decoders, and picks one per
    // part type.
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
    // ListText parts go through the 1250 decoder, while the Native path is read as UTF-8 in either
    // language. The nested place message is rendered in the same language as its parent.
    void everyPieceIsDecodedAsWhatItIs() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // A UTF-8 file name, a list name in code page 1250, numbers and two nested texts.
        const Message detail{TextKey::NotAnInteger,
                             {ListText("\xAF\xF3\xB3w"),
                              Nested({TextKey::PlaceRadioChannel, {Plain(7)}}), Plain(1234)}};
        // The path is inside the outer message, and the integer detail, with its own nested place,
        // is nested within it.
        const Message message{TextKey::ListFileCannotOpen,
                              {Native("/tmp/\xC5\x81\xC3\xB3\x64\xC5\xBA.cch"), Nested(detail)}};
        // toLatin1 passes the row's language name as a C string.
        QCOMPARE(Shown(message, language.toLatin1().constData()), expected);
    }

    // builtIn is the raw byte result of Message::builtIn. It escapes ASCII controls and DEL, but
    // leaves list-text bytes from 0x80 up as they are, whereas the rendered text escapes those
    // bytes the code page turns into controls.
    void controlCharactersOfQuotedTextAreShownEscaped_data() {
        QTest::addColumn<MessagePart>("part");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("builtIn");
        // 0x9B, a CSI in Latin-1, is a "›" in code page 1250.
        QTest::newRow("escape sequences in list text")
            << ListText("\x1B[31mRed\x1B[0m\x9B"
                        "2J")
            << QString::fromUtf8("\\x1B[31mRed\\x1B[0m›2J")
            << QByteArray("\\x1B[31mRed\\x1B[0m\x9B"
                          "2J");
        QTest::newRow("other controls and DEL")
            << ListText("a\tb\nc\rd\x7F\x01") << QString("a\\x09b\\x0Ac\\x0Dd\\x7F\\x01")
            << QByteArray("a\\x09b\\x0Ac\\x0Dd\\x7F\\x01");
        QTest::newRow("Polish letters, from 0x80 up as well")
            << ListText("\xAF\xF3\xB3w \x8C\x9C\x8F\x9F") << QString::fromUtf8("Żółw ŚśŹź")
            << QByteArray("\xAF\xF3\xB3w \x8C\x9C\x8F\x9F");
        // Code page 1250 leaves these undefined and decodes them to C1 controls.
        QTest::newRow("C1 controls of the code page")
            << ListText("\x81\x83\x88\x90\x98") << QString("\\x81\\x83\\x88\\x90\\x98")
            << QByteArray("\x81\x83\x88\x90\x98");
        QTest::newRow("UTF-8 file name")
            << Native("/tmp/\x1B]0;x\x07\xC2\x9B\xC5\x81\xC3\xB3.cch")
            << QString::fromUtf8("/tmp/\\x1B]0;x\\x07\\x9BŁó.cch")
            << QByteArray("/tmp/\\x1B]0;x\\x07\\x9B\xC5\x81\xC3\xB3.cch");
    }
    // The same part is checked three ways: quoted in English by BuiltInText, quoted with Polish
    // marks by Shown, and on its own by builtIn.
    void controlCharactersOfQuotedTextAreShownEscaped() {
        QFETCH(MessagePart, part);
        QFETCH(QString, shown);
        QFETCH(QByteArray, builtIn);
        // Quoted in a message of the program's own, and on its own.
        const Message message{TextKey::NotAnInteger,
                              {part, Nested({TextKey::PlaceSatellite, {Plain(1)}}), Plain(60)}};
        // BuiltInText quotes with straight single quotes, and the expected place text follows the
        // English wording.
        QCOMPARE(BuiltInText(message),
                 "'" + shown + "' is not a valid integer value (satellite 1 at byte 60).");
        QCOMPARE(Shown(message, "Polski"),
                 QString::fromUtf8("„") + shown +
                     QString::fromUtf8("” nie jest prawidłową liczbą całkowitą (satelita 1, "
                                       "bajt 60)."));
        // A message with no key and a single part, so builtIn gives the part's bytes with nothing
        // around them.
        Message alone;
        alone.parts.push_back(part);
        QCOMPARE(QByteArray::fromStdString(alone.builtIn()), builtIn);
    }

    // A "\n" given as the Joined separator stays a real line break, unlike the escaped one inside
    // quoted list text.
    void theProgramsOwnLineBreaksStay() {
        QCOMPARE(BuiltInText(Joined({Verbatim("a"), Verbatim("b")}, "\n")), QString("a\nb"));
        QCOMPARE(QByteArray::fromStdString(Joined({Verbatim("a"), Verbatim("b")}, "\n").builtIn()),
                 QByteArray("a\nb"));
    }

    // BuiltInText gives the English wording for every key, including keys joined with verbatim
    // text.
    void builtInTextsAreEnglishThroughout() {
        QCOMPARE(BuiltInText({TextKey::NoSuchFile}), QString("No such file or directory."));
        QCOMPARE(BuiltInText({TextKey::ConnectionProblemOnCom, {Plain("3")}}),
                 QString("Connection problem on COM3"));
        QCOMPARE(BuiltInText(Joined({{TextKey::Yes}, Verbatim("x"), {TextKey::No}}, " / ")),
                 QString("Yes / x / No"));
    }
};

QTEST_GUILESS_MAIN(MessageTextTest)
#include "MessageTextTest.moc"
