#include "common/ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/look.h"

namespace kwui {
namespace {

constexpr char kPictureProperty[] = "kwuiStandardPicture";

Theme& Current() {
    static Theme theme = Theme::Standard;
    return theme;
}

// What the toolkit's windows showed before the night theme, given back with the standard theme.
struct StandardPalettes {
    QPalette application;
    QPalette toolTip;
    std::map<std::string, QPalette> classes;  // a desktop's own palettes of some widget classes
};

std::optional<StandardPalettes>& Saved() {
    static std::optional<StandardPalettes> saved;
    return saved;
}

// The widget classes a desktop's platform theme may give palettes of their own; the night theme
// covers them too, or a menu would stay in the desktop's colours.
constexpr const char* kThemedClasses[] = {"QToolButton", "QAbstractButton", "QCheckBox",  "QRadioButton",
                                          "QHeaderView", "QAbstractItemView", "QMessageBoxLabel", "QTabBar",
                                          "QLabel",      "QGroupBox",       "QMenu",      "QMenuBar",
                                          "QTextEdit",   "QTextControl",    "QLineEdit"};

class ThemeHook : public QObject {
public:
    ThemeHook(QObject* owner, std::function<void()> apply) : QObject(owner), apply_(std::move(apply)) {}
    void apply() const { apply_(); }

private:
    std::function<void()> apply_;
};

std::vector<QPointer<ThemeHook>>& Hooks() {
    static std::vector<QPointer<ThemeHook>> hooks;
    return hooks;
}

void ShowPalettes(Theme theme) {
    if (theme == Theme::Night) {
        if (!Saved()) {
            StandardPalettes saved{QApplication::palette(), QToolTip::palette(), {}};
            for (const char* name : kThemedClasses) {
                const QPalette own = QApplication::palette(name);
                if (own != saved.application) saved.classes.emplace(name, own);
            }
            Saved() = std::move(saved);
        }
        const QPalette night = NightPalette();
        QApplication::setPalette(night);
        for (const auto& [name, palette] : Saved()->classes) QApplication::setPalette(night, name.c_str());
        QToolTip::setPalette(night);
        return;
    }
    if (!Saved()) return;
    QApplication::setPalette(Saved()->application);
    for (const auto& [name, palette] : Saved()->classes) QApplication::setPalette(palette, name.c_str());
    QToolTip::setPalette(Saved()->toolTip);
    Saved().reset();
}

int Lightness(QRgb pixel) {
    // Rec. 601 luma of the gamma-encoded channels: how light a colour looks, 0..255.
    return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel) + 500) / 1000;
}

// Each pixel's lightness through `red` (0..255 to a night red), its alpha kept.
template <typename Red>
QImage Reddened(const QImage& picture, Red red) {
    if (picture.isNull()) return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgba(red(Lightness(line[x])), 0, 0, qAlpha(line[x]));
    }
    return image;
}

// The application's style at night for text boxes and table headers: no text cursor of its own
// (NightCaret draws one), and header sections flat in the palette's colours (the usual style draws
// their edges in white at 12%, grey where two cross). Its sizes are the usual style's, so nothing
// moves.
class NightStyle : public QProxyStyle {
public:
    NightStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_HeaderSection) {
            painter->fillRect(option->rect, option->palette.button());
            painter->setPen(option->palette.color(QPalette::Mid));
            painter->drawLine(option->rect.topRight(), option->rect.bottomRight());
            painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* NightWidgetStyle() {
    static QPointer<QProxyStyle> style;
    if (style.isNull() || style->baseStyle()->name() != QApplication::style()->name()) style = new NightStyle;
    return style;
}

// `w` in the night style at night, in the application's style otherwise.
void SuitStyle(QWidget* w, bool night) {
    if (night && w->style() != NightWidgetStyle()) {
        w->setStyle(NightWidgetStyle());
    } else if (!night && dynamic_cast<const NightStyle*>(w->style()) != nullptr) {
        w->setStyle(QApplication::style());
    }
}

// The night caret over a box, where the box's own cursor stands.
class NightCaret : public QWidget {
public:
    NightCaret(QWidget* box, QWidget* surface) : QWidget(surface), box_(box) {
        setObjectName(QStringLiteral("qt_nightcaret"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(surface->rect());
        surface->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (!box_->hasFocus()) return;
        QRect at;
        int x = 0;
        if (auto* line = qobject_cast<QLineEdit*>(box_)) {
            if (line->isReadOnly()) return;
            at = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            x = at.left() + 5;  // the toolkit's cursor stands 5 pixels into its rectangle
        } else if (auto* page = qobject_cast<QPlainTextEdit*>(box_)) {
            if (page->isReadOnly()) return;
            at = page->cursorRect();
            x = at.left() + 4;
        }
        if (at.isEmpty()) return;
        QPainter painter(this);
        painter.fillRect(QRect(x, at.top(), 1, at.height()), box_->palette().color(QPalette::Text));
    }

private:
    QWidget* box_;
};

// The night caret of `surface`, if it has one. Not findChild: without its own meta-object the
// caret would pass for any child widget (a line box's clear button) and be deleted in its place.
NightCaret* CaretOf(const QWidget* surface) {
    for (QObject* child : surface->children()) {
        if (auto* caret = dynamic_cast<NightCaret*>(child)) return caret;
    }
    return nullptr;
}

int Scaled(int lightness) { return (lightness * kNightBrightestRed + 127) / 255; }

}  // namespace

Theme CurrentTheme() { return Current(); }

void SetTheme(Theme theme) {
    if (theme == Current()) return;
    Current() = theme;
    // Chosen before the application runs, the theme reaches its palette with the first window.
    if (qApp == nullptr) return;
    ShowPalettes(theme);
    // Recolouring adds and removes the night carets: a widget of the list may be gone by its turn.
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* w : QApplication::allWidgets()) widgets.emplace_back(w);
    for (const QPointer<QWidget>& w : widgets) {
        if (w.isNull()) continue;
        ReapplyColours(w);
        const QVariant picture = w->property(kPictureProperty);
        if (auto* label = qobject_cast<QLabel*>(w.data()); label != nullptr && picture.isValid() && !label->pixmap().isNull()) {
            label->setPixmap(QPixmap::fromImage(ThemedLight(picture.value<QImage>())));
        }
    }
    auto& hooks = Hooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const QPointer<ThemeHook>& h) { return h.isNull(); }),
                hooks.end());
    for (const QPointer<ThemeHook>& hook : std::vector<QPointer<ThemeHook>>(hooks)) {
        if (!hook.isNull()) hook->apply();
    }
    for (QWidget* w : QApplication::allWidgets()) w->update();
}

