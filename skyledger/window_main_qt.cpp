// The window program of skyledger, loaded by its launcher (main.cpp): the almanac's windows, and the
// console commands that draw (the printed almanac, the sky map picture).

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "common/console/launcher.h"
#include "common/ui/program_identity.h"
#include "common/ui/program_options.h"
#include "common/script/runner.h"
#include "skyledger/almanac_print_console.h"
#include "skyledger/console.h"
#include "skyledger/menu_window_screen.h"
#include "skyledger/sky_map_console_qt.h"

extern "C" __attribute__((visibility("default"))) int kw_window_main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (skyledger::IsConsoleInvocation(args)) {
        // The commands that draw start the toolkit themselves, without a display.
        return skyledger::RunConsole(args, std::cout, std::cerr,
                                     {skyledger::AlmanacConsoleCommand(), skyledger::SkyMapConsoleCommand()});
    }
    if (!kwcon::DisplayAvailable()) {
        std::cerr << kwcon::NoDisplayMessage("skyledger") << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("skyledger");
    QApplication::setApplicationVersion(kwui::ProgramVersion());
    QApplication::setWindowIcon(kwui::ProgramIcon(kwui::Program::Skyledger));
    // The screens are windows of their own: closing the menu window leaves them running, and the
    // program ends with its last window.
    QApplication::setQuitOnLastWindowClosed(true);
    // The navigator's options (source of positions, theme), before the first window opens.
    kwui::StartProgramOptions();
    skyledger::MenuWindow menu;
    menu.show();
    if (auto script = kwscript::ScriptPathFromArguments(app.arguments())) return kwscript::RunScript(*script);
    return app.exec();
}
