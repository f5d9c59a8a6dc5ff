#include "skyledger/sky_map_qt.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include "common/ui/look.h"
#include "common/ui/theme.h"

namespace skyledger {
namespace {

QColor Colour(const SkyMapColour& c) { return QColor(c.red, c.green, c.blue); }

struct Painter {
    QPainter& p;
    SkyMapSurface surface;

    void operator()(const SkyMapCircle& c) const {
        const int pen = std::max(1, c.penWidth);
        p.setPen(QPen(Colour(c.outline), pen));
        p.setBrush(Colour(c.fill));
        const double r = c.radius * surface.pixelsPerUnit();
        p.drawEllipse(QPointF(surface.pixelX(c.x), surface.pixelY(c.y)), r, r);
    }

    void operator()(const SkyMapPoint& d) const {
        // penWidth by penWidth pixels whose centres are nearest to the position; among them always
        // the pixel the position falls in (SkyMapPixelOf).
        const int w = std::max(1, d.penWidth);
        const double shift = (w - 1) / 2.0;
        const int column = static_cast<int>(std::floor(surface.pixelX(d.x) - shift));
        const int row = static_cast<int>(std::floor(surface.pixelY(d.y) - shift));
        p.fillRect(QRect(column, row, w, w), Colour(d.colour));
    }

    void operator()(const SkyMapText& t) const {
        using Anchor = SkyMapText::Anchor;
        constexpr double kRoom = 400;  // a box large enough for any letter; the text is aligned in it
        const double x = surface.pixelX(t.x);
        const double y = surface.pixelY(t.y);
        QRectF box;
        int flags = 0;
        switch (t.anchor) {
            case Anchor::TopCentre:
                box = QRectF(x - kRoom / 2, y, kRoom, kRoom);
                flags = Qt::AlignHCenter | Qt::AlignTop;
                break;
            case Anchor::BottomCentre:
                box = QRectF(x - kRoom / 2, y - kRoom, kRoom, kRoom);
                flags = Qt::AlignHCenter | Qt::AlignBottom;
                break;
            case Anchor::LeftMiddle:
                box = QRectF(x, y - kRoom / 2, kRoom, kRoom);
                flags = Qt::AlignLeft | Qt::AlignVCenter;
                break;
            case Anchor::RightMiddle:
                box = QRectF(x - kRoom, y - kRoom / 2, kRoom, kRoom);
                flags = Qt::AlignRight | Qt::AlignVCenter;
                break;
        }
        p.setPen(Colour(t.colour));
        p.drawText(box, flags, QString::fromStdString(t.text));
    }

    void operator()(const SkyMapLine& l) const {
        p.setPen(QPen(Colour(l.colour), std::max(1, l.penWidth)));
        p.drawLine(QPointF(surface.pixelX(l.x1), surface.pixelY(l.y1)), QPointF(surface.pixelX(l.x2), surface.pixelY(l.y2)));
    }
};

}  // namespace

QImage NewNightSkyMapImage(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

std::vector<SkyMapPrimitive> NightSkyMap(const std::vector<SkyMapPrimitive>& primitives) {
    constexpr SkyMapColour kInk{static_cast<uint8_t>(kwui::kNightBrightestRed), 0, 0};
    constexpr SkyMapColour kSky{0, 0, 0};
    std::vector<SkyMapPrimitive> night = primitives;
    for (SkyMapPrimitive& primitive : night) {
        std::visit(
            [&](auto& p) {
                using P = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<P, SkyMapCircle>) {
                    p.outline = kInk;
                    p.fill = kSky;
                } else {
                    p.colour = kInk;
                }
            },
            primitive);
    }
    return night;
}

QImage NewSkyMapImage(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void PaintSkyMap(QImage& image, const std::vector<SkyMapPrimitive>& primitives) {
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(kwui::StandardFont());
    const Painter paint{painter, SkyMapSurfaceIn(image.width(), image.height())};
    for (const SkyMapPrimitive& primitive : primitives) std::visit(paint, primitive);
}

QImage SkyMapCopyPicture(const QImage& picture, const std::string& caption) {
    QImage copy = picture.copy();
    if (copy.isNull()) return copy;
    PaintSkyMap(copy, SkyMapLetters());
    if (caption.empty()) return copy;
    QPainter painter(&copy);
    painter.setFont(kwui::StandardFont());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QString text = QString::fromStdString(caption);
    const QFontMetrics metrics(painter.font());
    constexpr int kMargin = 4;
    const QRect box(kMargin, copy.height() - metrics.height() - kMargin, metrics.horizontalAdvance(text) + 2,
                    metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    return copy;
}

QImage RenderSkyMap(const SkyMapTable& table, bool blackAndWhite, QSize size) {
    QImage image = NewSkyMapImage(size);
    PaintSkyMap(image, SkyMapLetters());
    PaintSkyMap(image, SkyMapDrawing(table, blackAndWhite));
    return image;
}

}  // namespace skyledger
