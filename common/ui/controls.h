#pragma once
// Controls in the Look of their role, named by their objectName, and the opening and closing of
// screens. Screens build their controls with these so that every screen looks and behaves alike.

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QListWidget;

namespace kwui {

QLabel* MakeTitle(QWidget* parent, const QString& name, const QString& caption);  ///< red field title
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);  ///< plain label
QLabel* MakeOutput(QWidget* parent, const QString& name, const QString& text = QString());  ///< result label
/// A command button: a click that leaves a refused field does not reach it, and Enter presses it
/// (see command_guard.h).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption);  ///< yellow
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption);     ///< yellow
QListWidget* MakeList(QWidget* parent, const QString& name);                            ///< yellow
/// A "W"/"E" (or "N"/"S") box that shows the sense of a computed result: set by the program only, it
/// takes no click, key or focus, and looks as an ordinary check box so the answer reads clearly.
QCheckBox* MakeAnswerBox(QWidget* parent, const QString& name, const QString& caption);

/// The width `control` needs to show `sample` whole, by its own size hint (font, frame and margins
/// included): a label's or button's hint with `sample` as its text, an entry box's hint with room for
/// `sample` and the caret instead of its usual room. The control's text stays as it was. Screens
/// make a field or result "wide enough for this sample text" with it (setMinimumWidth, or
/// setFixedWidth for a field that should not grow).
int WidthFor(QWidget* control, const QString& sample);

/// Places `widget` at x, y (pixels) and, when width > 0, sizes it width x height. Returns it.
template <typename W>
W* Place(W* widget, int x, int y, int width = -1, int height = 24) {
    widget->move(x, y);
    if (width > 0) {
        // A placed control takes the size it is given, also below its role's usual minimum.
        if (widget->minimumWidth() > width) widget->setMinimumWidth(width);
        widget->resize(width, height);
    }
    return widget;
}

/// The slot of the one screen of class `Screen` that may be open at a time (for OpenScreen and
/// UnloadScreen).
template <typename Screen>
QPointer<QWidget>& ScreenSlot() {
    static QPointer<QWidget> slot;
    return slot;
}

/// Opens the screen held in `slot`: with the busy pointer, creates it by `create` when it is not
/// loaded, then shows it and brings it forward with its entries as they are. Returns the screen.
QWidget* OpenScreen(QPointer<QWidget>& slot, const std::function<QWidget*()>& create);

/// "Return to Menu": unloads the screen (its entries are discarded) under the busy pointer.
void CloseScreen(QWidget* screen);

/// Unloads the screen held in `slot`, if any, and empties the slot at once: the window is deleted
/// later, and an opening before then must load a fresh one.
void UnloadScreen(QPointer<QWidget>& slot);

}  // namespace kwui
