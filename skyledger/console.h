#pragma once
// The console mode of skyledger: one position printed as text, without opening a window.
//
//   skyledger position BODY YYYY-MM-DD HH:MM:SS
//   skyledger --help
//
// BODY is sun, moon, venus, mars, jupiter, saturn, "star N" (catalogue index) or "star NAME"
// (catalogue name, letter case and surrounding blanks ignored; a name with blanks may be one argument
// or several). The instant is universal time, years 1950 to 2049.

#include <ostream>
#include <string>
#include <vector>

namespace skyledger {

/// True when the command line asks for the console rather than the window: its first argument is
/// "position", "--help", "-h" or anything else that is not a window option ("--script" and the
/// toolkit's own options such as "-platform"). No arguments: false.
bool IsConsoleInvocation(const std::vector<std::string>& args);

/// Runs the console command `args` (args[0] is the program name). Writes "name value" lines of the
/// body's apparent place in decimal degrees (ghaAries, rightAscension, gha, declination, then
/// semidiameter, horizontalParallax, magnitude as the body has them, and the Moon's age in days) to
/// `out`. Returns 0 on success and for --help (usage on `out`), 2 for a usage error (message and
/// usage on `err`), 1 when a data file is missing or damaged (message naming it on `err`).
int RunConsole(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyledger
