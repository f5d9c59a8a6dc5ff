#include "keelwright/celestial/fix_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/core/errors.h"
#include "common/core/format.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/texts.h"
#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/celestial/fix_plot.h"
#include "keelwright/celestial/fix_plot_screen.h"
#include "keelwright/base/plotting_scales.h"

namespace keelwright {
namespace {

constexpr int kRowTwips = 250;
constexpr int kColumns[] = {5, 15, 25};  // where the fields of the table begin, from 1

}  // namespace

QWidget* OpenFix() {
    return kwui::OpenScreen(kwui::ScreenSlot<FixScreen>(), [] { return new FixScreen; });
}

void CloseFix() { kwui::UnloadScreen(kwui::ScreenSlot<FixScreen>()); }

FixTable::FixTable(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setFont(kwui::StandardFont(9.75));
    setAutoFillBackground(true);
    kwui::ApplyColours(this, kwui::Look::Paper);
}

int FixTable::rowPitch() const {
    // A row every 250 layout units, or the font's line when a larger font needs more.
    return std::max(kwui::TwipsToPixels(kRowTwips, this), fontMetrics().lineSpacing() + 2);
}

QSize FixTable::sizeHint() const {
    // The heading's width and a row for it and each sight.
    const QFontMetrics metrics(font());
    const int cell = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    return {8 + cell * 34, rowPitch() * (kMaxSights + 1) + 8};
}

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
    AstroFixState& state = TheAstroFixState();
    auto* grid = new QGridLayout(this);

    // The table of sights, with a tick box beside each sight's row.
    table_ = new FixTable(this);
    const int pitch = table_->rowPitch();
    table_->hide();
    grid->addWidget(table_, 0, 0, 1, 3);
    auto* tickColumn = new QVBoxLayout;
    tickColumn->setSpacing(0);
    tickColumn->setContentsMargins(0, 0, 0, 0);
    auto* useSight = kwui::MakeLabel(this, "Labelusesight", "Use sight");
    useSight->setFixedHeight(std::max(pitch, useSight->sizeHint().height()));
    useSight->hide();
    tickColumn->addWidget(useSight);
    // Check2_0 is the template of the boxes, never shown; box i stands beside row i of the table.
    for (int i = 0; i <= state.sightCount && i <= kMaxSights; ++i) {
        auto* box = kwui::MakeCheck(this, QStringLiteral("Check2_%1").arg(i), QString());
        box->setFixedSize(box->sizeHint().width(), pitch);
        box->hide();
        if (i > 0) tickColumn->addWidget(box);
        ticks_.push_back(box);
    }
    tickColumn->addStretch();
    grid->addLayout(tickColumn, 0, 3);

    // What the table's figures are in: its heading stays as it is.
    auto* tableUnits = kwui::MakeUnit(this, "Picture1", "Intercept in minutes ('), azimuth in degrees true");
    grid->addWidget(tableUnits, 1, 0, 1, 4);

    // The plotting scales, and the fix when it has been computed.
    grid->addWidget(kwui::MakeTitle(this, "Label1", "1 Degree of Latitude"), 2, 0);
    auto* dlat = kwui::MakeOutput(this, "answerdlat");
    auto* dlatRow = new QHBoxLayout;
    dlatRow->addWidget(dlat);
    dlatRow->addWidget(kwui::MakeUnit(this, "answerdlat", "nm"));
    grid->addLayout(dlatRow, 2, 1);
    grid->addWidget(kwui::MakeTitle(this, "Label2", "1 Degree of Longitude"), 3, 0);
    auto* dlon = kwui::MakeOutput(this, "answerdlon");
    auto* dlonRow = new QHBoxLayout;
    dlonRow->addWidget(dlon);
    dlonRow->addWidget(kwui::MakeUnit(this, "answerdlon", "nm"));
    grid->addLayout(dlonRow, 3, 1);

