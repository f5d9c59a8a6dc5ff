#include "skyledger/console_arguments.h"

#include <charconv>

namespace skyledger {
namespace {

// Shortest text that reads back as the same value.
std::string ExactText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

PositionTexts PositionFieldTexts(const AngleArgument& latitude, const AngleArgument& longitude) {
    PositionTexts texts;
    texts.latitudeDegrees = std::to_string(latitude.degrees);
    texts.latitudeMinutes = ExactText(latitude.minutes);
    texts.south = latitude.negative;
    texts.longitudeDegrees = std::to_string(longitude.degrees);
    texts.longitudeMinutes = ExactText(longitude.minutes);
    texts.east = longitude.negative;
    return texts;
}

ConsolePosition ParsePositionArguments(const std::string& latitude, const std::string& longitude) {
    const PositionTexts texts = PositionFieldTexts(ParseLatitudeArgument(latitude), ParseLongitudeArgument(longitude));
    return {ReadLatitude(texts), ReadLongitude(texts)};
}

double ParseHeightOfEyeArgument(const std::string& text) {
    return kwcon::ParseNumberArgument(text, "--eye", 0, 100, "metres from 0 to 100, as 2.5");
}

double ParseIndexCorrectionArgument(const std::string& text) {
    return kwcon::ParseNumberArgument(text, "--ic", -60, 60, "minutes of arc from -60 to 60, as -1.5");
}

PaperSize ParsePaperArgument(const std::string& text) {
    const std::string paper = Lower(text);
    if (paper == kA4Paper.name) return kA4Paper;
    if (paper == kLetterPaper.name) return kLetterPaper;
    throw UsageError("bad --paper '" + text + "' (a4 or letter)");
}

}  // namespace skyledger
