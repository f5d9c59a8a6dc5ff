#include "keelwright/base/plotting_scales.h"

#include "astro/angles.h"

namespace keelwright {

double Mlat(double latitude) {
    return 60.0077 - 0.30565 * astro::CosD(2 * latitude) + 0.000648 * astro::CosD(4 * latitude);
}

double Mlon(double latitude) {
    return 60.1605 * astro::CosD(latitude) - 0.05105 * astro::CosD(3 * latitude) +
           0.000065 * astro::CosD(5 * latitude);
}

}  // namespace keelwright
