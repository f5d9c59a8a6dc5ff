#include "astro/angles.h"

#include <cmath>

#include "common/core/checked_math.h"

namespace astro {

double SinD(double degrees) { return std::sin(degrees * kPi / 180); }
double CosD(double degrees) { return std::cos(degrees * kPi / 180); }
double TanD(double degrees) { return std::tan(degrees * kPi / 180); }

// The ends are exact: the degree constant belongs to the library's pi, not to the platform's.
double AsinD(double x) {
    const double c = kw::ClampUnit(x);
    if (c == 1.0) return 90;
    if (c == -1.0) return -90;
    return std::asin(c) * kDegreesPerRadian;
}

double AcosD(double x) {
    const double c = kw::ClampUnit(x);
    if (c == 1.0) return 0;
    if (c == -1.0) return 180;
    return std::acos(c) * kDegreesPerRadian;
}

}  // namespace astro
