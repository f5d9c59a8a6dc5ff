#pragma once
// The keyboard and mouse events of a user, made with the toolkit's own event classes and delivered
// through the application as the window system's events are: marked spontaneous (the toolkit moves
// the focus on a press, closes a popup on a click outside it and offers a key to the shortcuts first
// only for those), the modifier keys pressed before the key and released after it. They are the
// events Qt's test library makes for a widget, so a script does what a widget test does, without
// the program linking that library.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace kwscript {

/// The text a key types by itself, as a keyboard gives it: a letter key its small letter, Return
/// "\r", Backspace "\b", Tab "\t", Escape "\x1b"; keys that type nothing (Delete, F4, Home, the
/// arrows, the modifiers) an empty text.
QString KeyText(Qt::Key key);

/// `key` pressed and released on `widget` with `modifiers` held, typing `text`. A key that closes
/// `widget` (Return on a dialog) is not released on it.
void KeyClick(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// The same, typing the key's own text (KeyText).
void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// The left button pressed, released, or both, at `at` in `widget`'s own coordinates.
void MousePress(QWidget* widget, QPoint at);
void MouseRelease(QWidget* widget, QPoint at);
void MouseClick(QWidget* widget, QPoint at);

/// The pointer moved, no button held, to `at` in `widget`'s coordinates: the window system's move
/// reaches the window under it.
void MouseMove(QWidget* widget, QPoint at);

/// Runs the events until `window` is the active window, for at most `timeoutMs` of real time. True
/// when it became active.
bool WaitForWindowActive(QWidget* window, int timeoutMs);

/// Runs the events and timers for `ms` of real time.
void WaitRealTime(int ms);

}  // namespace kwscript
