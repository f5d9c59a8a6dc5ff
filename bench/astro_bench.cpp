// Cost of each position operation, at random instants of 1950-2049 (one fixed instant would flatter
// the series: the Moon's by about two).
//
// "Single": the operation as a screen calls it, from the program's folder; each call is its own
//   command, so it checks its data files once (one file status each) and reuses their parsed
//   contents while they are unchanged.
// "Fresh": every iteration first gives the files a new modification time (outside the timing), so
//   each call reads and parses its files again, as the first call after a change does. The files are
//   copies in a scratch folder, so touching them leaves the program's folder alone.
// "Batch": the marginal cost of one more position in a command that has its snapshot and the
//   instant's context already (the printed almanac, the sky map); "Context" is the cost of the
//   context itself, paid once per instant for all bodies and stars.
// "PreciseFirst": one precise position in a new command: a precise snapshot, its context and the
//   body's segments fitted (for the Moon eleven positions of ELP2000-82B), as a console command pays
//   it. "PreciseBatch" and "PreciseContext": as Batch and Context in precise mode, segments fitted.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "astro/batch.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/stars.h"
#include "astro/sun.h"
#include "bench_support.h"

namespace {

using astro::Body;
using astro::CalendarInstant;

constexpr int16_t kPolaris = 57;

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

std::vector<const char*> FilesOf(Body body) {
    switch (body) {
        case Body::Sun: return {"SUN.DAT"};
        case Body::Moon: return {};
        case Body::Venus: return {"SUN.DAT", "VENUS.DAT"};
        case Body::Mars: return {"SUN.DAT", "MARS.DAT"};
        case Body::Jupiter: return {"SUN.DAT", "JUPITER.DAT"};
        case Body::Saturn: return {"SUN.DAT", "SATURN.DAT"};
        case Body::Star: return {"SUN.DAT", "STARPM.DAT"};
    }
    return {};
}

Body BodyOf(benchmark::State& state) { return static_cast<Body>(state.range(0)); }

void BM_Single(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    const Body body = BodyOf(state);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::BodyGhaDec(body, kPolaris, instants[i]));
        if (++i == instants.size()) i = 0;
    }
}

void BM_Fresh(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().copies);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    const Body body = BodyOf(state);
    const std::vector<const char*> files = FilesOf(body);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Touch(files);
        state.ResumeTiming();
        benchmark::DoNotOptimize(astro::BodyGhaDec(body, kPolaris, instants[i]));
        if (++i == instants.size()) i = 0;
    }
}

// The contexts of the random instants, made once.
const std::vector<astro::InstantContext>& Contexts() {
    static const std::vector<astro::InstantContext> contexts = [] {
        kwbench::InFolder here(kwbench::BenchFolders().program);
        const astro::DataSnapshot data;
        std::vector<astro::InstantContext> out;
        for (const CalendarInstant& t : kwbench::RandomInstants()) out.emplace_back(data, t);
        return out;
    }();
    return contexts;
}

void BM_Batch(benchmark::State& state) {
    const std::vector<astro::InstantContext>& contexts = Contexts();
    const Body body = BodyOf(state);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::BodyGhaDecAt(body, kPolaris, contexts[i]));
        if (++i == contexts.size()) i = 0;
    }
}

void BM_Context(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    const astro::DataSnapshot data;
    std::size_t i = 0;
    for (auto _ : state) {
        const astro::InstantContext at(data, instants[i]);
        benchmark::DoNotOptimize(at.ghaAries());
        if (++i == instants.size()) i = 0;
    }
}

void BM_StarNames(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    for (auto _ : state) benchmark::DoNotOptimize(astro::StarCatalogueNames());
}

// Everything a sky map draws at one instant: 173 stars, four planets, the Moon and the Sun, as one
// command: single calls, and the batch path with the command's snapshot and one context.
void BM_SkyMapSingleCalls(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    std::size_t i = 0;
    for (auto _ : state) {
        const CalendarInstant& t = instants[i];
        double sum = 0;
        for (int16_t s = 0; s < 173; ++s) sum += astro::StarGhaDec(s, t).declination;
        sum += astro::VenusGhaDec(t).declination + astro::MarsGhaDec(t).declination +
               astro::JupiterGhaDec(t).declination + astro::SaturnGhaDec(t).declination +
               astro::MoonGhaDec(t).declination + astro::SunGhaDec(t).declination;
        benchmark::DoNotOptimize(sum);
        if (++i == instants.size()) i = 0;
    }
}

