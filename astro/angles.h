#pragma once
// Constants of the library and trigonometry in degrees, used by the library and by the screens.

namespace astro {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kDegreesPerRadian = 57.29577951308238;
inline constexpr double kRadiansPerDegree = 0.017453292519943278;

/// Sine, cosine and tangent of an angle in degrees (x * pi / 180 with the pi above).
double SinD(double degrees);
double CosD(double degrees);
double TanD(double degrees);

/// Arcsine (-90...90) and arccosine (0...180) in degrees. Defined on the closed interval -1...1; an
/// argument beyond it only by rounding is taken as the nearest end. Throws kw::ComputationError for
/// an argument beyond it by more.
double AsinD(double x);
double AcosD(double x);

}  // namespace astro
