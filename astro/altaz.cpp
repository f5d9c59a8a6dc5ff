#include "astro/altaz.h"

#include <algorithm>

#include "astro/angles.h"

namespace astro {

AltAz AltitudeAzimuth(double gha, double declination, double latitude, double longitudeWest) {
    double lha = gha - longitudeWest;
    if (lha < 0) lha += 360;
    if (lha > 360) lha -= 360;
    AltAz result;
    result.altitude = AsinD(SinD(latitude) * SinD(declination) + CosD(latitude) * CosD(declination) * CosD(lha));
    // At the zenith or nadir every direction is the body's: report north rather than divide by ~0.
    if (result.altitude == 90 || result.altitude == -90) return result;
    double c = (SinD(declination) * CosD(latitude) - CosD(declination) * SinD(latitude) * CosD(lha)) /
               CosD(result.altitude);
    c = std::clamp(c, -1.0, 1.0);
    const double z = AcosD(c);
    result.azimuth = lha <= 180 ? 360 - z : z;
    return result;
}

}  // namespace astro
