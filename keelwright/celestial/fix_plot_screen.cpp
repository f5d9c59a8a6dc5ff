#include "keelwright/celestial/fix_plot_screen.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <variant>

#include "astro/angles.h"
#include "common/core/file_replace.h"
#include "common/ui/controls.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "common/ui/theme.h"

namespace keelwright {
namespace {

constexpr int kMargin = 8;
constexpr int kSampleWidth = 28;  // the line sample before a legend row

// A name as a message gives it: a very long one by its beginning and its end.
QString Shortened(const QString& name) {
    constexpr int kLongest = 120;
    return name.size() <= kLongest ? name : name.left(80) + QStringLiteral("...") + name.right(30);
}

QColor Colour(const PlotColour& c) { return QColor(c.red, c.green, c.blue); }

QPen Pen(const PlotColour& colour, int width, bool dashed) {
    QPen pen(Colour(colour), std::max(1, width));
    if (dashed) pen.setStyle(Qt::DashLine);
    return pen;
}

int LegendWidth(const QFontMetrics& metrics, const FixPlot& plot) {
    int widest = 0;
    for (const PlotLegendRow& row : plot.legend) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row.text)) +
                                      (row.sample ? kSampleWidth + 6 : 0));
    }
    return widest;
}

struct Painter {
    QPainter& p;
    FixPlotSheet sheet;

    void operator()(const PlotSegment& s) const {
        p.setPen(Pen(s.colour, s.penWidth, s.dashed));
        p.drawLine(sheet.pixel(s.x1, s.y1), sheet.pixel(s.x2, s.y2));
    }

    void operator()(const PlotEllipse& e) const {
        p.save();
        p.setPen(Pen(e.colour, e.penWidth, false));
        p.setBrush(Qt::NoBrush);
        p.translate(sheet.pixel(e.x, e.y));
        // The ellipse is drawn with its major axis east and turned clockwise to its bearing.
        p.rotate(e.majorBearing - 90);
        p.drawEllipse(QPointF(0, 0), e.semiMajor * sheet.pixelsPerMile, e.semiMinor * sheet.pixelsPerMile);
        p.restore();
    }

    void operator()(const PlotMark& m) const {
        const QPointF at = sheet.pixel(m.x, m.y);
        p.setPen(Pen(m.colour, 2, false));
        switch (m.kind) {
            case PlotMark::Kind::Dr:
                p.drawLine(at + QPointF(-6, 0), at + QPointF(6, 0));
                p.drawLine(at + QPointF(0, -6), at + QPointF(0, 6));
                break;
            case PlotMark::Kind::Fix:
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(at, 6, 6);
                p.setBrush(Colour(m.colour));
                p.drawEllipse(at, 2, 2);
                p.setBrush(Qt::NoBrush);
                break;
        }
    }

    void operator()(const PlotText&) const {}  // placed and written by PaintFixPlot
};

// The box of `text` written with its `anchor` at the picture point `at`.
QRectF BoxAt(QPointF at, PlotText::Anchor anchor, QSizeF text) {
    using Anchor = PlotText::Anchor;
    const double w = text.width(), h = text.height();
    switch (anchor) {
        case Anchor::LeftMiddle: return {at.x(), at.y() - h / 2, w, h};
        case Anchor::RightMiddle: return {at.x() - w, at.y() - h / 2, w, h};
        case Anchor::TopCentre: return {at.x() - w / 2, at.y(), w, h};
        case Anchor::BottomCentre: return {at.x() - w / 2, at.y() - h, w, h};
        case Anchor::LeftBottom: return {at.x() + 2, at.y() - h - 1, w, h};
        case Anchor::LeftTop: return {at.x() + 2, at.y() + 1, w, h};
        case Anchor::RightBottom: return {at.x() - w - 2, at.y() - h - 1, w, h};
        case Anchor::RightTop: return {at.x() - w - 2, at.y() + 1, w, h};
    }
    return {at, text};
}

bool Crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4])) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

double OverlapArea(const QRectF& box, const std::vector<PlacedPlotText>& placed) {
    double area = 0;
    for (const PlacedPlotText& p : placed) {
        const QRectF both = box.intersected(p.box);
        if (!both.isEmpty()) area += both.width() * both.height();
    }
    return area;
}

bool Clear(const QRectF& box, const QRectF& frame, const std::vector<PlacedPlotText>& placed) {
    if (!frame.contains(box)) return false;
    for (const PlacedPlotText& p : placed) {
        if (box.intersects(p.box)) return false;
    }
    return true;
}

