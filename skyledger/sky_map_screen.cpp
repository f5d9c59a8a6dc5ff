#include "skyledger/sky_map_screen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSizeF>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "astro/batch.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/drawing_surface.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/program_options.h"
#include "common/ui/theme.h"
#include "astro/datafile.h"
#include "skyledger/sky_map_plan.h"
#include "skyledger/sky_map_qt.h"

namespace skyledger {
namespace {

// A label of the map area: black on white.
QLabel* MapLabel(QWidget* parent, const QString& name, const QString& caption) {
    QLabel* label = kwui::MakeLabel(parent, name, caption);
    kwui::ApplyColours(label, kwui::Look::Paper);
    label->setAutoFillBackground(true);
    return label;
}

// Widgets side by side, at their own widths, from the left.
QWidget* Side(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    for (QWidget* w : widgets) line->addWidget(w);
    line->addStretch(1);
    return row;
}

// Below this the map could not be read; the window's layout keeps the free area at least so large.
constexpr int kSmallestMapWidth = 100;
constexpr int kSmallestMapHeight = 77;

}  // namespace

// ---------------------------------------------------------------------------------------------

SkyMapView::SkyMapView(QWidget* parent) : QWidget(parent) {
    setObjectName("skymap");
    setProperty(kwui::kDrawingUnitsProperty, QSizeF(180, 180));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void SkyMapView::draw(const std::vector<SkyMapPrimitive>& primitives) {
    if (picture_.size() != size()) picture_ = NewSkyMapImage(size());
    if (nightPicture_.size() != size()) nightPicture_ = NewNightSkyMapImage(size());
    PaintSkyMap(picture_, primitives);
    PaintSkyMap(nightPicture_, NightSkyMap(primitives));
    update();
}

void SkyMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kwui::PaperColour());
    // The standard picture is what the clipboard takes, whatever the theme.
    const QImage& shown = kwui::CurrentTheme() == kwui::Theme::Night ? nightPicture_ : picture_;
    if (!shown.isNull()) painter.drawImage(0, 0, shown);
}

void SkyMapView::resizeEvent(QResizeEvent*) {
    picture_ = NewSkyMapImage(size());
    nightPicture_ = NewNightSkyMapImage(size());
    PaintSkyMap(picture_, lastPlot_);
    PaintSkyMap(nightPicture_, NightSkyMap(lastPlot_));
}

void SkyMapView::mousePressEvent(QMouseEvent* event) {
    const SkyMapSurface surface = SkyMapSurfaceIn(width(), height());
    const QPoint at = event->position().toPoint();
    emit pressed(surface.unitsX(at.x()), surface.unitsY(at.y()));
}

// ---------------------------------------------------------------------------------------------

