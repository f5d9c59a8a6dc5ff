#pragma once
// Rows of the almanac's entry screens, laid out alike on every screen: the fill label ("Now",
// "Today") alone in its row, the date and time fields under their titles, the position fields under
// their titles with the hemisphere boxes stacked beside them, a row kept at its natural width at the
// left, the commands in a column of their own.

#include <cstddef>
#include <limits>

class QGridLayout;
class QLayout;
class QWidget;

namespace skyledger {

struct DateFields;
struct PositionFields;

/// The fill label ("Now" or "Today") at the left of a row of its own.
QLayout* FillRow(QWidget* fill);

/// The date and time fields `from` to before `to` (0 the year ... 5 the second), each under its title
/// in rows 0 and 1 of `grid`, one column each from `column` on. Returns the column after them.
int AddDateColumns(QGridLayout* grid, const DateFields& date, int column, std::size_t from = 0,
                   std::size_t to = std::numeric_limits<std::size_t>::max());

/// The latitude and longitude fields of `screen` in rows 0 and 1 of `grid` from `column` on: each
/// title over its degrees, "deg", minutes, "min" and its two hemisphere boxes stacked (ten columns).
void AddPositionColumns(QGridLayout* grid, QWidget* screen, const PositionFields& position, int column);

/// The position fields in a grid of their own (AddPositionColumns from column 0).
QGridLayout* PositionRows(QWidget* screen, const PositionFields& position);

/// The screen's command and its return button one above the other, at the top of their column.
QLayout* CommandColumn(QWidget* command, QWidget* back);

/// Two widgets stacked without space between them (a hemisphere pair, a pair of options).
QLayout* Stacked(QWidget* upper, QWidget* lower);

/// `fields` at their natural width at the left; the rest of the window's width stays free.
QLayout* LeftAligned(QLayout* fields);

}  // namespace skyledger
