#pragma once
// The Look of both programs: bold 8.25-point sans-serif text and the role colours of the screens.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace kwui {

enum class Look {
    CyanWindow,      ///< ordinary keelwright screens and the almanac entry screens
    DarkCyanWindow,  ///< "Sight Entry" and "Fix"
    BlueWindow,      ///< keelwright's main window
    SystemWindow,    ///< the almanac's menu window
    Title,           ///< field titles: red labels
    Entry,           ///< entry boxes: light blue
    Choice,          ///< option buttons, check boxes, lists, clickable labels: yellow
    Output,          ///< result labels: on the window's cyan
    Paper,           ///< a white ground with black text: the fix's table, the sky map's window
    Page,            ///< a white page of text: the log book's
    Notice,          ///< a warning on yellow
    Proceed,         ///< the green button that starts a printing
};

/// The colour of warning frames: a box whose text does not read as it looks, a field a beep concerns.
inline const QColor kReadWarningColour = QColor(255, 128, 0);

/// The warning frames' colour in the current theme (kReadWarningColour, at night a red).
QColor ReadWarningColour();

/// The text of `output` when it no longer answers its fields, in the current theme, on the ground it
/// shows.
QColor StaleTextColour(const QWidget* output);

/// The standard font: bold sans-serif of `points` (8.25 unless a screen says otherwise), larger by as
/// much as the system font is set above the usual 9 points.
QFont StandardFont(double points = 8.25);

/// The colour of a role (its background) in the current theme (theme.h).
QColor LookColour(Look look);

/// The colour of a role's text in the current theme.
QColor LookTextColour(Look look);

/// Gives `widget` the background of its role and the standard font.
void ApplyLook(QWidget* widget, Look look);

/// Gives `widget` the colours of its role, background and text, in the current theme, and keeps
/// them through every change of theme; ApplyLook without the font and the filled background.
void ApplyColours(QWidget* widget, Look look);

/// Gives `widget` its role's colours again in the current theme; nothing for a widget without a role.
void ReapplyColours(QWidget* widget);

/// Makes `window` a screen: objectName, caption, role background, standard font, unloading on close
/// (the close box and "Return to Menu" discard the screen; the next opening starts afresh), and a
/// width that never cuts its caption (KeepCaptionWhole).
void PrepareScreen(QWidget* window, const QString& name, const QString& caption, Look look);

/// The width a window needs for its whole caption in a title bar: the caption in the bold system
/// font, and room for the title bar's icon and buttons.
int CaptionWidth(const QWidget* window);

/// Keeps `window` at least CaptionWidth wide, whatever its layout asks, so a window manager never
/// shortens the caption ("Compass Deviati...nd True Bearings"); its layout still sets the rest of
/// its minimum size.
void KeepCaptionWhole(QWidget* window);

/// Converts layout units of 1/1440 inch to pixels at the screen's logical resolution.
int TwipsToPixels(int twips, const QWidget* reference = nullptr);

}  // namespace kwui
