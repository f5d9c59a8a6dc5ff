#pragma once
// A drawing surface with units of its own (the sky map's 180 by 180): a widget declares them, so a
// scenario script can click a place on it by the surface's own units ("clickunits").

namespace kwui {

/// The dynamic property by which a widget declares itself a drawing surface with units of its own:
/// a QSizeF, the width and height of the widget's whole area in drawing units, origin at its top-left
/// corner, x to the right and y down (a map of 180 by 180 units).
inline constexpr char kDrawingUnitsProperty[] = "drawingUnits";

}  // namespace kwui
