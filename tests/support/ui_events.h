#pragma once
// Real user events for widget tests: the events a click or a window change causes are let run, and a
// click on a check box or an option button lands on its indicator, as a user's does.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kwtest {

/// Lets queued work run: posted events, zero timers, deferred deletions of closed windows.
inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/// Brings the window of `w` forward as a click on it would, so focus changes in it are real ones.
inline void Activate(QWidget* w) {
    QWidget* window = w->window();
    window->raise();
    window->activateWindow();
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(window, 1000);
    Settle();
}

/// The control `name` of `screen`; a test failure when it has none (or there is no screen).
template <typename W = QWidget>
W* Child(QWidget* screen, const char* name) {
    W* w = screen == nullptr ? nullptr : screen->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

/// A mouse click on `w`: on the indicator of a check box or option button, elsewhere in the middle.
inline void Click(QWidget* w) {
    if (w == nullptr) {
        ADD_FAILURE() << "no control to click";
        return;
    }
    Activate(w);
    QPoint at = w->rect().center();
    auto* box = qobject_cast<QAbstractButton*>(w);
    const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
    if (box != nullptr && (check || qobject_cast<QRadioButton*>(w) != nullptr)) {
        QStyleOptionButton option;
        option.initFrom(box);
        const auto element = check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        at = box->style()->subElementRect(element, &option, box).center();
    }
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

}  // namespace kwtest
