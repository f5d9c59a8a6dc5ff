#include "keelwright/celestial/fix_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "common/core/format.h"
#include "common/ui/controls.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/celestial/plotting_scales.h"

namespace keelwright {
namespace {

QPointer<QWidget>& Slot() {
    static QPointer<QWidget> slot;
    return slot;
}

using kwui::Place;

constexpr int kRowTwips = 250;
constexpr int kColumns[] = {5, 15, 25};  // where the fields of the table begin, from 1
constexpr int kTableTop = 10;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QWidget* OpenFix() {
    return kwui::OpenScreen(Slot(), [] { return new FixScreen; });
}

void CloseFix() { kwui::UnloadScreen(Slot()); }

FixTable::FixTable(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFont(kwui::StandardFont(9.75));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

int FixTable::rowPitch() const { return kwui::TwipsToPixels(kRowTwips, this); }

void FixTable::clearRows() {
    rows_.clear();
    update();
}

void FixTable::addRow(const QString& row) {
    rows_.push_back(row);
    update();
}

void FixTable::paintEvent(QPaintEvent*) {
    // Each field is drawn at its character column, a column being the width of a digit (the widest
    // common cell of a bold font), so the columns line up whatever the font's pitch. A field begins
    // at one of the table's columns where the character before it is blank.
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int cell = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    for (int r = 0; r < rows_.size(); ++r) {
        const QString& row = rows_[r];
        const int baseline = r * rowPitch() + metrics.ascent() + 2;
        std::vector<int> starts{0};
        for (int column : kColumns) {
            const int i = column - 1;
            if (i > 0 && i < row.size() && row[i - 1] == u' ') starts.push_back(i);
        }
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const int from = starts[k];
            const int to = k + 1 < starts.size() ? starts[k + 1] : static_cast<int>(row.size());
            QString field = row.mid(from, to - from);
            while (field.endsWith(u' ')) field.chop(1);
            // A leading blank is the sign's place: it keeps a cell, so digits line up under a minus.
            int at = from;
            while (at < from + field.size() && field[at - from] == u' ') ++at;
            painter.drawText(4 + at * cell, baseline, field.mid(at - from));
        }
    }
}

FixScreen::FixScreen() {
    kwui::PrepareScreen(this, "Form3", "Fix", kwui::Look::DarkCyanWindow);
    resize(600, 330);
    AstroFixState& state = TheAstroFixState();

    table_ = new FixTable(this);
    const int pitch = table_->rowPitch();
    Place(table_, 10, kTableTop, 330, pitch * (kMaxSights + 1) + 8);
    table_->hide();
    auto* useSight = Place(kwui::MakeLabel(this, "Labelusesight", "Use sight"), 350, kTableTop - 2, 90, pitch);
    useSight->hide();

    // Check2_0 is the template at the top; box i stands beside row i of the table.
    for (int i = 0; i <= state.sightCount && i <= kMaxSights; ++i) {
        auto* box = kwui::MakeCheck(this, QStringLiteral("Check2_%1").arg(i), QString());
        box->setGeometry(375, kTableTop + i * pitch, 24, pitch);
        box->hide();
        ticks_.push_back(box);
    }

    const int below = kTableTop + pitch * (kMaxSights + 1) + 20;
    Place(kwui::MakeTitle(this, "Label1", "1 Degree of Latitude"), 10, below, 160);
    auto* dlat = Place(kwui::MakeOutput(this, "answerdlat"), 175, below, 70);
    Place(kwui::MakeTitle(this, "Label2", "1 Degree of Longitude"), 10, below + 30, 160);
    auto* dlon = Place(kwui::MakeOutput(this, "answerdlon"), 175, below + 30, 70);

    const QFont big = kwui::StandardFont(12);
    auto fixLabel = [&](QLabel* label, int x, int y, int width) {
        label->setFont(big);
        Place(label, x, y, width, 28);
        label->hide();
        fixFields_.push_back(label);
        return label;
    };
    fixLabel(kwui::MakeTitle(this, "latitudefix", "Latitude Fix"), 260, below, 140);
    latd_ = fixLabel(kwui::MakeOutput(this, "Latd"), 405, below, 45);
    latm_ = fixLabel(kwui::MakeOutput(this, "latm"), 455, below, 60);
    ns_ = fixLabel(kwui::MakeOutput(this, "ns"), 520, below, 70);
    fixLabel(kwui::MakeTitle(this, "longitudefix", "Longitude Fix"), 260, below + 34, 140);
    lond_ = fixLabel(kwui::MakeOutput(this, "lond"), 405, below + 34, 45);
    lonm_ = fixLabel(kwui::MakeOutput(this, "lonm"), 455, below + 34, 60);
    ew_ = fixLabel(kwui::MakeOutput(this, "ew"), 520, below + 34, 70);

    auto* compute = Place(kwui::MakeButton(this, "Command1", "Compute fix"), 10, below + 80, 140, 32);
    auto* back = Place(kwui::MakeButton(this, "endprogram", "Return to Menu"), 170, below + 80, 140, 32);
    connect(compute, &QPushButton::clicked, this, &FixScreen::computeFix);
    connect(back, &QPushButton::clicked, this, [this] {
        EndAstroFix(TheAstroFixState());
        kwui::CloseScreen(this);
    });

    // Loading: keep the first intercepts and azimuths, tick every sight, list them.
    SaveSightsForFix(state);
    for (std::size_t i = 1; i < ticks_.size(); ++i) ticks_[i]->setChecked(true);
    table_->show();
    useSight->show();
    writeTable();
    for (std::size_t i = 1; i < ticks_.size(); ++i) ticks_[i]->show();
    dlat->setText(Q(kw::FormatPattern(Mlat(state.drLatitude), "00.00")));
    dlon->setText(Q(kw::FormatPattern(Mlon(state.drLatitude), "00.00")));
}

void FixScreen::writeTable() {
    const AstroFixState& state = TheAstroFixState();
    table_->clearRows();
    table_->addRow(Q(FixTableHeading()));
    for (std::size_t i = 1; i < ticks_.size(); ++i) {
        table_->addRow(Q(FixTableRow(static_cast<int>(i), state.intercept[i], state.azimuth[i])));
    }
}

void FixScreen::showFixFields(bool shown) {
    for (QWidget* w : fixFields_) w->setVisible(shown);
}

void FixScreen::computeFix() {
    AstroFixState& state = TheAstroFixState();
    SightTicks ticks{};
    for (std::size_t i = 1; i < ticks_.size(); ++i) ticks[i] = ticks_[i]->isChecked();
    const FixResult result = ComputeFix(state, ticks);
    writeTable();
    switch (result.outcome) {
        case FixOutcome::OneLine: showFixFields(false); return;
        case FixOutcome::ParallelLines:
            showFixFields(false);
            kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                              QStringLiteral("The lines of position of the ticked sights are parallel, so they give "
                                             "no fix. Leave one of them out or add a sight of another azimuth."));
            return;
        case FixOutcome::DrPosition:
        case FixOutcome::Fix: break;
    }
    showFixFields(false);  // until the new position is written, so no earlier one stays on show
    kwui::RunTrapped(this, [&] {
        const FixDisplay shown = FixDisplayOf(result.latitude, result.longitude);
        latd_->setText(Q(kw::FormatPattern(shown.latitudeDegrees, "00")));
        latm_->setText(Q(kw::FormatPattern(shown.latitudeMinutes, "00.0")));
        ns_->setText(Q(shown.latitudeSide));
        lond_->setText(Q(kw::FormatPattern(shown.longitudeDegrees, "000")));
        lonm_->setText(Q(kw::FormatPattern(shown.longitudeMinutes, "00.0")));
        ew_->setText(Q(shown.longitudeSide));
        showFixFields(true);
    });
}

void FixScreen::closeEvent(QCloseEvent* event) {
    EndAstroFix(TheAstroFixState());
    QWidget::closeEvent(event);
}

}  // namespace keelwright
