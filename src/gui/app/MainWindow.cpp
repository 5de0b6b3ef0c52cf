/*
 * Sets the main window's object name, a title made of the program title, " ver. " and the version
 * text, and an 800 by 600 size.
 */
#include "MainWindow.h"

#include "core/Version.h"

namespace kavrelix {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TForm1");
    setWindowTitle(QString::fromLatin1(kProgramTitle.data(), kProgramTitle.size()) + " ver. " +
                   QString::fromLatin1(kVersionText.data(), kVersionText.size()));
    resize(800, 600);
}

} // namespace kavrelix
