// "dev.dat", the five deviation coefficients: keelwright::ReadDeviationCoefficients on a file of any
// content, the deviation the "Load Deviation " commands show from it, and a save of what was read,
// read back. Input: the file's bytes. The reader gives five finite numbers or refuses the file with
// DeviationFileError; what a screen would show is never "nan" or "inf".

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/core/errors.h"
#include "common/core/forbidden_words.h"
#include "fuzz_support.h"
#include "keelwright/utilities/deviation.h"

namespace {

using keelwright::DeviationCoefficients;

void CheckShown(const kw::FieldWrites& writes) {
    for (const kw::FieldWrites::Write& w : writes.writes) KWFUZZ_CHECK(!kw::ShowsForbiddenWord(w.text));
    KWFUZZ_CHECK(!kw::ShowsForbiddenWord(writes.reason));
}

bool Near(double a, double b) { return a == b || std::fabs(a - b) <= 1e-14 * std::fabs(a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kwfuzz::Scratch& scratch = kwfuzz::Scratch::Get();
    const kwfuzz::InScratch inside;
    scratch.Write("dev.dat", kwfuzz::Text(data, size));

    CheckShown(keelwright::LoadDeviationForShipsHead("045").writes);
    keelwright::CourseInput course;
    course.compassCourse = "123";
    course.trueCourse = "200";
    course.variation = "5";
    CheckShown(keelwright::LoadCourseDeviation(course).writes);

    DeviationCoefficients k;
    try {
        k = keelwright::ReadDeviationCoefficients();
    } catch (const keelwright::DeviationFileError& e) {
        KWFUZZ_CHECK(std::string_view(e.what()).find("dev.dat") != std::string_view::npos);
        return 0;
    }
    for (double v : {k.a, k.b, k.c, k.d, k.e}) KWFUZZ_CHECK(std::isfinite(v));
    for (double heading : {0.0, 45.0, 137.5, 359.9}) {
        try {
            KWFUZZ_CHECK(std::isfinite(keelwright::Deviation(k, heading)));
        } catch (const kw::ComputationError&) {
        }
    }

    // What the deviation screen saves reads back as the same coefficients.
    try {
        keelwright::WriteDeviationCoefficients(k);
    } catch (const std::runtime_error& e) {
        kwfuzz::Fail(e.what(), __FILE__, __LINE__);
    }
    const DeviationCoefficients again = keelwright::ReadDeviationCoefficients();
    KWFUZZ_CHECK(Near(again.a, k.a) && Near(again.b, k.b) && Near(again.c, k.c) && Near(again.d, k.d) &&
                 Near(again.e, k.e));
    return 0;
}