// Every few lines of a direction's grid labels whose boxes stand apart: the labels kept.
std::vector<PlacedPlotText> ThinnedGrid(std::vector<PlacedPlotText> labels) {
    if (labels.size() < 2) return labels;
    std::sort(labels.begin(), labels.end(),
              [](const PlacedPlotText& a, const PlacedPlotText& b) { return a.text->gridLine < b.text->gridLine; });
    for (const long long every : {1, 2, 5, 10, 20}) {
        std::vector<PlacedPlotText> kept;
        for (const PlacedPlotText& l : labels) {
            if (((l.text->gridLine % every) + every) % every == 0) kept.push_back(l);
        }
        bool apart = true;
        for (std::size_t i = 1; i < kept.size() && apart; ++i) {
            apart = !kept[i].box.adjusted(-4, -2, 4, 2).intersects(kept[i - 1].box);
        }
        if (apart) return kept;
    }
    return {};
}

}  // namespace

std::vector<PlacedPlotText> PlaceFixPlotTexts(QSize size, const FixPlot& plot) {
    const FixPlotSheet sheet = FixPlotSheetIn(size, plot);
    const QRectF frame(sheet.left, sheet.top, sheet.side, sheet.side);
    const QFontMetricsF metrics(kwui::StandardFont());
    const auto extent = [&](const PlotText& t) {
        return QSizeF(metrics.horizontalAdvance(QString::fromStdString(t.text)) + 2, metrics.height());
    };
    std::vector<PlacedPlotText> placed;

    // "DR" and "Fix": what may not cross them are the sights' lines and arrows, the ellipse (the
    // grid's light lines may) and the position symbols themselves.
    std::vector<QLineF> lines;
    std::vector<QRectF> symbols;
    for (const PlotPrimitive& primitive : plot.drawing) {
        if (const auto* s = std::get_if<PlotSegment>(&primitive); s != nullptr && !(s->colour == kPlotGrid)) {
            lines.emplace_back(sheet.pixel(s->x1, s->y1), sheet.pixel(s->x2, s->y2));
        } else if (const auto* e = std::get_if<PlotEllipse>(&primitive)) {
            // The ellipse's outline as a polygon of short chords.
            constexpr int kChords = 48;
            QPointF previous;
            for (int i = 0; i <= kChords; ++i) {
                const double t = 2 * astro::kPi * i / kChords;
                const double along = e->semiMajor * std::cos(t), across = e->semiMinor * std::sin(t);
                const double b = e->majorBearing * astro::kRadiansPerDegree;
                const QPointF point = sheet.pixel(e->x + along * std::sin(b) + across * std::cos(b),
                                                  e->y + along * std::cos(b) - across * std::sin(b));
                if (i > 0) lines.emplace_back(previous, point);
                previous = point;
            }
        } else if (const auto* m = std::get_if<PlotMark>(&primitive)) {
            const QPointF at = sheet.pixel(m->x, m->y);
            symbols.emplace_back(at.x() - 7, at.y() - 7, 14, 14);
        }
    }
    for (const PlotPrimitive& primitive : plot.drawing) {
        const auto* t = std::get_if<PlotText>(&primitive);
        if (t == nullptr || t->kind != PlotText::Kind::Mark) continue;
        const QPointF at = sheet.pixel(t->x, t->y);
        const QSizeF box = extent(*t);
        QRectF best;
        int fewest = -1;
        // Nearest first, round the point from below right; the first that nothing crosses.
        for (const double distance : {9.0, 15.0, 24.0, 36.0, 52.0}) {
            for (int k = 0; k < 16 && fewest != 0; ++k) {
                const double angle = (45 + 22.5 * k) * astro::kRadiansPerDegree;
                const QPointF u(std::cos(angle), std::sin(angle));  // picture y grows downward
                const double reach = distance + std::fabs(u.x()) * box.width() / 2 + std::fabs(u.y()) * box.height() / 2;
                QRectF candidate(QPointF(0, 0), box);
                candidate.moveCenter(at + u * reach);
                if (!Clear(candidate, frame, placed)) continue;
                int crossings = 0;
                for (const QLineF& line : lines) crossings += Crosses(line, candidate) ? 1 : 0;
                for (const QRectF& symbol : symbols) crossings += candidate.intersects(symbol) ? 1 : 0;
                if (fewest < 0 || crossings < fewest) {
                    fewest = crossings;
                    best = candidate;
                }
            }
            if (fewest == 0) break;
        }
        if (fewest < 0) best = BoxAt(at + QPointF(9, 0), PlotText::Anchor::LeftMiddle, box);  // a sheet too small
        placed.push_back({t, best});
    }

    // The labels of the lines and arrows, each at its first clear place.
    for (const PlotPrimitive& primitive : plot.drawing) {
        const auto* t = std::get_if<PlotText>(&primitive);
        if (t == nullptr || t->kind != PlotText::Kind::Label) continue;
        const QSizeF box = extent(*t);
        std::vector<PlotText::Place> places{{t->x, t->y, t->anchor}};
        places.insert(places.end(), t->alternatives.begin(), t->alternatives.end());
        QRectF best;
        double least = -1;
        for (const PlotText::Place& place : places) {
            const QRectF candidate = BoxAt(sheet.pixel(place.x, place.y), place.anchor, box);
            if (Clear(candidate, frame, placed)) {
                best = candidate;
                break;
            }
            // Failing a clear place, the one least covered that lies on the sheet.
            const double covered = OverlapArea(candidate, placed) + (frame.contains(candidate) ? 0 : 1e9);
            if (least < 0 || covered < least) {
                least = covered;
                best = candidate;
            }
        }
        placed.push_back({t, best});
    }

    // The grid's labels, as many as stand apart and clear of the others.
    for (const PlotText::Kind kind : {PlotText::Kind::LatitudeGrid, PlotText::Kind::LongitudeGrid}) {
        std::vector<PlacedPlotText> labels;
        for (const PlotPrimitive& primitive : plot.drawing) {
            const auto* t = std::get_if<PlotText>(&primitive);
            if (t != nullptr && t->kind == kind) labels.push_back({t, BoxAt(sheet.pixel(t->x, t->y), t->anchor, extent(*t))});
        }
        for (const PlacedPlotText& label : ThinnedGrid(labels)) {
            if (Clear(label.box, frame, placed)) placed.push_back(label);
        }
    }
    return placed;
}

