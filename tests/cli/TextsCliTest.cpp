/*
 * Runs the CLI's texts command as a child process and checks what it prints. It should print one
 * line per text key, S001 upward, with a tab and then the text. The language comes from the one
 * argument, or Polish when there is none. An unknown language falls back to the built-in Polish
 * texts and says so on stderr, and two languages are refused.
 */
#include "model/texts/TextKey.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Run {
    int exitCode;
    QStringList lines;
    QString err;
};

// Waits at most 60 seconds; a timeout or a crash gives exit code -1. The empty piece left by the
// final newline is dropped, so the line count equals the number of keys.
Run RunTexts(const QStringList& args) {
    QProcess process;
    process.start(KAVRELIX_CLI, QStringList{"texts"} + args);
    if (!process.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, lines,
            QString::fromUtf8(process.readAllStandardError())};
}

// Every key once, in order, each followed by a tab and its text.
void VerifyKeyLines(const QStringList& lines) {
    // The output must hold exactly one line per key, so a missing or repeated key fails here
    // before any single line is checked.
    QCOMPARE(lines.size(), kavrelix::kTextKeyCount);
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(QStringLiteral("S%1\t").arg(i + 1, 3, 10, QChar('0'))),
                 qPrintable(lines[i]));
}

} // namespace

class TextsCliTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheTextsOfALanguage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("English save") << QStringList{"English"} << 125 << "S125\tSave";
        QTest::newRow("English ellipsis")
            << QStringList{"English"} << 78 << QString::fromUtf8("S078\tPlease wait…");
        QTest::newRow("English trailing blank")
            << QStringList{"English"} << 3 << "S003\tCurrent program settings: Receiver ";
        QTest::newRow("Polish by default")
            << QStringList{} << 78 << QString::fromUtf8("S078\tProszę czekać…");
        QTest::newRow("Polish first place of two")
            << QStringList{"Polski"} << 103 << "S103\tTyp tumera";
        QTest::newRow("no such language")
            << QStringList{"Klingon"} << 36
            << QString::fromUtf8("S036\tLista została zmieniona. Zapisać zmiany?");
    }
    void printsTheTextsOfALanguage() {
        QFETCH(QStringList, args);
        QFETCH(int, line);
        QFETCH(QString, text);
        const Run run = RunTexts(args);
        QCOMPARE(run.exitCode, 0);
        VerifyKeyLines(run.lines);
        // line is counted from 1, so its index is line - 1.
        QCOMPARE(run.lines[line - 1], text);
    }

    void saysWhenItFallsBackToTheBuiltInTexts() {
        QVERIFY(RunTexts({"English"}).err.isEmpty());
        // The fallback is reported on stderr by the missing file's name, while a known language
        // leaves stderr empty.
        QVERIFY(RunTexts({"Klingon"}).err.contains("Klingon.lng"));
    }

    void refusesMoreThanOneLanguage() {
        const Run run = RunTexts({"English", "Polski"});
        // Exits with 1 and prints nothing to stdout.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.lines.isEmpty());
        QVERIFY(run.err.contains("at most one"));
    }
};

QTEST_GUILESS_MAIN(TextsCliTest)
#include "TextsCliTest.moc"
