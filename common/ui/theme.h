#pragma once
// The programs' colour themes: the standard colours of the screens, or the night theme, dim reds on
// black that keep the navigator's eyes adapted to the dark.
//
// The role colours of the screens (look.h) follow the theme; so do the toolkit's own windows
// (menus, message boxes, dialogs, tooltips) through the application palette. A painted view keeps
// its picture in the standard colours (what it saves, copies or prints) and shows it through
// NightPaper or NightLight.

#include <QColor>
#include <QImage>
#include <QPalette>

#include <functional>

class QLabel;
class QObject;
class QWidget;

namespace kwui {

enum class Theme {
    Standard,  ///< the screens' own colours
    Night,     ///< dim reds on black: no white and no other bright colour anywhere
};

/// The theme every window of the program shows now.
Theme CurrentTheme();

/// Shows every window of the program, open now or opened later, in `theme`.
void SetTheme(Theme theme);

/// Gives the application the palette of the theme chosen before it ran; ApplyColours calls it, so
/// the first window of a program started at night comes up at night.
void ShowApplicationTheme();

/// The brightest red of the night theme (of 255): its plain text. Green and blue stay 0 in every
/// colour it sets; the style's own shading lines may add a trace of them.
inline constexpr int kNightBrightestRed = 200;

/// The night theme's palette for everything without a role colour of its own: menus, message boxes,
/// dialogs, buttons, lists, scroll bars, tooltips.
QPalette NightPalette();

/// A night colour of `red` (0..255) with no green and no blue.
inline QColor NightRed(int red) { return QColor(red, 0, 0); }

/// A drawing on white paper shown at night: paper black, ink red, the darker the ink the brighter the
/// red (up to kNightBrightestRed); colours keep their darkness as shades of red. In the standard
/// theme the picture itself.
QImage ThemedPaper(const QImage& picture);
QImage NightPaper(const QImage& picture);

/// A picture of light (an icon, the Moon's phase) shown at night: its lightness as red, its
/// transparency kept. In the standard theme the picture itself.
QImage ThemedLight(const QImage& picture);
QImage NightLight(const QImage& picture);

/// The colour of white paper behind a painted view: white, at night black.
QColor PaperColour();

/// Shows `picture` (a picture of light) in `label`, converted for the theme now and again at every
/// change of theme.
void ShowPicture(QLabel* label, const QImage& picture);

/// Gives a text box (QLineEdit, QPlainTextEdit) the text cursor of the current theme. The toolkit
/// draws its cursor by inverting what lies under it, which on the night's dark red is a bright cyan
/// bar: at night it is hidden and a steady caret of the box's text colour drawn in its place.
/// ApplyColours does it for the boxes of the look's roles.
void SuitTextCursor(QWidget* box);

/// Gives the headers of a table the look of the current theme: at night flat sections in the
/// palette's colours. ApplyColours does it for the tables of the look's roles.
void SuitHeaders(QWidget* table);

/// Calls `apply` now and after every change of theme while `owner` lives: for colours the look's
/// roles do not cover (a style sheet, a cached picture).
void WhenThemeChanges(QObject* owner, std::function<void()> apply);

}  // namespace kwui
