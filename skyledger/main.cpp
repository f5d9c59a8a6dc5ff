// skyledger: the almanac program.

#include <QApplication>
#include <QMainWindow>

#include <iostream>
#include <string>
#include <vector>

#include "skyledger/console.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (skyledger::IsConsoleInvocation(args)) return skyledger::RunConsole(args, std::cout, std::cerr);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("Form1");
    window.setWindowTitle("Skyledger");
    window.show();
    return app.exec();
}
