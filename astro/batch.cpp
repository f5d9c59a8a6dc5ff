#include "astro/batch.h"

#include "astro/precise_places.h"
#include "astro/time_arguments.h"

namespace astro {

InstantContext::InstantContext(const DataSnapshot& data, const CalendarInstant& instant)
    : data_(data), instant_(instant) {
    args_ = JulianDate(instant);
    ghaAries_ = GhaAries(instant.hour, instant.minute, instant.second, args_.jd);
    nutation_ = Nutation(args_.u);
    const DataFileContent* sunFile = data_.ContentIfReadable(DataFile::Sun);
    if (sunFile != nullptr && sunFile->numbers.size() >= 4 * 50) {  // the 50 terms of the series
        sun_ = SunLongitudeRadiusFrom(data_, args_.u);
        starTerms_ = StarTermsAt(args_.jd, sun_.longitude);
        haveSun_ = true;
    }
    if (data.ephemeris() == Ephemeris::Precise) {
        precise_ = std::make_shared<const precise::PreciseInstant>(
            precise::MakePreciseInstant(data_.preciseState().segments, instant));
        ghaAries_ = precise_->gastDegrees;
    }
}

const SunLongitudeRadiusResult& InstantContext::sun() const {
    // Not read: the snapshot throws the file's own error (missing, short, garbage).
    if (!haveSun_) SunLongitudeRadiusFrom(data_, args_.u);
    return sun_;
}

const StarInstantTerms& InstantContext::starTerms() const {
    sun();
    return starTerms_;
}

}  // namespace astro
