// The scenario-script parser: kwscript::ParseScript on any text (as UTF-8, invalid sequences included)
// gives steps or a ParseError naming a line of the script; the escapes of TEXT go back and forth
// unchanged. Input: the script's bytes.

#include <cstdint>

#include <QString>

#include "common/script/parser.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lines = text.count(u'\n') + 1;
    try {
        const std::vector<kwscript::Step> steps = kwscript::ParseScript(text);
        for (const kwscript::Step& step : steps) KWFUZZ_CHECK(step.line >= 1 && step.line <= lines);
    } catch (const kwscript::ParseError& e) {
        KWFUZZ_CHECK(e.line >= 1 && e.line <= lines);
        KWFUZZ_CHECK(!e.what.isEmpty());
    }
    KWFUZZ_CHECK(kwscript::Unescape(kwscript::Escape(text)) == text);
    return 0;
}
