/*
 * Shows the main window and checks its object name and that its title ends with the version.
 */
#include "ui/MainWindow.h"

#include <QtTest>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionEndsWithTheVersion() {
        kavrelix::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QString("TForm1"));
        QVERIFY(window.windowTitle().endsWith(" ver. 1.23"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
