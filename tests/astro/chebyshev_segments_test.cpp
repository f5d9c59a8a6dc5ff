// The Chebyshev segments that stand in for the precise ephemeris's slow series: which span a time
// belongs to, what a span reproduces, and that a value never depends on what was asked before.

#include "astro/chebyshev_segments.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kJ2000 = 2451545.0;

// A cubic and a line of the days from J2000.0: a polynomial of degree 3 or less is its own
// Chebyshev interpolant, so a span of degree 5 gives it back to rounding.
std::array<double, 2> Polynomials(double days) {
    const double t = days / 1000;
    return {1.5 - 2 * t + 0.25 * t * t - 0.125 * t * t * t, 3 + 7 * t};
}

astro::ChebyshevSegments PolynomialSegments(std::vector<double>* starts = nullptr) {
    return astro::ChebyshevSegments(8, 5, 2, [starts](double day, double offset, std::span<double> out) {
        if (starts != nullptr) starts->push_back(day);
        const std::array<double, 2> v = Polynomials((day - kJ2000) + offset);
        out[0] = v[0];
        out[1] = v[1];
    });
}

TEST(ChebyshevSegments, ASpanGivesBackAPolynomialOfItsDegree) {
    astro::ChebyshevSegments segments = PolynomialSegments();
    // Days from J2000.0 across the years, both sides of the origin, at and between the span ends.
    for (const double days : {-36525.0, -8.0, -3.3, 0.0, 0.001, 7.999, 8.0, 1234.5678, 36524.9}) {
        std::array<double, 2> v{};
        segments.ValuesAt(kJ2000 + std::floor(days), days - std::floor(days), v);
        const std::array<double, 2> expected = Polynomials(days);
        EXPECT_NEAR(v[0], expected[0], 1e-12 * std::fabs(expected[0]) + 1e-12) << days;
        EXPECT_NEAR(v[1], expected[1], 1e-12 * std::fabs(expected[1]) + 1e-12) << days;
    }
}

TEST(ChebyshevSegments, ATimeBelongsToTheSpanThatBeginsAtOrBeforeIt) {
    // Spans of 8 days from J2000.0, the lower end included: each time asked for in a fresh set of
    // segments fits the one span whose start the function is called with.
    const struct {
        double ttDay, ttFraction, spanStart;
    } cases[] = {
        {kJ2000, 0.0, kJ2000},                 // J2000.0 opens span 0
        {kJ2000 + 8, 0.0, kJ2000 + 8},         // the end of one span opens the next
        {kJ2000 + 8, -1e-9, kJ2000},           // just before it, still span 0
        {kJ2000 - 0.5, 0.25, kJ2000 - 8},      // before J2000.0: span -1
        {2415020.5, 0.0, kJ2000 - 8 * 4566},   // 1900 January 1: 36524.5 days before
        {2488069.5, 0.75, kJ2000 + 8 * 4565},  // 2100 January 1, 18 h: 36525.25 days after
    };
    for (const auto& c : cases) {
        std::vector<double> starts;
        astro::ChebyshevSegments segments = PolynomialSegments(&starts);
        std::array<double, 2> v{};
        segments.ValuesAt(c.ttDay, c.ttFraction, v);
        ASSERT_EQ(starts.size(), 6u) << c.ttDay;  // degree 5: six nodes
        for (const double s : starts) EXPECT_EQ(s, c.spanStart) << c.ttDay << " + " << c.ttFraction;
        EXPECT_EQ(segments.SegmentCount(), 1u);
    }
}

TEST(ChebyshevSegments, AValueDoesNotDependOnWhatWasAskedBefore) {
    // A function that no polynomial follows exactly, so that the span chosen shows in the value.
    const auto wave = [](double day, double offset, std::span<double> out) {
        out[0] = std::sin(((day - kJ2000) + offset) * 0.9);
    };
    astro::ChebyshevSegments fresh(4, 10, 1, wave);
    astro::ChebyshevSegments busy(4, 10, 1, wave);
    std::array<double, 1> ignored{};
    for (int day = -20; day <= 20; day += 3) busy.ValuesAt(kJ2000 + day, 0.5, ignored);
    for (const double fraction : {0.0, 0.125, 0.999}) {
        std::array<double, 1> a{};
        std::array<double, 1> b{};
        fresh.ValuesAt(kJ2000 + 3, fraction, a);
        busy.ValuesAt(kJ2000 + 3, fraction, b);
        EXPECT_EQ(a[0], b[0]) << fraction;
        // Degree 10 over 4 days follows a sine of 7-day period within the bound of interpolation at
        // the Chebyshev nodes: 0.9^11 h^11 / (2^10 11!) = 1.6e-8, h = 2 days the half span.
        EXPECT_NEAR(a[0], std::sin((3 + fraction) * 0.9), 1.6e-8) << fraction;
    }
}

TEST(ChebyshevSegments, AFailedFitKeepsNothingAndFaultsAreRefused) {
    bool fail = true;
    astro::ChebyshevSegments segments(8, 3, 1, [&fail](double, double offset, std::span<double> out) {
        if (fail) throw std::runtime_error("series unavailable");
        out[0] = offset;
    });
    std::array<double, 1> v{};
    EXPECT_THROW(segments.ValuesAt(kJ2000, 0.5, v), std::runtime_error);
    EXPECT_EQ(segments.SegmentCount(), 0u);
    fail = false;
    segments.ValuesAt(kJ2000, 0.5, v);
    EXPECT_NEAR(v[0], 0.5, 1e-14);
    EXPECT_EQ(segments.SegmentCount(), 1u);

    std::array<double, 2> tooMany{};
    EXPECT_THROW(segments.ValuesAt(kJ2000, 0.5, tooMany), std::invalid_argument);
    const auto f = [](double, double, std::span<double>) {};
    EXPECT_THROW(astro::ChebyshevSegments(0, 10, 1, f), std::invalid_argument);
    EXPECT_THROW(astro::ChebyshevSegments(8, 0, 1, f), std::invalid_argument);
    EXPECT_THROW(astro::ChebyshevSegments(8, 10, 0, f), std::invalid_argument);
    EXPECT_THROW(astro::ChebyshevSegments(8, 10, 1, {}), std::invalid_argument);
}

}  // namespace