    const QFont big = kwui::StandardFont(12);
    auto* fixGrid = new QGridLayout;
    auto fixLabel = [&](QLabel* label, int row, int column) {
        label->setFont(big);
        label->hide();
        fixFields_.push_back(label);
        fixGrid->addWidget(label, row, column);
        return label;
    };
    fixLabel(kwui::MakeTitle(this, "latitudefix", "Latitude Fix"), 0, 0);
    latd_ = fixLabel(kwui::MakeOutput(this, "Latd"), 0, 1);
    latm_ = fixLabel(kwui::MakeOutput(this, "latm"), 0, 2);
    ns_ = fixLabel(kwui::MakeOutput(this, "ns"), 0, 3);
    fixLabel(kwui::MakeTitle(this, "longitudefix", "Longitude Fix"), 1, 0);
    lond_ = fixLabel(kwui::MakeOutput(this, "lond"), 1, 1);
    lonm_ = fixLabel(kwui::MakeOutput(this, "lonm"), 1, 2);
    ew_ = fixLabel(kwui::MakeOutput(this, "ew"), 1, 3);
    for (QWidget* w : fixFields_) kwui::KeepPlaceWhenHidden({w});
    // The fix fields take the room of their widest texts before they are first shown.
    for (QLabel* l : {latd_, lond_}) l->setMinimumWidth(kwui::WidthFor(l, QStringLiteral("0000")));
    for (QLabel* l : {latm_, lonm_}) l->setMinimumWidth(kwui::WidthFor(l, QStringLiteral("00.00")));
    for (QLabel* l : {ns_, ew_}) l->setMinimumWidth(kwui::WidthFor(l, QStringLiteral("North")));
    grid->addLayout(fixGrid, 2, 2, 2, 2);

    // Below the result: how good the fix is, and the warning when the sights disagree.
    judgement_ = kwui::MakeOutput(this, "labeljudgement");
    judgement_->setToolTip(QStringLiteral(
        "With every sight good to the sight accuracy, the true position lies within the 95% ellipse 95 times in "
        "100; its figures are the semi-axes, from the fix to the ellipse's edge."));
    // Room for its three lines and for a warning of four from the start, so the window keeps its size.
    judgement_->setMinimumHeight(judgement_->fontMetrics().lineSpacing() * 3 + 4);
    judgement_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kwui::KeepPlaceWhenHidden({judgement_});
    judgement_->hide();
    grid->addWidget(judgement_, 4, 0, 1, 4);
    warning_ = kwui::MakeOutput(this, "labelwarning");
    warning_->setWordWrap(true);
    warning_->setAutoFillBackground(true);
    kwui::ApplyColours(warning_, kwui::Look::Notice);
    warning_->setMinimumHeight(warning_->fontMetrics().lineSpacing() * 4 + 4);
    warning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kwui::KeepPlaceWhenHidden({warning_});
    warning_->hide();
    grid->addWidget(warning_, 5, 0, 1, 4);

    // The sight accuracy the fix is judged with, beside the command that judges it.
    auto* accuracyTitle = kwui::MakeTitle(this, "Labelaccuracy", "Sight accuracy (')");
    accuracy_ = new kwui::EntryBox(this, "inputaccuracy", KeptSightAccuracy());
    accuracy_->setFixedWidth(kwui::WidthFor(accuracy_, QStringLiteral("00.000")));
    accuracy_->setLeaveCheck([this](kwui::EntryBox&) { return sightAccuracy().has_value(); });
    auto* compute = kwui::MakeButton(this, "Command1", "Compute fix");
    auto* plot = kwui::MakeButton(this, "Command2", "Plot");
    auto* back = kwui::MakeButton(this, "endprogram", "Return to Menu");
    auto* commands = new QHBoxLayout;
    commands->addWidget(accuracyTitle);
    commands->addWidget(accuracy_);
    commands->addWidget(compute);
    commands->addWidget(plot);
    commands->addWidget(back);
    commands->addStretch();
    grid->addLayout(commands, 6, 0, 1, 4);
    connect(compute, &QPushButton::clicked, this, &FixScreen::computeFix);
    connect(plot, &QPushButton::clicked, this, &FixScreen::openPlot);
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
    dlat->setText(kwui::Q(kw::FormatPattern(Mlat(state.drLatitude), "00.00")));
    dlon->setText(kwui::Q(kw::FormatPattern(Mlon(state.drLatitude), "00.00")));
    // Until the first "Compute fix" the plot has the lines of position only.
    SightTicks ticks{};
    for (std::size_t i = 1; i < ticks_.size(); ++i) ticks[i] = true;
    judged_ = SightLinesOf(state, ticks);
}

