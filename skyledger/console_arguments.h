#pragma once
// Reading the arguments of skyledger's console commands: the shared readers of both programs'
// consoles (common/console/arguments.h) and the texts that the almanac's position fields take.

#include <string>

#include "common/console/arguments.h"
#include "skyledger/almanac_reading.h"
#include "skyledger/print_device.h"

namespace skyledger {

using kwcon::AngleArgument;
using kwcon::BodyArgument;
using kwcon::Lower;
using kwcon::ParseBodyArgument;
using kwcon::ParseDateArgument;
using kwcon::ParseInstantArguments;
using kwcon::ParseLatitudeArgument;
using kwcon::ParseLongitudeArgument;
using kwcon::UsageError;

/// The texts that typed into the position fields give the same angles (the minutes written so that
/// they read back exactly).
PositionTexts PositionFieldTexts(const AngleArgument& latitude, const AngleArgument& longitude);

/// A position of LAT and LON texts read as the position fields read it (ReadLatitude, ReadLongitude of
/// PositionFieldTexts), so that a command computes for the same place as altaz and riseset.
struct ConsolePosition {
    double latitude = 0;       ///< degrees, north positive
    double longitudeWest = 0;  ///< degrees, west positive
};
ConsolePosition ParsePositionArguments(const std::string& latitude, const std::string& longitude);

/// --eye: a height of eye in metres, 0 to 100.
double ParseHeightOfEyeArgument(const std::string& text);

/// --ic: an index correction in minutes of arc, -60 to 60.
double ParseIndexCorrectionArgument(const std::string& text);

/// --paper: the sheet of a PDF document, "a4" or "letter" in any letter case.
PaperSize ParsePaperArgument(const std::string& text);

}  // namespace skyledger
