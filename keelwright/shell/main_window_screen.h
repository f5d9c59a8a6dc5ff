#pragma once
// The main window "Keelwright for Windows" (Form17): a blue window holding only the menu bar.

#include <QMainWindow>

namespace keelwright {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace keelwright
