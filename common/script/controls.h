#pragma once
// Scenario scripts: finding forms, controls and menu entries by their names and captions, and
// reading what a control shows.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QAction;
class QMenuBar;
class QWidget;

namespace kwscript {

// A drawing surface declares its units by kwui::kDrawingUnitsProperty (common/ui/drawing_surface.h).

/// The top-level window named `name`: the visible one, else a hidden one of that name; nullptr when
/// there is none.
QWidget* FindForm(const QString& name);

/// The drawing surface of the window `form`: the form itself or its first visible child that carries
/// kwui::kDrawingUnitsProperty with a positive width and height. On failure nullptr, and `why` says
/// what is missing.
QWidget* FindDrawingSurface(const QString& form, QString* why);

/// The pixel of `surface` (in its own coordinates) whose area holds the position (x, y) in its
/// drawing units; nothing when the position lies outside the surface or it has no units.
std::optional<QPoint> DrawingUnitsToPixel(const QWidget* surface, double x, double y);

/// The program's main window: the shown QMainWindow, else the shown window with a menu bar.
QWidget* FindMainWindow();

/// The control `control` of the window `form`. With `mustBeUsable` it must also be visible and
/// enabled, as a user needs it. On failure nullptr, and `why` says what is missing.
QWidget* FindControl(const QString& form, const QString& control, bool mustBeUsable, QString* why);

/// The menu entry reached through `captions` (without ampersands) on the menu bar of `form`, or of
/// `mainWindow` when `form` is empty. `bar` receives the menu bar and `path` the entries on the way
/// (the last is the entry itself). On failure nullptr, and `why` says what is missing.
QAction* FindMenuEntry(QWidget* mainWindow, const QString& form, const QStringList& captions, QMenuBar** bar,
                       QList<QAction*>* path, QString* why);

/// A caption without its access-key ampersands (and without a shortcut after a tab).
QString StripAmpersands(QString caption);

/// What a control shows: the text of a box, label or button, the current entry of a list or
/// drop-down, the text of an editor.
QString TextOf(QWidget* control);

/// "yes" or "no" for a checkable button, "-" for any other control.
QString CheckedOf(QWidget* control);

QString YesNo(bool value);

}  // namespace kwscript
