#pragma once
// Runs a console command of skyledger or keelwright in the test's process, as the program would.

#include <sstream>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "keelwright/shell/console_commands.h"
#include "skyledger/console.h"

namespace kwtest {

struct ConsoleRun {
    int status = -1;
    std::string out, err;
};

/// `skyledger ARGS...`: the exit status and what went to standard output and error.
inline ConsoleRun RunSkyledger(std::vector<std::string> args) {
    args.insert(args.begin(), "skyledger");
    std::ostringstream out, err;
    ConsoleRun r;
    r.status = skyledger::RunConsole(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// `keelwright ARGS...`, the same.
inline ConsoleRun RunKeelwright(std::vector<std::string> args) {
    args.insert(args.begin(), "keelwright");
    std::ostringstream out, err;
    ConsoleRun r;
    r.status = kwcon::RunConsole(keelwright::ConsoleProgram(), args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

/// The words of a command line, split at blanks (no quoting).
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace kwtest
