// keelwright: the navigation calculator.

#include <QApplication>

#include "keelwright/shell/main_window_screen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    keelwright::MainWindow window;
    window.show();
    return app.exec();
}