QString& FixScreen::KeptSightAccuracy() {
    static QString kept = QStringLiteral("1.0");
    return kept;
}

std::optional<double> FixScreen::sightAccuracy() {
    double sigma = 0;
    try {
        sigma = accuracy_->value();
    } catch (const kw::ComputationError&) {
        sigma = 0;  // too large to read: refused below
    }
    if (sigma >= kLeastSightAccuracy && sigma <= kLargestSightAccuracy) {
        KeptSightAccuracy() = accuracy_->text();
        return sigma;
    }
    kwui::Beep();
    accuracy_->setText(KeptSightAccuracy());
    return std::nullopt;
}

void FixScreen::writeTable() {
    const AstroFixState& state = TheAstroFixState();
    table_->clearRows();
    table_->addRow(kwui::Q(FixTableHeading()));
    for (std::size_t i = 1; i < ticks_.size(); ++i) {
        table_->addRow(kwui::Q(FixTableRow(static_cast<int>(i), state.intercept[i], state.azimuth[i])));
    }
}

void FixScreen::showFixFields(bool shown) {
    for (QWidget* w : fixFields_) w->setVisible(shown);
}

void FixScreen::computeFix() {
    const std::optional<double> sigma = sightAccuracy();
    if (!sigma) return;
    AstroFixState& state = TheAstroFixState();
    SightTicks ticks{};
    for (std::size_t i = 1; i < ticks_.size(); ++i) ticks[i] = ticks_[i]->isChecked();
    const FixResult result = ComputeFix(state, ticks);
    writeTable();
    const bool shown = showResult(result);
    // A fix the screen could not show is neither judged nor plotted.
    judged_ = JudgeFix(state, ticks, shown ? result.outcome : FixOutcome::NoPosition, *sigma);
    showJudgement();
    followInPlot();
}

bool FixScreen::showResult(const FixResult& result) {
    switch (result.outcome) {
        case FixOutcome::OneLine: showFixFields(false); return false;
        case FixOutcome::ParallelLines:
        case FixOutcome::NoPosition:
            showFixFields(false);
            kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), kwui::Q(NoFixMessage(result.outcome)));
            return false;
        case FixOutcome::DrPosition:
        case FixOutcome::Fix: break;
    }
    showFixFields(false);  // until the new position is written, so no earlier one stays on show
    return kwui::RunTrapped(this, [&] {
        const FixTexts shown = FixTextsOf(result.latitude, result.longitude);
        latd_->setText(kwui::Q(shown.latd));
        latm_->setText(kwui::Q(shown.latm));
        ns_->setText(kwui::Q(shown.ns));
        lond_->setText(kwui::Q(shown.lond));
        lonm_->setText(kwui::Q(shown.lonm));
        ew_->setText(kwui::Q(shown.ew));
        showFixFields(true);
    });
}

void FixScreen::showJudgement() {
    QStringList lines;
    for (const std::string& line : JudgementLines(judged_)) lines.push_back(kwui::Q(line));
    judgement_->setText(lines.join(QLatin1Char('\n')));
    judgement_->setVisible(!lines.isEmpty());
    warning_->setText(kwui::Q(judged_.warning));
    warning_->setVisible(!judged_.warning.empty());
}

void FixScreen::followInPlot() {
    if (plot_) plot_->showPlot(FixPlotOf(TheAstroFixState(), judged_));
}

FixPlotWindow* FixScreen::plotWindow() const { return plot_.data(); }

void FixScreen::openPlot() {
    kwui::BusyPointer busy;
    if (!plot_) plot_ = new FixPlotWindow(this);
    followInPlot();
    plot_->show();
    plot_->raise();
    plot_->activateWindow();
}

void FixScreen::closeEvent(QCloseEvent* event) {
    EndAstroFix(TheAstroFixState());
    if (plot_) plot_->close();  // the plot belongs to this fix
    QWidget::closeEvent(event);
}

}  // namespace keelwright
