#pragma once
// The sky map on a picture: the plain drawing of sky_map.h painted onto a QImage. The map screen
// keeps such an image as its persistent picture; the console writes one as a PNG.

#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "skyledger/sky_map.h"

namespace skyledger {

/// A white picture of `size` pixels (RGB, 32 bits) for the map to be painted on; a size with no
/// area gives a null image.
QImage NewSkyMapImage(QSize size);

/// A black picture of `size` for the night theme's map; a size with no area gives a null image.
QImage NewNightSkyMapImage(QSize size);

/// `primitives` in the night theme's colours: every fill (the sky inside the horizon, the Sun's and
/// the Moon's discs) black, every outline, point, line and text red (kwui::kNightBrightestRed), in
/// colour and in black and white alike, so the stars show red on black.
std::vector<SkyMapPrimitive> NightSkyMap(const std::vector<SkyMapPrimitive>& primitives);

/// Paints `primitives` over what `image` already holds, in order, without clearing it: the map's
/// 180 by 180 units are laid over SkyMapSurfaceIn(image width, image height), the largest rectangle
/// of width : height = 1.5 : 1.15 centred in the image, so the white around it stays untouched by
/// the map. No smoothing, so every point and outline has exactly its colour: a point covers
/// penWidth by penWidth pixels about its position (always the pixel SkyMapPixelOf gives); circles
/// take their radius in horizontal units. Texts are in the standard bold 8.25-point font (a
/// QGuiApplication must exist). A null image is left as it is.
void PaintSkyMap(QImage& image, const std::vector<SkyMapPrimitive>& primitives);

/// The picture a copy of the map puts on the clipboard: `picture` (the map as drawn) with the
/// compass letters (SkyMapLetters) and, when not empty, the `caption` line (SkyMapCaption) at its
/// bottom left on white, outside the disc; the map units stay where they are on `picture`.
QImage SkyMapCopyPicture(const QImage& picture, const std::string& caption);

/// A whole picture: a white image of `size` with the compass letters (SkyMapLetters) and one plot of
/// `table` (SkyMapDrawing) on it, as the command line writes it.
QImage RenderSkyMap(const SkyMapTable& table, bool blackAndWhite, QSize size);

}  // namespace skyledger
