#include "common/ui/look.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/ui/stale_outputs.h"
#include "common/ui/theme.h"

namespace kwui {

QFont StandardFont(double points) {
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    // A system font chosen larger than the toolkit's usual 9 points makes the screens larger too.
    constexpr double kUsualSystemPoints = 9.0;
    font.setPointSizeF(points + std::max(0.0, QApplication::font().pointSizeF() - kUsualSystemPoints));
    font.setBold(true);
    return font;
}

namespace {

constexpr char kLookProperty[] = "kwuiLook";

struct RoleColours {
    QColor ground;
    QColor text;
};

// The night theme's roles, all dim reds on black: the grounds a little apart so fields, choices
// and titles still stand out from the window.
RoleColours NightColours(Look look) {
    switch (look) {
        case Look::CyanWindow:
        case Look::DarkCyanWindow:
        case Look::BlueWindow:
        case Look::Paper:
        case Look::Page: return {NightRed(0), NightRed(190)};
        case Look::Output: return {NightRed(0), NightRed(190)};
        case Look::Title: return {NightRed(72), NightRed(kNightBrightestRed)};
        case Look::Entry: return {NightRed(40), NightRed(kNightBrightestRed)};
        case Look::Choice: return {NightRed(28), NightRed(190)};
        case Look::Notice: return {NightRed(56), NightRed(kNightBrightestRed)};
        case Look::Proceed: return {NightRed(40), NightRed(kNightBrightestRed)};
        case Look::SystemWindow: break;
    }
    return {NightRed(0), NightRed(190)};
}

RoleColours StandardColours(Look look) {
    switch (look) {
        case Look::CyanWindow:
        case Look::Output: return {QColor(0, 255, 255), Qt::black};
        // Black on dark cyan reads at 4.4:1 only, white at 4.8:1.
        case Look::DarkCyanWindow: return {QColor(0, 128, 128), Qt::white};
        case Look::BlueWindow: return {QColor(0, 0, 255), Qt::white};
        case Look::Title: return {QColor(255, 0, 0), Qt::black};
        case Look::Entry: return {QColor(128, 128, 255), Qt::black};
        case Look::Choice:
        case Look::Notice: return {QColor(255, 255, 0), Qt::black};
        case Look::Paper:
        case Look::Page: return {Qt::white, Qt::black};
        case Look::Proceed: return {QColor(0, 128, 0), Qt::white};
        case Look::SystemWindow: break;
    }
    const QPalette system = QApplication::palette();
    return {system.color(QPalette::Window), system.color(QPalette::WindowText)};
}

RoleColours Colours(Look look) {
    return CurrentTheme() == Theme::Night ? NightColours(look) : StandardColours(look);
}

// The palette roles a role colours: its grounds and the texts drawn on them.
struct RoleParts {
    std::vector<QPalette::ColorRole> grounds;
    std::vector<QPalette::ColorRole> texts;
};

RoleParts PartsOf(Look look) {
    switch (look) {
        case Look::Entry: return {{QPalette::Base}, {QPalette::Text}};
        // Option buttons and check boxes fill their marks with Button and Base.
        case Look::Choice: return {{QPalette::Window, QPalette::Base, QPalette::Button},
                                   {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}};
        case Look::Page: return {{QPalette::Base}, {QPalette::Text}};
        case Look::Proceed: return {{QPalette::Button}, {QPalette::ButtonText}};
        case Look::SystemWindow: return {};
        // An output is not filled: it shows the ground it lies on, in that ground's text.
        case Look::Output: return {{QPalette::Window}, {QPalette::WindowText}};
        default: return {{QPalette::Window}, {QPalette::WindowText}};
    }
}

// The role of the nearest ground under `widget`: its window's, or a filled box's it lies in.
std::optional<Look> GroundUnder(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        const int look = w->property(kLookProperty).toInt();
        if (look > 0 && static_cast<Look>(look - 1) != Look::Output) return static_cast<Look>(look - 1);
    }
    return std::nullopt;
}

QPalette::ColorRole StaleTextRole(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr ? QPalette::Text : QPalette::WindowText;
}

}  // namespace

QColor LookColour(Look look) { return Colours(look).ground; }

QColor LookTextColour(Look look) { return Colours(look).text; }

