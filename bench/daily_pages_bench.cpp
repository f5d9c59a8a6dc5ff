// Cost of the daily pages for a year: 366 days from 2025-01-01 (244 pages), every position, rise, set
// and transit of them, through the recording device (the computation and the layout), as text written
// as it is laid out (pages --text), into the PDF of text runs (pages --pdf) on letter and a4, with
// the 30 pages of increments and corrections, and with the precise ephemeris (pages --precise); and
// the values of one pair of pages alone, with either source.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <streambuf>

#include "astro/datafile.h"
#include "skyledger/daily_pages.h"
#include "skyledger/daily_pages_values.h"
#include "skyledger/print_device_pdf.h"
#include "skyledger/print_device_recording.h"
#include "skyledger/print_device_text.h"

namespace {

astro::Ephemeris SourceOf(int64_t precise) {
    return precise == 1 ? astro::Ephemeris::Precise : astro::Ephemeris::Compact;
}

skyledger::DailyPagesChoices AYear(bool increments = false, astro::Ephemeris ephemeris = astro::Ephemeris::Compact) {
    skyledger::DailyPagesChoices c;
    c.firstDay = {2025, 1, 1, 0, 0, 0};
    c.days = 366;
    c.increments = increments;
    c.ephemeris = ephemeris;
    return c;
}

void Check(benchmark::State& state, const skyledger::DailyPagesResult& result) {
    if (result.ending != skyledger::DailyPagesResult::Ending::Printed) state.SkipWithError(result.message.c_str());
    if (result.failedValues > 0) state.SkipWithError(result.firstFailure.c_str());
}

void BM_DailyPagesYearRecording(benchmark::State& state) {
    for (auto _ : state) {
        skyledger::RecordingPrintDevice::Metrics metrics;
        metrics.pageHeight = 0;
        skyledger::RecordingPrintDevice device(metrics);
        Check(state, skyledger::PrintDailyPages(AYear(), device));
        benchmark::DoNotOptimize(device.pages().size());
    }
}

// Text thrown away as it is written, as to /dev/null.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_DailyPagesYearTextStream(benchmark::State& state) {
    Discard discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        auto device = skyledger::OpenTextStream(out);
        Check(state, skyledger::PrintDailyPages(AYear(), *device));
    }
}

// range(0): 0 letter, 1 a4; range(1): 1 with the increments and corrections; range(2): 1 the precise
// ephemeris (its segments fitted as the year goes, as the command does).
void BM_DailyPagesYearPdf(benchmark::State& state) {
    skyledger::DailyPagesChoices choices = AYear(state.range(1) == 1, SourceOf(state.range(2)));
    choices.paper = state.range(0) == 0 ? skyledger::kLetterPaper : skyledger::kA4Paper;
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "kwbench-daily-pages.pdf";
    for (auto _ : state) {
        auto device = skyledger::OpenTextPdfDocument(pdf.string(), choices.paper);
        Check(state, skyledger::PrintDailyPages(choices, *device));
    }
    std::error_code ignored;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf, ignored)) / 1e6;
    std::filesystem::remove(pdf, ignored);
}

// The values of one pair of pages, without their texts: 73 hours of places, 57 stars, 310 rises,
// sets and transits. range(0): 1 the precise ephemeris, its segments for these days fitted before the
// timing (as in the middle of a year's run).
void BM_DailyPagesGroupValues(benchmark::State& state) {
    const astro::DataSnapshot data(SourceOf(state.range(0)));
    skyledger::ComputePageGroup(data, {2025, 1, 1, 0, 0, 0}, 3);
    for (auto _ : state) {
        const skyledger::PageGroupValues values = skyledger::ComputePageGroup(data, {2025, 1, 1, 0, 0, 0}, 3);
        benchmark::DoNotOptimize(values.latitudes.size());
    }
}

}  // namespace

BENCHMARK(BM_DailyPagesYearRecording)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DailyPagesYearTextStream)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DailyPagesYearPdf)->ArgNames({"a4", "increments", "precise"})->Args({0, 0, 0})->Args({1, 0, 0})
    ->Args({0, 1, 0})->Args({0, 0, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DailyPagesGroupValues)->ArgName("precise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
