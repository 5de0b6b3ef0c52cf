/*
 * Declares the main window, whose constructor names, titles and sizes it.
 */
#pragma once

#include <QMainWindow>

namespace kavrelix {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace kavrelix
