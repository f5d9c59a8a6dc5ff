/*
 * Turns the names, captions and positions used in scripts into live widgets, menu actions and
 * pixels, and reads back the text or check state a widget shows. Each call searches the
 * application's current widgets afresh and keeps nothing between calls, so a result is a borrowed
 * pointer that holds only while its window lives. The searches for controls, drawing surfaces and
 * menus of a named form start at FindForm and add their own conditions. Where a search takes a why
 * string, it fills it just before returning nullptr for something it could not find.
 */
#include "common/script/controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QSizeF>
#include <QWidget>
#include <cmath>

#include "common/ui/drawing_surface.h"

namespace kwscript {
namespace {

QSizeF DrawingUnitsOf(const QWidget* w) {
    const QVariant units = w->property(kwui::kDrawingUnitsProperty);
    if (!units.isValid() || !units.canConvert<QSizeF>()) return {};
    const QSizeF size = units.toSizeF();
    // Written as a negated test so that NaN is rejected too; the empty size returned here makes
    // isEmpty() true, which callers take as having no units.
    if (!(size.width() > 0) || !(size.height() > 0)) return {};
    return size;
}

}  // namespace

QWidget* FindForm(const QString& name) {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != name) continue;
        if (w->isVisible()) return w;
        // Remembers the first hidden match but keeps looking, since a visible window of the same
        // name may still follow.
        if (found == nullptr) found = w;
    }
    return found;
}

QWidget* FindDrawingSurface(const QString& formName, QString* why) {
    QWidget* form = FindForm(formName);
    if (form == nullptr || !form->isVisible()) {
        *why = formName + " is not open";
        return nullptr;
    }
    if (!DrawingUnitsOf(form).isEmpty()) return form;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->isVisibleTo(form) && !DrawingUnitsOf(w).isEmpty()) return w;
    }
    *why = formName + " has no drawing surface";
    return nullptr;
}

std::optional<QPoint> DrawingUnitsToPixel(const QWidget* surface, double x, double y) {
    const QSizeF units = DrawingUnitsOf(surface);
    if (units.isEmpty() || surface->width() <= 0 || surface->height() <= 0) return std::nullopt;
    // Floor, not truncation: a position slightly left of the surface, say -0.4 pixels, must become
    // -1 and be refused, not 0.
    const double px = std::floor(x * surface->width() / units.width());
    const double py = std::floor(y * surface->height() / units.height());
    // Checked before the casts, because converting NaN or a value beyond int is undefined; the
    // negated form catches NaN.
    if (!(px >= 0 && px < surface->width() && py >= 0 && py < surface->height())) return std::nullopt;
    return QPoint(static_cast<int>(px), static_cast<int>(py));
}

QWidget* FindMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) return w;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->findChild<QMenuBar*>() != nullptr) return w;
    }
    return nullptr;
}

QWidget* FindControl(const QString& formName, const QString& name, bool mustBeUsable, QString* why) {
    QWidget* form = FindForm(formName);
    if (form == nullptr) {
        *why = formName + " is not open";
        return nullptr;
    }
    QWidget* control = form->findChild<QWidget*>(name);
    if (control == nullptr) {
        *why = formName + " has no control " + name;
        return nullptr;
    }
    // Qt counts a control as visible only if its ancestors are shown as well, so a control of a
    // hidden form stops here.
    if (mustBeUsable && !control->isVisible()) {
        *why = formName + "." + name + " is not visible";
        return nullptr;
    }
    if (mustBeUsable && !control->isEnabled()) {
        *why = formName + "." + name + " is not enabled";
        return nullptr;
    }
    return control;
}

QAction* FindMenuEntry(QWidget* mainWindow, const QString& formName, const QStringList& captions, QMenuBar** barOut,
                       QList<QAction*>* pathOut, QString* why) {
    QWidget* owner = mainWindow;
    if (!formName.isEmpty()) {
        owner = FindForm(formName);
        if (owner == nullptr) {
            *why = formName + " is not open";
            return nullptr;
        }
    } else if (owner == nullptr) {
        *why = QStringLiteral("the program has no main window");
        return nullptr;
    }
    QMenuBar* bar = nullptr;
    // menuBar() creates an empty bar when a QMainWindow has none, so there the failure shows up
    // later as a missing entry.
    if (auto* mw = qobject_cast<QMainWindow*>(owner)) bar = mw->menuBar();
    if (bar == nullptr) bar = owner->findChild<QMenuBar*>();
    if (bar == nullptr) {
        *why = QStringLiteral("no menu bar");
        return nullptr;
    }
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        found = nullptr;
        for (QAction* a : actions) {
            // The match is exact and case-sensitive, and the first fitting entry wins; disabled
            // entries are found too, so the caller must check isEnabled().
            if (!a->isSeparator() && StripAmpersands(a->text()) == captions[i]) {
                found = a;
                break;
            }
        }
        if (found == nullptr) {
            *why = "no menu entry \"" + captions[i] + "\"";
            return nullptr;
        }
        if (pathOut != nullptr) pathOut->push_back(found);
        // Only captions before the last must open a submenu; the last may name a command or a
        // menu.
        if (i + 1 < captions.size()) {
            if (found->menu() == nullptr) {
                *why = "\"" + captions[i] + "\" is not a menu";
                return nullptr;
            }
            actions = found->menu()->actions();
        }
    }
    if (barOut != nullptr) *barOut = bar;
    return found;
}

QString StripAmpersands(QString caption) {
    caption = caption.section(u'\t', 0, 0);
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An ampersand is dropped and the character after it kept unread, so a doubled one leaves
        // one: "&Save && E&xit" becomes "Save & Exit". A lone ampersand at the end vanishes.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            out += caption[++i];
        } else if (caption[i] != u'&') {
            out += caption[i];
        }
    }
    return out;
}

QString TextOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QList<QListWidgetItem*> selected = l->selectedItems();
        // A selected row goes before the current one, since in Qt the current item need not be
        // selected.
        if (!selected.isEmpty()) return selected.first()->text();
        return l->currentItem() != nullptr ? l->currentItem()->text() : QString();
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
    // Other kinds of widget can still take part by declaring a "text" property; without one the
    // result is empty.
    const QVariant v = w->property("text");
    return v.isValid() ? v.toString() : QString();
}

QString CheckedOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && b->isCheckable()) return YesNo(b->isChecked());
    return QStringLiteral("-");
}

QString YesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

}  // namespace kwscript