void BM_SkyMapBatch(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    std::size_t i = 0;
    for (auto _ : state) {
        const astro::DataSnapshot data;
        const astro::InstantContext at(data, instants[i]);
        double sum = 0;
        for (int16_t s = 0; s < 173; ++s) sum += astro::StarGhaDecAt(s, at).declination;
        sum += astro::VenusGhaDecAt(at).declination + astro::MarsGhaDecAt(at).declination +
               astro::JupiterGhaDecAt(at).declination + astro::SaturnGhaDecAt(at).declination +
               astro::MoonGhaDecAt(at).declination + astro::SunGhaDecAt(at).declination;
        benchmark::DoNotOptimize(sum);
        if (++i == instants.size()) i = 0;
    }
}

void BM_PreciseFirst(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    const Body body = BodyOf(state);
    std::size_t i = 0;
    for (auto _ : state) {
        const astro::DataSnapshot data(astro::Ephemeris::Precise);
        benchmark::DoNotOptimize(astro::BodyGhaDecFrom(data, body, kPolaris, instants[i]));
        if (++i == instants.size()) i = 0;
    }
}

// Precise contexts of the random instants, every body asked once so that the segments are there.
const std::vector<astro::InstantContext>& PreciseContexts() {
    static const std::vector<astro::InstantContext> contexts = [] {
        kwbench::InFolder here(kwbench::BenchFolders().program);
        const astro::DataSnapshot data(astro::Ephemeris::Precise);
        std::vector<astro::InstantContext> out;
        for (const CalendarInstant& t : kwbench::RandomInstants()) {
            out.emplace_back(data, t);
            for (int b = 0; b <= static_cast<int>(Body::Star); ++b) {
                astro::BodyGhaDecAt(static_cast<Body>(b), kPolaris, out.back());
            }
        }
        return out;
    }();
    return contexts;
}

void BM_PreciseBatch(benchmark::State& state) {
    kwbench::InFolder here(kwbench::BenchFolders().program);
    const std::vector<astro::InstantContext>& contexts = PreciseContexts();
    const Body body = BodyOf(state);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(astro::BodyGhaDecAt(body, kPolaris, contexts[i]));
        if (++i == contexts.size()) i = 0;
    }
}

void BM_PreciseContext(benchmark::State& state) {
    const std::vector<CalendarInstant>& instants = kwbench::RandomInstants();
    const astro::DataSnapshot data(astro::Ephemeris::Precise);
    for (const CalendarInstant& t : instants) astro::InstantContext fitted(data, t);  // the slow terms' segments
    std::size_t i = 0;
    for (auto _ : state) {
        const astro::InstantContext at(data, instants[i]);
        benchmark::DoNotOptimize(at.ghaAries());
        if (++i == instants.size()) i = 0;
    }
}

// The bodies in the order of astro::Body.
void Bodies(benchmark::internal::Benchmark* b) {
    b->ArgName("body");
    for (int body = 0; body <= static_cast<int>(Body::Star); ++body) b->Arg(body);
}

}  // namespace

// body: 0 Sun, 1 Moon, 2 Venus, 3 Mars, 4 Jupiter, 5 Saturn, 6 Star (Polaris).
BENCHMARK(BM_Single)->Apply(Bodies);
BENCHMARK(BM_Fresh)->Apply(Bodies);
BENCHMARK(BM_Batch)->Apply(Bodies);
BENCHMARK(BM_Context);
BENCHMARK(BM_StarNames);
BENCHMARK(BM_PreciseFirst)->Apply(Bodies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseBatch)->Apply(Bodies);
BENCHMARK(BM_PreciseContext)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapSingleCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapBatch)->Unit(benchmark::kMicrosecond);
