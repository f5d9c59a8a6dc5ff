// Cost of the library's position operations.
//
// "Warm": the data files are unchanged between calls, so the parsed coefficients are reused.
// "Fresh": every iteration gives the files a new modification time first (outside the timing), so
// each call finds the cached copy stale and reads and parses the file again, as a first call does.
// The benchmark works on copies of the data files in a scratch folder, so touching them leaves the
// program directory alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/datafile.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/stars.h"
#include "astro/sun.h"

namespace {

const char* const kDataFiles[] = {"SUN.DAT", "VENUS.DAT", "MARS.DAT", "JUPITER.DAT", "SATURN.DAT", "STARPM.DAT"};
const astro::CalendarInstant kInstant{2024, 7, 15, 21, 30, 0};  // block 15 of Jupiter and Saturn

// Copies the data files into a fresh folder and makes it the working directory.
struct ScratchCopy {
    ScratchCopy() {
        std::vector<std::string> sources;
        for (const char* f : kDataFiles) sources.push_back(astro::LocateDataFile(f));
        std::string pattern = (std::filesystem::temp_directory_path() / "kwbench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            std::filesystem::copy_file(sources[i], folder / kDataFiles[i]);
        }
        std::filesystem::current_path(folder);
    }
    ~ScratchCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};
const ScratchCopy scratch;

// A new modification time for every file named, so the next read is a fresh one.
void Touch(const std::vector<const char*>& files) {
    static long long tick = 0;
    ++tick;
    for (const char* f : files) {
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = 1700000000 + tick;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ::utimensat(AT_FDCWD, f, times, 0);
    }
}

template <typename F>
void Warm(benchmark::State& state, F position) {
    benchmark::DoNotOptimize(position());  // first read outside the loop
    for (auto _ : state) benchmark::DoNotOptimize(position());
}

template <typename F>
void Fresh(benchmark::State& state, const std::vector<const char*>& files, F position) {
    for (auto _ : state) {
        state.PauseTiming();
        Touch(files);
        state.ResumeTiming();
        benchmark::DoNotOptimize(position());
    }
}

auto Sun = [] { return astro::SunGhaDec(kInstant); };
auto Moon = [] { return astro::MoonGhaDec(kInstant); };
auto Venus = [] { return astro::VenusGhaDec(kInstant); };
auto Mars = [] { return astro::MarsGhaDec(kInstant); };
auto Jupiter = [] { return astro::JupiterGhaDec(kInstant); };
auto Saturn = [] { return astro::SaturnGhaDec(kInstant); };
auto Star = [] { return astro::StarGhaDec(57, kInstant); };

// Everything a sky map draws at one instant: 173 stars, four planets, the Moon and the Sun.
auto SkyMap = [] {
    double sum = 0;
    for (int16_t i = 0; i < 173; ++i) sum += astro::StarGhaDec(i, kInstant).declination;
    sum += astro::VenusGhaDec(kInstant).declination + astro::MarsGhaDec(kInstant).declination +
           astro::JupiterGhaDec(kInstant).declination + astro::SaturnGhaDec(kInstant).declination +
           astro::MoonGhaDec(kInstant).declination + astro::SunGhaDec(kInstant).declination;
    return sum;
};

void BM_SunWarm(benchmark::State& s) { Warm(s, Sun); }
void BM_SunFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT"}, Sun); }
void BM_Moon(benchmark::State& s) { Warm(s, Moon); }  // no data file
void BM_VenusWarm(benchmark::State& s) { Warm(s, Venus); }
void BM_VenusFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT", "VENUS.DAT"}, Venus); }
void BM_MarsWarm(benchmark::State& s) { Warm(s, Mars); }
void BM_MarsFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT", "MARS.DAT"}, Mars); }
void BM_JupiterWarm(benchmark::State& s) { Warm(s, Jupiter); }
void BM_JupiterFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT", "JUPITER.DAT"}, Jupiter); }
void BM_SaturnWarm(benchmark::State& s) { Warm(s, Saturn); }
void BM_SaturnFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT", "SATURN.DAT"}, Saturn); }
void BM_StarWarm(benchmark::State& s) { Warm(s, Star); }
void BM_StarFresh(benchmark::State& s) { Fresh(s, {"SUN.DAT", "STARPM.DAT"}, Star); }
void BM_StarNames(benchmark::State& s) { Warm(s, [] { return astro::StarCatalogueNames(); }); }
void BM_SkyMapWarm(benchmark::State& s) { Warm(s, SkyMap); }
// The files are touched once per map, as one command of the screen would find them after a change.
void BM_SkyMapFresh(benchmark::State& s) {
    Fresh(s, {"SUN.DAT", "VENUS.DAT", "MARS.DAT", "JUPITER.DAT", "SATURN.DAT", "STARPM.DAT"}, SkyMap);
}

}  // namespace

BENCHMARK(BM_SunWarm);
BENCHMARK(BM_SunFresh);
BENCHMARK(BM_Moon);
BENCHMARK(BM_VenusWarm);
BENCHMARK(BM_VenusFresh);
BENCHMARK(BM_MarsWarm);
BENCHMARK(BM_MarsFresh);
BENCHMARK(BM_JupiterWarm);
BENCHMARK(BM_JupiterFresh);
BENCHMARK(BM_SaturnWarm);
BENCHMARK(BM_SaturnFresh);
BENCHMARK(BM_StarWarm);
BENCHMARK(BM_StarFresh);
BENCHMARK(BM_StarNames);
BENCHMARK(BM_SkyMapWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapFresh)->Unit(benchmark::kMicrosecond);