QColor ReadWarningColour() { return CurrentTheme() == Theme::Night ? NightRed(kNightBrightestRed) : kReadWarningColour; }

QColor StaleTextColour(const QWidget* output) {
    // Dimmed but still readable: grey on the outputs' cyan, a light grey on a dark ground (the dark
    // cyan of "Sight Entry" and "Fix"), a darker red at night.
    if (CurrentTheme() == Theme::Night) return NightRed(110);
    // The ground by its role, not by its palette, which a change of theme may not have reached yet.
    const int own = output->property(kLookProperty).toInt();
    const bool filled = own > 0 && output->autoFillBackground();
    const std::optional<Look> role = filled ? std::optional<Look>(static_cast<Look>(own - 1)) : GroundUnder(output);
    const QColor ground = role ? LookColour(*role) : QApplication::palette().color(QPalette::Window);
    return ground.lightnessF() < 0.3 ? QColor(200, 200, 200) : QColor(112, 112, 112);
}

void ApplyColours(QWidget* widget, Look look) {
    ShowApplicationTheme();
    widget->setProperty(kLookProperty, static_cast<int>(look) + 1);
    RoleParts parts = PartsOf(look);
    if (parts.grounds.empty()) return;
    RoleColours colours = Colours(look);
    if (look == Look::Output) {
        // On a ground of no role (the system's window) the output takes the system's text.
        const std::optional<Look> ground = GroundUnder(widget);
        if (ground && *ground != Look::SystemWindow) {
            colours.text = Colours(*ground).text;
        } else {
            parts.texts.clear();
        }
    }
    const bool night = CurrentTheme() == Theme::Night;
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : parts.grounds) palette.setColor(role, colours.ground);
    for (QPalette::ColorRole role : parts.texts) {
        palette.setColor(QPalette::Active, role, colours.text);
        palette.setColor(QPalette::Inactive, role, colours.text);
        // A disabled text as the toolkit greys it; at night a darker red.
        palette.setColor(QPalette::Disabled, role,
                         night ? NightRed(90) : QApplication::palette().color(QPalette::Disabled, role));
    }
    if (IsStale(widget)) palette.setColor(StaleTextRole(widget), StaleTextColour(widget));
    widget->setPalette(palette);
    SuitTextCursor(widget);
    SuitHeaders(widget);
}

void ReapplyColours(QWidget* widget) {
    const int look = widget->property(kLookProperty).toInt();
    if (look > 0) ApplyColours(widget, static_cast<Look>(look - 1));
}

void ApplyLook(QWidget* widget, Look look) {
    widget->setFont(StandardFont());
    ApplyColours(widget, look);
    if (look == Look::SystemWindow) return;
    widget->setAutoFillBackground(look != Look::Output);
}

void PrepareScreen(QWidget* window, const QString& name, const QString& caption, Look look) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ApplyLook(window, look);
    KeepCaptionWhole(window);
}

int CaptionWidth(const QWidget* window) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon at the left and three buttons at the right, each about two lines of the font square.
    constexpr int kTitleBarItems = 4;
    return metrics.horizontalAdvance(window->windowTitle()) + kTitleBarItems * 2 * metrics.height() + 16;
}

namespace {

// Sets the window's minimum width from its layout and its caption, each time the layout or the
// caption changes.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show ||
                                   event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange)) {
            QTimer::singleShot(0, this, [this] { apply(); });
        }
        return false;
    }

private:
    void apply() {
        const int layoutWidth = window_->layout() != nullptr ? window_->layout()->totalMinimumSize().width() : 0;
        const int wanted = std::max(layoutWidth, CaptionWidth(window_));
        if (window_->minimumWidth() != wanted) window_->setMinimumWidth(wanted);
        if (window_->width() < wanted) window_->resize(wanted, window_->height());
    }

    QWidget* window_;
};

}  // namespace

void KeepCaptionWhole(QWidget* window) {
    auto* keeper = new CaptionKeeper(window);
    window->installEventFilter(keeper);
    QTimer::singleShot(0, keeper, [window] { QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest)); });
}

int TwipsToPixels(int twips, const QWidget* reference) {
    const QScreen* screen = reference != nullptr && reference->screen() != nullptr ? reference->screen()
                                                                                   : QApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace kwui