FixPlotSheet FixPlotSheetIn(QSize size, const FixPlot& plot) {
    const QFontMetrics metrics(kwui::StandardFont());
    const int legend = LegendWidth(metrics, plot);
    FixPlotSheet s;
    s.side = std::max(0, std::min(size.width() - legend - 3 * kMargin, size.height() - 2 * kMargin));
    s.left = kMargin;
    s.top = (size.height() - s.side) / 2.0;
    s.west = plot.west;
    s.north = plot.north;
    const double span = plot.east - plot.west;
    s.pixelsPerMile = span > 0 ? s.side / span : 0;
    return s;
}

void PaintFixPlot(QImage& image, const FixPlot& plot) {
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(kwui::StandardFont());
    const FixPlotSheet sheet = FixPlotSheetIn(image.size(), plot);
    const QRectF frame(sheet.left, sheet.top, sheet.side, sheet.side);

    painter.save();
    painter.setClipRect(frame);
    const Painter paint{painter, sheet};
    const std::vector<PlacedPlotText> texts = PlaceFixPlotTexts(image.size(), plot);
    const auto write = [&painter](const PlacedPlotText& t, bool backed) {
        if (backed) painter.fillRect(t.box, Qt::white);
        painter.setPen(Colour(t.text->colour));
        painter.drawText(t.box, Qt::AlignCenter, QString::fromStdString(t.text->text));
    };
    const auto isGrid = [](const PlotText* t) { return t->kind == PlotText::Kind::LatitudeGrid || t->kind == PlotText::Kind::LongitudeGrid; };
    // The grid and its labels (on white, so its lines do not run through them), the sights' lines,
    // the marks and the ellipse over them, and the other texts on top.
    for (const PlotPrimitive& primitive : plot.drawing) {
        if (const auto* s = std::get_if<PlotSegment>(&primitive); s != nullptr && s->colour == kPlotGrid) paint(*s);
    }
    for (const PlacedPlotText& t : texts) {
        if (isGrid(t.text)) write(t, true);
    }
    for (const PlotPrimitive& primitive : plot.drawing) {
        const auto* s = std::get_if<PlotSegment>(&primitive);
        if (s == nullptr || !(s->colour == kPlotGrid)) std::visit(paint, primitive);
    }
    for (const PlacedPlotText& t : texts) {
        if (!isGrid(t.text)) write(t, false);
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // The legend at the right of the sheet, from its top.
    const QFontMetrics metrics(painter.font());
    const double left = sheet.left + sheet.side + 2 * kMargin;
    double baseline = sheet.top + metrics.ascent();
    for (const PlotLegendRow& row : plot.legend) {
        double x = left;
        if (row.sample) {
            const double middle = baseline - metrics.ascent() / 2.0 + 1;
            painter.setPen(Pen(row.colour, 2, row.dashed));
            painter.drawLine(QPointF(x, middle), QPointF(x + kSampleWidth, middle));
            x += kSampleWidth + 6;
        }
        painter.setPen(Colour(row.colour));
        painter.drawText(QPointF(x, baseline), QString::fromStdString(row.text));
        baseline += metrics.lineSpacing() + 2;
    }
}

// ---------------------------------------------------------------------------------------------

FixPlotView::FixPlotView(QWidget* parent) : QWidget(parent) {
    setObjectName("Pictureplot");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize FixPlotView::sizeHint() const {
    // A sheet of some 30 lines of text square beside the legend.
    const QFontMetrics metrics(kwui::StandardFont());
    const int side = (metrics.lineSpacing() + 2) * 30;
    const int legend = std::max(LegendWidth(metrics, plot_), metrics.horizontalAdvance(QLatin1Char('0')) * 34);
    return {side + legend + 3 * kMargin, side + 2 * kMargin};
}

void FixPlotView::setPlot(FixPlot plot) {
    plot_ = std::move(plot);
    updateGeometry();  // a longer legend wants more room
    render();
}

QString FixPlotView::text() const {
    QStringList rows;
    for (const PlotLegendRow& row : plot_.legend) rows.push_back(QString::fromStdString(row.text));
    return rows.join(QLatin1Char('\n'));
}

void FixPlotView::render() {
    if (width() <= 0 || height() <= 0) {
        picture_ = QImage();
        return;
    }
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    PaintFixPlot(picture_, plot_);
    update();
}

void FixPlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kwui::PaperColour());
    // The picture stays in its standard colours for the clipboard and the PNG; the theme is applied
    // as it shows.
    if (!picture_.isNull()) painter.drawImage(0, 0, kwui::ThemedPaper(picture_));
}

