#include "keelwright/shell/main_window_screen.h"

namespace keelwright {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form17");
    setWindowTitle("Keelwright for Windows");
    setStyleSheet("QMainWindow#Form17 { background-color: rgb(0, 0, 255); }");
    resize(640, 420);
    setWindowState(Qt::WindowNoState);
}

}  // namespace keelwright