SkyMapScreen::SkyMapScreen() {
    PrepareAlmanacScreen(this, "Form26", "Draw a Skymap");
    // The map's own white window; the entry fields and boxes made below keep the almanac's colours.
    kwui::ApplyColours(this, kwui::Look::Paper);
    // A fixed border without a maximize button; it opens maximized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowState(Qt::WindowMaximized);

    date_ = AddDateFields(this, true, DateChecks::YearOnly);
    kwui::ClickableLabel* now = AddFillLabel(this, "Label7", "Now", date_, true);
    position_ = AddPositionFields(this);
    bw_ = kwui::MakeCheck(this, "Cbw", "BW");
    // Stars drawn by brightness; unchecked, each is a single point.
    magnitudes_ = kwui::MakeCheck(this, "Cmag", "Magnitudes");
    plan_ = kwui::MakeCheck(this, "Checkplan", "Show plan");
    QPushButton* compute = kwui::MakeButton(this, "Command1", "Compute and Plot Map");
    QPushButton* back = AddReturnButton(this, "Command2", "Return to Almanac Menu");
    QPushButton* copy = kwui::MakeButton(this, "Command3", "Copy Skymap to Clipboard");

    // Fields and answers as wide as their longest ordinary text, so the map gets the rest.
    std::vector<kwui::EntryBox*> whole = date_.boxes();
    whole.insert(whole.end(), {position_.latd, position_.lond});
    for (kwui::EntryBox* field : whole) field->setFixedWidth(kwui::WidthFor(field, QStringLiteral("00000")));
    for (kwui::EntryBox* field : {position_.latm, position_.lonm}) {
        field->setFixedWidth(kwui::WidthFor(field, QStringLiteral("00.00")));
    }

    answerobj_ = kwui::MakeOutput(this, "answerobj");
    answerobj_->setMinimumWidth(kwui::WidthFor(answerobj_, QStringLiteral("Rigil Kentaurus")));
    labelmag_ = MapLabel(this, "Labelmag", "Magnitude");
    answersmag_ = kwui::MakeOutput(this, "answersmag");
    QLabel* label5 = MapLabel(this, "Label5", "Altitude");
    answeraltd_ = kwui::MakeOutput(this, "answeraltd");
    answeraltm_ = kwui::MakeOutput(this, "answeraltm");
    QLabel* label6 = MapLabel(this, "Label6", "Azimuth");
    answeraz_ = kwui::MakeOutput(this, "answeraz");
    for (const auto& [answer, widest] : {std::pair{answeraltd_, "000"}, std::pair{answeraltm_, "00.0"},
                                         std::pair{answeraz_, "000.0"}, std::pair{answersmag_, "-0.0"}}) {
        answer->setMinimumWidth(kwui::WidthFor(answer, QString::fromLatin1(widest)));
    }

    area_ = new QWidget(this);
    area_->setObjectName("maparea");
    area_->setMinimumSize(kSmallestMapWidth, kSmallestMapHeight);
    area_->installEventFilter(this);
    view_ = new SkyMapView(area_);
    north_ = MapLabel(view_, "Label1", "N");
    south_ = MapLabel(view_, "Label2", "S");
    east_ = MapLabel(view_, "Label3", "E");
    west_ = MapLabel(view_, "Label4", "W");
    for (QLabel* letter : {north_, south_, east_, west_}) letter->adjustSize();

    connect(compute, &QPushButton::clicked, this, &SkyMapScreen::plot);
    connect(copy, &QPushButton::clicked, this, &SkyMapScreen::copyToClipboard);
    connect(view_, &SkyMapView::pressed, this, &SkyMapScreen::identify);

    // Left: the time fields with "Now" at the top, the answers and the copy command at the bottom.
    auto* left = new QWidget(this);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    auto* timePanel = new QWidget(left);
    kwui::FormGrid time(timePanel);
    const std::vector<kwui::EntryBox*> boxes = date_.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) time.addRow(date_.titles[i], {boxes[i]});
    time.addWide(now);
    time.grid()->setColumnStretch(2, 1);  // titles and fields keep their width; the rest is empty
    time.grid()->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(timePanel);
    leftColumn->addStretch(1);
    auto* answerPanel = new QWidget(left);
    kwui::FormGrid answers(answerPanel);
    answers.addWide(answerobj_);
    answers.addRow(labelmag_, {answersmag_});
    answers.addRow(label5, {Side(answerPanel, {answeraltd_, answeraltm_})}, "deg min");
    answers.addRow(label6, {answeraz_}, "deg");
    answers.grid()->setColumnStretch(2, 1);
    answers.grid()->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(answerPanel);

    // Right: latitude, longitude and "BW" at the top, the plot and return commands at the bottom.
    auto* right = new QWidget(this);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* placePanel = new QWidget(right);
    kwui::FormGrid place(placePanel);
    // Each title with its hemisphere boxes above its fields, so the column is no wider than its
    // commands and the map gets the width.
    place.addWide(Side(placePanel, {position_.latitudeTitle, position_.checkn, position_.checks}));
    place.addWide(Side(placePanel, {position_.latd, position_.latm, kwui::MakeUnit(placePanel, "inputlatm", "deg min")}));
    place.addWide(Side(placePanel, {position_.longitudeTitle, position_.checkw, position_.checke}));
    place.addWide(Side(placePanel, {position_.lond, position_.lonm, kwui::MakeUnit(placePanel, "inputlonm", "deg min")}));
    place.addWide(Side(placePanel, {bw_}));
    place.addWide(Side(placePanel, {magnitudes_}));
    place.addWide(Side(placePanel, {plan_}));
    place.grid()->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(placePanel);
    rightColumn->addStretch(1);
    rightColumn->addWidget(compute);
    rightColumn->addWidget(back);

    // The copy command at the bottom left, under the answers and the map, so the left column is
    // no wider than the answers.
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(left, 0, 0);
    outer->addWidget(area_, 0, 1);
    outer->addWidget(right, 0, 2, 2, 1);
    outer->addWidget(copy, 1, 0, 1, 2, Qt::AlignLeft);
    outer->setColumnStretch(1, 1);
    outer->setRowStretch(0, 1);

    // Its size when it is not maximized.
    resize(kwui::TwipsToPixels(14400, this), kwui::TwipsToPixels(10080, this));
    // The first focus goes to the plot command, so the fields show their design texts until visited.
    compute->setFocus();
}

