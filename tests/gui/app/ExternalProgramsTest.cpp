// The tool-bar buttons of the external programs, offscreen: which show, their
// hints, and what a click starts.
#include "gui/main/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program that records how many arguments it was given, beside itself.
void WriteMarkingScript(const QString& path) {
    WriteFile(path, "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

} // namespace

class ExternalProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsShowExistingProgramsAndStartThem() {
        QTemporaryDir dir;
        const QString script = dir.filePath("mark.tool.sh");
        WriteMarkingScript(script);
        const QString plain = dir.filePath("plain");
        WriteMarkingScript(plain);
        WriteFile(dir.filePath("Kavrelix.ini"),
                  QString("[Settings]\r\nProg1=%1\r\nProg2=%2\r\nProg3=%3\r\n")
                      .arg(script, plain, dir.filePath("gone.sh"))
                      .toUtf8());
        MainWindow window(
            {dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}});
        window.prompts().recordErrorsOnly = true;

        const struct {
            const char* button;
            bool shown;
            const char* hint;
        } cases[] = {
            // The four characters from the first "." are cut off.
            {"ToolButton12", true, "markl.sh"},
            {"ToolButton13", true, "plain"},
            {"Program3Button", false, ""},
        };
        for (const auto& c : cases) {
            QAction* button = window.findChild<QAction*>(c.button);
            QCOMPARE(button->isVisible(), c.shown);
            QCOMPARE(button->isEnabled(), c.shown);
            if (c.shown) {
                QCOMPARE(button->toolTip(), QString(c.hint));
                QVERIFY(!button->icon().isNull());
            }
        }

        // Started on its own, with nothing passed.
        window.findChild<QAction*>("ToolButton12")->trigger();
        QFile started(dir.filePath("started"));
        QTRY_VERIFY(started.exists() && started.size() > 0);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll(), QByteArray("0\n"));
        QVERIFY(window.prompts().errors.empty());

        // Removed after the buttons were refreshed.
        QVERIFY(QFile::remove(plain));
        window.findChild<QAction*>("ToolButton13")->trigger();
        QCOMPARE(window.prompts().errors, std::vector<QString>{"Plik aplikacji nie istnieje"});
    }
};

QTEST_MAIN(ExternalProgramsTest)
#include "ExternalProgramsTest.moc"
