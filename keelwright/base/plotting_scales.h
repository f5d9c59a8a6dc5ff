#pragma once
// Lengths of one degree of latitude and of longitude on the earth's ellipsoid: the scales of a
// plotting sheet. Used by the celestial fix and by the fix from compass bearings.

namespace keelwright {

/// Nautical miles in one degree of latitude at `latitude` (degrees):
/// 60.0077 - 0.30565 cos 2 lat + 0.000648 cos 4 lat. Never fails.
double Mlat(double latitude);

/// Nautical miles in one degree of longitude at `latitude` (degrees):
/// 60.1605 cos lat - 0.05105 cos 3 lat + 0.000065 cos 5 lat. Never fails.
double Mlon(double latitude);

}  // namespace keelwright
