#include "common/ui/stale_outputs.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

#include "common/ui/look.h"

namespace kwui {
namespace {

constexpr const char* kOutputProperty = "kwuiOutput";
constexpr const char* kStaleProperty = "kwuiStale";
constexpr const char* kTextColourProperty = "kwuiTextColour";

QString TextOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
    return {};
}

QPalette::ColorRole TextRole(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr ? QPalette::Text : QPalette::WindowText;
}

void SetStale(QWidget* w, bool stale) {
    if (IsStale(w) == stale) return;
    QPalette palette = w->palette();
    if (stale) {
        w->setProperty(kTextColourProperty, palette.color(TextRole(w)));
        palette.setColor(TextRole(w), StaleTextColour(w));
    } else {
        palette.setColor(TextRole(w), w->property(kTextColourProperty).value<QColor>());
    }
    w->setPalette(palette);
    w->setProperty(kStaleProperty, stale);
    // An output with a role takes its role's text again, in the theme shown now.
    if (!stale) ReapplyColours(w);
}

std::vector<QWidget*> OutputsOf(QWidget* screen) {
    std::vector<QWidget*> outputs;
    if (screen == nullptr) return outputs;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->property(kOutputProperty).toBool()) outputs.push_back(w);
    }
    return outputs;
}

}  // namespace

struct OutputsBefore::Impl {
    std::vector<std::pair<QPointer<QWidget>, QString>> texts;
};

void MarkAsOutput(QWidget* widget) { widget->setProperty(kOutputProperty, true); }

bool IsStale(const QWidget* output) { return output->property(kStaleProperty).toBool(); }

OutputsBefore::OutputsBefore(QWidget* screen) : screen_(screen) {
    auto impl = std::make_shared<Impl>();
    for (QWidget* w : OutputsOf(screen)) impl->texts.emplace_back(w, TextOf(w));
    impl_ = std::move(impl);
}

void OutputsBefore::failed() const {
    for (const auto& [w, text] : impl_->texts) {
        // An empty output shows nothing that could be mistaken for a result.
        if (!w.isNull()) SetStale(w, TextOf(w) == text && !text.isEmpty());
    }
}

void OutputsBefore::completed() const {
    for (QWidget* w : OutputsOf(screen_)) SetStale(w, false);
}

}  // namespace kwui
