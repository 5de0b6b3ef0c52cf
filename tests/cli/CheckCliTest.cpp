// kavrelix-cli check: the report of the list check, and its exit code.
#include "CliRunner.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix::testing;

class CheckCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Every file a test writes lands in this object's temporary folder, which is removed when the
    // object goes.
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void printsOneLinePerFindingAndFailsOnErrors_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("report");
        // The same three warnings appear in every row; only the receiver type checked against
        // decides whether the one error is added.
        const QString warnings = "warning: TV 1: The video PID is 0\n"
                                 "warning: TV 14: The video PID is 0\n"
                                 "warning: TV 27: The video PID is 0\n";
        // With no option, the list is checked against the receiver type that the list itself
        // declares, so the report has no error.
        QTest::newRow("for the list's own receiver")
            << QStringList{} << 0 << warnings + "Errors: 0, warnings: 3\n";
        QTest::newRow("for its own type named")
            << QStringList{"--receiver-type", "0"} << 0 << warnings + "Errors: 0, warnings: 3\n";
        // Naming the other type adds exactly one error, which comes before the warnings, and it
        // makes the exit code 1.
        QTest::newRow("for the other receiver")
            << QStringList{"--receiver-type", "1"} << 1
            << "error: List: The list is for the KAVREL KR 410/411, not for the KAVREL KR 411 "
               "ST\n" +
                   warnings + "Errors: 1, warnings: 3\n";
    }
    void printsOneLinePerFindingAndFailsOnErrors() {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, report);
        // The list is rewritten for each data row, so no row depends on another.
        QVERIFY(WriteAll(path("list.cch"), SampleListFile({4, 20, 30, 5, 0})));
        const Run run = RunCli(QStringList{"check", path("list.cch")} + options);
        // The report goes only to standard output; standard error must stay empty even when the
        // exit code is 1.
        QCOMPARE(run.err, QString());
        QCOMPARE(QString::fromUtf8(run.out), report);
        QCOMPARE(run.exitCode, exitCode);
    }

    void aListPastTheLimitsIsAnError() {
        // The first record past each limit is the one named: transponder 1501 is past 1500, and
        // satellite 64 is past 63. The transponder error is listed first.
        QVERIFY(WriteAll(path("big.cch"), SampleListFile({64, 1600, 1600, 0, 1})));
        const Run run = RunCli({"check", path("big.cch")});
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(0, 2),
                 QStringList({"error: Transponder 1501: Can't transfer more than 1500 transponders",
                              "error: Satellite 64: Can't transfer more than 63 satellites"}));
        // The warning count is not pinned; only the two errors are.
        QVERIFY2(lines.last().startsWith("Errors: 2, warnings: "), qPrintable(lines.last()));
    }

    void badInputIsRefusedWithoutAReport_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        // The message is empty, so for this row only the command prefix on standard error is
        // checked.
        QTest::newRow("a damaged file") << QByteArray("not a list") << QStringList{} << "";
        QTest::newRow("an unknown receiver type")
            << SampleListFile({2, 3, 4, 1, 0}) << QStringList{"--receiver-type", "2"}
            << "kavrelix-cli check: --receiver-type must be 0 or 1.\n";
    }
    void badInputIsRefusedWithoutAReport() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        QVERIFY(WriteAll(path("in.cch"), file));
        const Run run = RunCli(QStringList{"check", path("in.cch")} + options);
        QCOMPARE(run.exitCode, 1);
        // A refused input prints no partial report on standard output.
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("kavrelix-cli check: "));
        if (!message.isEmpty())
            QCOMPARE(run.err, message);
    }
};

QTEST_GUILESS_MAIN(CheckCliTest)
#include "CheckCliTest.moc"
