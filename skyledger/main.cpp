// skyledger: the almanac program.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("Form1");
    window.setWindowTitle("Skyledger");
    window.show();
    return app.exec();
}
