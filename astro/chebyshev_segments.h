#pragma once
// Chebyshev segments on a fixed grid of TT: a smooth function of time evaluated from polynomials
// fitted to it span by span, each span fitted the first time a time inside it is asked for. The
// precise ephemeris keeps its slow series this way (astro/precise_series.h); plain C++, no Qt.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace astro {

/// A vector function of TT stood in for by Chebyshev polynomials of the first kind over spans of a
/// fixed length laid from J2000.0 (JD 2451545.0 TT): span k covers k x spanDays to (k + 1) x spanDays
/// days from J2000.0, its lower end included. A value depends only on the time asked for and on the
/// function, never on which spans were fitted before.
///
/// Fitting a span evaluates the function at the degree + 1 Chebyshev nodes of the span (the zeros of
/// T(degree + 1)) and takes the coefficients of the polynomial through them; an evaluation is
/// Clenshaw's recurrence. The error is the function's own behaviour over the span: its user measures
/// it (the precise ephemeris's in tests/astro/precise_test.cpp and tests/accuracy). Thread-safe: the spans are kept under a lock.
class ChebyshevSegments {
public:
    /// The function: its values (as many as the segments have components) at the TT Julian date
    /// day + offset, where day is the start of the span (J2000.0 plus whole spans, exact) and offset
    /// the days from it (0 <= offset <= spanDays): the date in two parts, as ERFA takes it.
    using Function = std::function<void(double day, double offset, std::span<double> values)>;

    /// Given: spanDays > 0, the length of a span, days; degree >= 1; components >= 1; function, called
    ///   only while a span is fitted. Throws std::invalid_argument for a length, degree or count out
    ///   of range.
    ChebyshevSegments(double spanDays, int degree, int components, Function function);

    ChebyshevSegments(const ChebyshevSegments&) = delete;
    ChebyshevSegments& operator=(const ChebyshevSegments&) = delete;

    /// The values at TT = ttDay + ttFraction (a Julian date in two parts: the sum is the date, the
    /// split keeps the time of day's digits) into `values`, which holds the components. Fits the span
    /// when it is new; throws what the function throws then (and the span stays unfitted), and
    /// std::invalid_argument when `values` does not hold as many values as the components.
    void ValuesAt(double ttDay, double ttFraction, std::span<double> values);

    /// Spans fitted so far.
    std::size_t SegmentCount() const;

private:
    using Coefficients = std::vector<double>;  // component by component, degree + 1 each

    Coefficients Fit(double start) const;

    const double spanDays_;
    const int nodes_;
    const int components_;
    const Function function_;
    mutable std::mutex mutex_;
    std::unordered_map<int64_t, Coefficients> spans_;
};

}  // namespace astro
