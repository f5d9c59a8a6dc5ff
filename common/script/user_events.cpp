#include "common/script/user_events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QThread>
#include <QWidget>

#include <algorithm>

QT_BEGIN_NAMESPACE

// The toolkit lets only this class mark an event spontaneous, as the window system's events are: it
// is the one Qt's test library declares for the purpose, written as that library writes it.
class QSpontaneKeyEvent
{
public:
    static inline void setSpontaneous(QEvent *ev)
    {
        ev->setSpontaneous();
    }
};

// QtGui's own: offers a key to the shortcuts before the widget sees it, as a key of the window system
// is offered (exported by QtGui for its test library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

QT_END_NAMESPACE

namespace kwscript {
namespace {

// The buttons held and the time of the last mouse event, which moves on by more than the double-click
// interval after each release so that two clicks never count as a double click.
Qt::MouseButtons heldButtons;
ulong mouseTimestamp = 0;
constexpr ulong kDoubleClickInterval = 500;

void SendKey(QWidget* widget, bool press, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (press && qt_sendShortcutOverrideEvent(widget, event.timestamp(), key, modifiers, text)) return;
    QApplication::instance()->notify(widget, &event);
}

// The modifier keys in the order they go down, each with the modifiers already held.
struct ModifierKey {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
};
constexpr ModifierKey kModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                         {Qt::ControlModifier, Qt::Key_Control},
                                         {Qt::AltModifier, Qt::Key_Alt},
                                         {Qt::MetaModifier, Qt::Key_Meta}};

void PressKey(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    Qt::KeyboardModifiers held;
    for (const ModifierKey& m : kModifierKeys) {
        if (!(modifiers & m.modifier)) continue;
        SendKey(widget, true, m.key, held, QString());
        held |= m.modifier;
    }
    SendKey(widget, true, key, modifiers, text);
}

void ReleaseKey(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    SendKey(widget, false, key, modifiers, text);
    Qt::KeyboardModifiers held = modifiers;
    for (auto m = std::rbegin(kModifierKeys); m != std::rend(kModifierKeys); ++m) {
        if (!(modifiers & m->modifier)) continue;
        SendKey(widget, false, m->key, held, QString());
        held &= ~m->modifier;
    }
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    mouseTimestamp += 1;
    if (type == QEvent::MouseButtonPress) heldButtons |= Qt::LeftButton;
    if (type == QEvent::MouseButtonRelease) heldButtons &= ~Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, heldButtons, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(mouseTimestamp);
    if (type == QEvent::MouseButtonRelease) mouseTimestamp += kDoubleClickInterval;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

}  // namespace

QString KeyText(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(static_cast<char16_t>(key)));
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            return QString();
    }
}

void KeyClick(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWidget> alive(widget);
    PressKey(widget, key, text, modifiers);
    if (!alive.isNull()) ReleaseKey(widget, key, text, modifiers);
}

void KeyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    KeyClick(widget, key, KeyText(key), modifiers);
}

void MousePress(QWidget* widget, QPoint at) { SendMouse(widget, QEvent::MouseButtonPress, at); }

void MouseRelease(QWidget* widget, QPoint at) { SendMouse(widget, QEvent::MouseButtonRelease, at); }

void MouseClick(QWidget* widget, QPoint at) {
    const QPointer<QWidget> alive(widget);
    MousePress(widget, at);
    if (!alive.isNull()) MouseRelease(widget, at);
}

void MouseMove(QWidget* widget, QPoint at) {
    QCursor::setPos(widget->mapToGlobal(at));
    QCoreApplication::processEvents();
}

bool WaitForWindowActive(QWidget* window, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QPointer<QWidget> alive(window);
    while (!alive.isNull() && !window->isActiveWindow()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
    return !alive.isNull();
}

void WaitRealTime(int ms) {
    const QDeadlineTimer deadline(ms);
    do {
        const int left = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, left);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (deadline.hasExpired()) break;
        QThread::msleep(static_cast<unsigned long>(std::min(10, std::max(1, left))));
    } while (!deadline.hasExpired());
}

}  // namespace kwscript
