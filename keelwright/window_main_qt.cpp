// The window program of keelwright, loaded by its launcher (main.cpp).

#include <QApplication>

#include <iostream>

#include "common/console/launcher.h"
#include "common/ui/program_identity.h"
#include "common/ui/program_options.h"
#include "common/script/runner.h"
#include "keelwright/shell/main_window_screen.h"

extern "C" __attribute__((visibility("default"))) int kw_window_main(int argc, char** argv) {
    if (!kwcon::DisplayAvailable()) {
        std::cerr << kwcon::NoDisplayMessage("keelwright") << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("keelwright"));
    QApplication::setApplicationVersion(kwui::ProgramVersion());
    QApplication::setWindowIcon(kwui::ProgramIcon(kwui::Program::Keelwright));
    // The navigator's options (source of positions, theme), before the first window opens.
    kwui::StartProgramOptions();
    keelwright::MainWindow window;
    window.show();
    if (auto script = kwscript::ScriptPathFromArguments(QApplication::arguments())) {
        return kwscript::RunScript(*script);
    }
    return app.exec();
}