bool SkyMapScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) placeSurface();
    return QWidget::eventFilter(watched, event);
}

void SkyMapScreen::placeSurface() {
    const SkyMapSurface s = SkyMapSurfaceIn(area_->width(), area_->height());
    const int left = static_cast<int>(std::lround(s.left));
    const int top = static_cast<int>(std::lround(s.top));
    view_->setGeometry(left, top, static_cast<int>(std::lround(s.left + s.width)) - left,
                       static_cast<int>(std::lround(s.top + s.height)) - top);
    // The letters at the surface's edges: N at the top and S at the bottom, about its middle; W at
    // the left and E at the right, at half its height.
    const int w = view_->width();
    const int h = view_->height();
    north_->move((w - north_->width()) / 2, 0);
    south_->move((w - south_->width()) / 2, h - south_->height());
    west_->move(0, (h - west_->height()) / 2);
    east_->move(w - east_->width(), (h - east_->height()) / 2);
}

SkyMapTexts SkyMapScreen::texts() const { return {date_.texts(), position_.texts()}; }

void SkyMapScreen::plot() {
    // The fields are read before anything is drawn: a value that cannot be read leaves the map and
    // its table as they were, so a click still names what is drawn.
    const SkyMapTexts entered = texts();
    SkyMapObserver observer;
    if (!kwui::RunReporting(this, [&] { observer = ReadSkyMapObserver(entered); })) return;

    const bool blackAndWhite = bw_->isChecked();
    const bool byMagnitude = magnitudes_->isChecked();
    SkyMapPlot result;
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        const astro::DataSnapshot data(kwui::ChosenEphemeris());
        result = ComputeSkyMap(observer, data);
        std::vector<SkyMapPrimitive> drawing = SkyMapDrawing(result.table, blackAndWhite, byMagnitude);
        // The planner's bodies named and its best triad joined, on the map's own picture.
        if (plan_->isChecked()) {
            drawing = WithSkyMapPlan(std::move(drawing), PlanSights(data, SkyMapPlanRequest(observer)), blackAndWhite);
        }
        // The disc covers what was drawn inside it before; what lies outside it stays.
        view_->draw(drawing);
        view_->keepForResize(std::move(drawing));
        table_ = std::move(result.table);
    });
    if (!done) return;
    caption_ = SkyMapCaption(observer);
    // The answers belonged to the map that was there before.
    for (QLabel* answer : {answerobj_, answersmag_, answeraltd_, answeraltm_, answeraz_}) answer->clear();
    // Objects that could not be computed are not plotted (a click never names them); say which.
    if (!result.failures.empty())
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                          QString::fromStdString(SkyMapFailureText(result.failures)));
}

void SkyMapScreen::copyToClipboard() {
    kwui::BusyPointer busy;
    QGuiApplication::clipboard()->setImage(SkyMapCopyPicture(view_->picture(), caption_));
}

void SkyMapScreen::identify(double x, double y) {
    const SkyMapAnswer answer = AnswerSkyMapClick(table_, x, y);
    if (answer.entry == 0) return;  // nothing plotted there: the labels keep their text
    kwui::ApplyFieldWrites(this, answer.writes);
    labelmag_->setVisible(answer.magnitudeVisible);
    answersmag_->setVisible(answer.magnitudeVisible);
}

}  // namespace skyledger
