// A file of sights for `keelwright fix` (sight_book.h): any bytes as the file. The reader either
// takes it, every value within what the sight-entry screen's checks allow, or names the row and
// column at fault; the whole command then ends with 0, 1 or 2, and a fix it prints shows no "nan"
// or "inf". The data files are sound.

#include <cstdint>
#include <sstream>

#include "common/core/forbidden_words.h"
#include "fuzz_support.h"
#include "keelwright/celestial/sight_book.h"
#include "keelwright/shell/console_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kwfuzz::Scratch& scratch = kwfuzz::Scratch::Get();
    scratch.CopyEveryDataFile();
    const kwfuzz::InScratch inside;
    const std::string_view text = kwfuzz::Text(data, size);

    bool read = false;
    try {
        const std::vector<keelwright::SightFileRow> rows = keelwright::ReadSightFile(text);
        KWFUZZ_CHECK(!rows.empty() && rows.size() <= static_cast<std::size_t>(keelwright::kMaxSights));
        for (const keelwright::SightFileRow& row : rows) {
            const keelwright::SightFieldValues& v = row.values;
            KWFUZZ_CHECK(v.year >= 1950 && v.year <= 2049 && v.month >= 1 && v.month <= 12 && v.day >= 1 && v.day <= 31);
            KWFUZZ_CHECK(v.sextantDegrees >= 0 && v.sextantDegrees <= 89 && v.sextantMinutes >= 0 &&
                         v.sextantMinutes <= 59.9);
            KWFUZZ_CHECK(v.heightOfEye >= 0 && v.pressure >= 0 && v.temperature >= -32768 && v.temperature <= 32767);
            KWFUZZ_CHECK(row.choice.starIndex >= 0 && row.choice.starIndex < 173);
        }
        read = true;
    } catch (const keelwright::SightFileError& e) {
        KWFUZZ_CHECK(e.row() >= 0 && e.line() >= 1);
    }

    // The whole command, the file in the scratch folder.
    scratch.Write("sights.csv", text);
    std::ostringstream out, err;
    const int status = kwcon::RunConsole(keelwright::ConsoleProgram(),
                                         {"keelwright", "fix", "--dr", "36:40N", "014:20W", "sights.csv"}, out, err);
    KWFUZZ_CHECK(status == 0 || status == 1 || status == 2);
    KWFUZZ_CHECK(read || status == 2);  // a file the reader refuses is a fault of the command line
    if (status == 0) KWFUZZ_CHECK(!kw::ShowsForbiddenWord(out.str()));
    return 0;
}
