#include "astro/chebyshev_segments.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace astro {
namespace {

constexpr double kJ2000 = 2451545.0;  // TT Julian date of J2000.0, the origin of the grid

}  // namespace

ChebyshevSegments::ChebyshevSegments(double spanDays, int degree, int components, Function function)
    : spanDays_(spanDays), nodes_(degree + 1), components_(components), function_(std::move(function)) {
    if (!(spanDays > 0) || degree < 1 || components < 1 || !function_) {
        throw std::invalid_argument("Chebyshev segments need a span, a degree, components and a function");
    }
}

ChebyshevSegments::Coefficients ChebyshevSegments::Fit(double start) const {
    const auto n = static_cast<std::size_t>(nodes_);
    const auto m = static_cast<std::size_t>(components_);
    std::vector<double> values(n * m);  // node by node
    for (int j = 0; j < nodes_; ++j) {
        const double node = std::cos(std::numbers::pi * (j + 0.5) / nodes_);
        function_(kJ2000 + start, spanDays_ * (node + 1) / 2,
                  std::span<double>(values.data() + static_cast<std::size_t>(j) * m, m));
    }
    Coefficients a(n * m);
    for (std::size_t c = 0; c < m; ++c) {
        for (int i = 0; i < nodes_; ++i) {
            double sum = 0;
            for (int j = 0; j < nodes_; ++j) {
                sum += values[static_cast<std::size_t>(j) * m + c] *
                       std::cos(std::numbers::pi * i * (j + 0.5) / nodes_);
            }
            a[c * n + static_cast<std::size_t>(i)] = sum * 2 / nodes_;
        }
        a[c * n] /= 2;
    }
    return a;
}

void ChebyshevSegments::ValuesAt(double ttDay, double ttFraction, std::span<double> values) {
    if (values.size() != static_cast<std::size_t>(components_)) {
        throw std::invalid_argument("Chebyshev segments: the values do not match the components");
    }
    // Days from J2000.0 with the whole days first, so that the time of day keeps its digits.
    const double k = std::floor(((ttDay - kJ2000) + ttFraction) / spanDays_);
    const double start = k * spanDays_;
    const double x = 2 * ((ttDay - kJ2000 - start) + ttFraction) / spanDays_ - 1;

    std::lock_guard<std::mutex> lock(mutex_);
    auto it = spans_.find(static_cast<int64_t>(k));
    if (it == spans_.end()) it = spans_.emplace(static_cast<int64_t>(k), Fit(start)).first;
    const auto n = static_cast<std::size_t>(nodes_);
    for (std::size_t c = 0; c < static_cast<std::size_t>(components_); ++c) {
        const double* a = it->second.data() + c * n;
        double b1 = 0;
        double b2 = 0;
        for (std::size_t i = n - 1; i >= 1; --i) {
            const double b0 = 2 * x * b1 - b2 + a[i];
            b2 = b1;
            b1 = b0;
        }
        values[c] = x * b1 - b2 + a[0];
    }
}

std::size_t ChebyshevSegments::SegmentCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return spans_.size();
}

}  // namespace astro