void FixPlotView::resizeEvent(QResizeEvent*) { render(); }

// ---------------------------------------------------------------------------------------------

FixPlotWindow::FixPlotWindow(QWidget* fixScreen) : QWidget(fixScreen, Qt::Window) {
    kwui::PrepareScreen(this, "Formplot", "Plot", kwui::Look::DarkCyanWindow);
    // Closed, it is only hidden, so "Plot" can show it again at once; the Fix screen it belongs to
    // deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    view_ = new FixPlotView(this);
    auto* copy = kwui::MakeButton(this, "Command1", "Copy to Clipboard");
    auto* save = kwui::MakeButton(this, "Command2", "Save as PNG");
    saved_ = kwui::MakeOutput(this, "outputsaved");
    saved_->setMinimumWidth(kwui::WidthFor(saved_, QString(24, u'0')));
    // A long path does not widen the window: what does not fit shows in the tooltip.
    saved_->setSizePolicy(QSizePolicy::Ignored, saved_->sizePolicy().verticalPolicy());

    auto* grid = new QGridLayout(this);
    grid->addWidget(view_, 0, 0);
    auto* commands = new QHBoxLayout;
    commands->addWidget(copy);
    commands->addWidget(save);
    commands->addWidget(saved_, 1);
    grid->addLayout(commands, 1, 0);
    grid->setRowStretch(0, 1);

    connect(copy, &QPushButton::clicked, this, &FixPlotWindow::copyToClipboard);
    connect(save, &QPushButton::clicked, this, &FixPlotWindow::saveChosen);
    copy->setFocus();
}

void FixPlotWindow::showPlot(FixPlot plot) {
    view_->setPlot(std::move(plot));
    saved_->clear();  // what was saved was the plot before
    saved_->setToolTip(QString());
}

const QImage& FixPlotWindow::picture() const { return view_->picture(); }

void FixPlotWindow::copyToClipboard() {
    kwui::BusyPointer busy;
    QGuiApplication::clipboard()->setImage(view_->picture());
}

bool FixPlotWindow::save(const QString& path) {
    kwui::BusyPointer busy;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (view_->picture().isNull() || !view_->picture().save(&buffer, "PNG")) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                          QStringLiteral("The plot could not be made into a picture, so nothing was saved."));
        return false;
    }
    try {
        kw::ReplaceFileContent(QFile::encodeName(path).toStdString(), std::string_view(png.constData(), png.size()));
    } catch (const kw::FileWriteError& e) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                          QStringLiteral("The plot could not be saved as %1: %2").arg(Shortened(path), QString::fromLocal8Bit(e.what())));
        return false;
    }
    return true;
}

void FixPlotWindow::saveChosen() {
    // First in the current folder, then where the last plot went.
    const QString suggested = lastSaved_.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("fix.png")) : lastSaved_;
    QString path = kwui::AskSaveFileName(this, QStringLiteral("Save the Plot as PNG"), suggested,
                                         QStringLiteral("PNG pictures (*.png)"), QStringLiteral("png"));
    if (path.isEmpty()) return;  // cancelled: nothing is saved
    // The picture is a PNG whatever the name says; the name says so too.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) path += QLatin1String(".png");
    saved_->clear();
    saved_->setToolTip(QString());
    if (!save(path)) return;
    saved_->setText(QStringLiteral("Saved as ") + path);
    saved_->setToolTip(saved_->text());
    lastSaved_ = path;
}

}  // namespace keelwright
