// skyledger's console: skyledger::RunConsole with the plain commands and any arguments, the data
// files sound. Input: the arguments after the program name, one a line. The status is 0, 1 or 2;
// a result never shows "nan" or "inf", and no failure shows the library's own exception texts.

#include <cstdint>
#include <sstream>

#include "common/core/forbidden_words.h"
#include "fuzz_support.h"
#include "skyledger/console.h"

namespace {

// what() texts of the standard library: a reader that let one through has a fault of its own. A
// text the arguments hold themselves may be quoted by a message, so it does not count.
bool ShowsInternalFailure(const std::string& err, std::string_view input) {
    for (const char* inner : {"stoi", "stol", "stod", "stof", "basic_string", "vector::", "substr", "map::at",
                              "bad_alloc", "bad_function_call"}) {
        if (err.find(inner) != std::string::npos && input.find(inner) == std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kwfuzz::Scratch& scratch = kwfuzz::Scratch::Get();
    scratch.CopyEveryDataFile();
    const kwfuzz::InScratch inside;

    std::vector<std::string> args{"skyledger"};
    if (size > 0) {
        for (std::string& a : kwfuzz::Split(kwfuzz::Text(data, size), '\n')) args.push_back(std::move(a));
    }
    std::ostringstream out;
    std::ostringstream err;
    // The almanac and the daily pages write documents of any length: they have fuzz-free tests of
    // their own, and here only their names, so a command line of them is refused as the toolkit's.
    static const std::vector<skyledger::ConsoleCommand> commands = [] {
        std::vector<skyledger::ConsoleCommand> c = skyledger::PlainConsoleCommands();
        c.push_back({"almanac", "almanac ...", "  the printed almanac.\n", {}});
        c.push_back({"pages", "pages ...", "  the daily pages.\n", {}});
        return c;
    }();
    const int status = skyledger::RunConsole(args, out, err, commands);
    KWFUZZ_CHECK(status == 0 || status == 1 || status == 2);
    if (status == 0) KWFUZZ_CHECK(!kw::ShowsForbiddenWord(out.str()));
    KWFUZZ_CHECK(!ShowsInternalFailure(err.str(), kwfuzz::Text(data, size)));
    return 0;
}