void ShowApplicationTheme() {
    if (qApp != nullptr && Current() == Theme::Night && !Saved()) ShowPalettes(Theme::Night);
}

QPalette NightPalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, int red, int disabled) {
        p.setColor(QPalette::Active, role, NightRed(red));
        p.setColor(QPalette::Inactive, role, NightRed(red));
        p.setColor(QPalette::Disabled, role, NightRed(disabled));
    };
    set(QPalette::Window, 0, 0);
    set(QPalette::WindowText, 190, 90);
    set(QPalette::Base, 16, 8);
    set(QPalette::AlternateBase, 26, 12);
    set(QPalette::ToolTipBase, 26, 26);
    set(QPalette::ToolTipText, 190, 90);
    set(QPalette::PlaceholderText, 100, 60);
    set(QPalette::Text, 190, 90);
    set(QPalette::Button, 36, 20);
    set(QPalette::ButtonText, 190, 90);
    set(QPalette::BrightText, kNightBrightestRed, 90);
    set(QPalette::Light, 64, 32);
    set(QPalette::Midlight, 48, 24);
    set(QPalette::Mid, 28, 16);
    set(QPalette::Dark, 16, 8);
    set(QPalette::Shadow, 0, 0);
    set(QPalette::Highlight, 120, 50);
    set(QPalette::HighlightedText, 0, 0);
    set(QPalette::Link, kNightBrightestRed, 90);
    set(QPalette::LinkVisited, 150, 90);
    return p;
}

QImage NightPaper(const QImage& picture) {
    return Reddened(picture, [](int lightness) { return Scaled(255 - lightness); });
}

QImage NightLight(const QImage& picture) { return Reddened(picture, Scaled); }

QImage ThemedPaper(const QImage& picture) { return CurrentTheme() == Theme::Night ? NightPaper(picture) : picture; }

QImage ThemedLight(const QImage& picture) { return CurrentTheme() == Theme::Night ? NightLight(picture) : picture; }

QColor PaperColour() { return CurrentTheme() == Theme::Night ? NightRed(0) : QColor(Qt::white); }

void ShowPicture(QLabel* label, const QImage& picture) {
    label->setProperty(kPictureProperty, picture);
    label->setPixmap(QPixmap::fromImage(ThemedLight(picture)));
}

void SuitTextCursor(QWidget* box) {
    const bool night = CurrentTheme() == Theme::Night;
    auto* line = qobject_cast<QLineEdit*>(box);
    auto* page = qobject_cast<QPlainTextEdit*>(box);
    if (line == nullptr && page == nullptr) return;
    QWidget* surface = page != nullptr ? page->viewport() : box;
    NightCaret* caret = CaretOf(surface);
    if (night && caret == nullptr) {
        if (line != nullptr) SuitStyle(line, true);
        if (page != nullptr) page->setCursorWidth(0);
        new NightCaret(box, surface);
    } else if (!night && caret != nullptr) {
        delete caret;
        if (line != nullptr) SuitStyle(line, false);
        if (page != nullptr) page->setCursorWidth(QApplication::style()->pixelMetric(QStyle::PM_TextCursorWidth));
    }
}

void SuitHeaders(QWidget* table) {
    for (QHeaderView* header : table->findChildren<QHeaderView*>()) SuitStyle(header, CurrentTheme() == Theme::Night);
}

void WhenThemeChanges(QObject* owner, std::function<void()> apply) {
    auto* hook = new ThemeHook(owner, std::move(apply));
    Hooks().emplace_back(hook);
    hook->apply();
}

}  // namespace kwui
