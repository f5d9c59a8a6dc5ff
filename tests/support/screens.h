#pragma once
// The windows and controls of the programs in widget tests, found by their names as a user reads
// them, typed into as a user types, and checked as a user sees them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/ui_events.h"

namespace kwtest {

/// The shown top-level window named `name`; nullptr when none is shown.
inline QWidget* Form(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

/// The control `name` of the shown window `form`; nullptr when either is missing.
template <typename W = QWidget>
W* Control(const QString& form, const QString& name) {
    QWidget* f = Form(form);
    return f == nullptr ? nullptr : f->findChild<W*>(name);
}

/// Types `text` into `box` as a user does: a click into it (a box that empties on entry empties),
/// what is left in it selected (Ctrl+A), then the keys.
inline void Type(QWidget* box, const QString& text) {
    if (box == nullptr) {
        ADD_FAILURE() << "no box to type into";
        return;
    }
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    Settle();
}

/// Type into the box `name` of `screen`, or of the shown window `form`.
inline void Type(QWidget* screen, const char* name, const QString& text) {
    Type(Child(screen, name), text);
}
inline void Type(const QString& form, const QString& name, const QString& text) {
    QWidget* box = Control(form, name);
    EXPECT_NE(box, nullptr) << name.toStdString();
    Type(box, text);
}

/// What the control shows: a box's or label's text, any other control's text property;
/// "<missing>" when there is no such control.
inline QString TextOf(const QWidget* w) {
    if (w == nullptr) return QStringLiteral("<missing>");
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return w->property("text").toString();
}
inline QString TextOf(QWidget* screen, const char* name) { return TextOf(Child(screen, name)); }
inline QString Text(const QString& form, const QString& name) { return TextOf(Control(form, name)); }

/// Whether the control shows on its window (its window may be behind another).
inline bool Shown(const QString& form, const QString& name) {
    QWidget* w = Control(form, name);
    return w != nullptr && w->isVisibleTo(w->window());
}

/// Every named control a user sees lies inside its window: nothing is clipped.
inline void ExpectAllInside(QWidget* screen) {
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen) || w->objectName().isEmpty()) continue;
        const QRect at(w->mapTo(screen, QPoint(0, 0)), w->size());
        EXPECT_TRUE(screen->rect().contains(at))
            << w->objectName().toStdString() << " lies outside " << screen->objectName().toStdString();
    }
}

}  // namespace kwtest
