#include "skyledger/sight_plan_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "astro/batch.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/option_group.h"
#include "common/ui/program_options.h"
#include "skyledger/entry_rows_qt.h"
#include "skyledger/result_table_qt.h"
#include "skyledger/sight_plan_page.h"
#include "skyledger/star_triads.h"

namespace skyledger {
namespace {

constexpr int kTimeOption = 2;  // picktime, in the order of the instant options

}  // namespace

SightPlanScreen::SightPlanScreen() {
    PrepareAlmanacScreen(this, "Form27", "Plan the Sights");

    date_ = AddDateFields(this, true, DateChecks::YearOnly);
    kwui::ClickableLabel* now = AddFillLabel(this, "Label2", "Now", date_, true);
    position_ = AddPositionFields(this);

    QRadioButton* evening = kwui::MakeOption(this, "pickevening", "Evening (end of civil twilight)");
    QRadioButton* morning = kwui::MakeOption(this, "pickmorning", "Morning (start of civil twilight)");
    QRadioButton* atTime = kwui::MakeOption(this, "picktime", "At the UT time");
    when_ = new kwui::OptionGroup({evening, morning, atTime}, 0);
    QRadioButton* selected = kwui::MakeOption(this, "pickselected", "57 selected stars");
    QRadioButton* all = kwui::MakeOption(this, "pickall", "All 173 stars");
    stars_ = new kwui::OptionGroup({selected, all}, 0);

    eye_ = new kwui::EntryBox(this, "inputheye", "0");
    ic_ = new kwui::EntryBox(this, "inputic", "0.0");
    low_ = new kwui::EntryBox(this, "inputlow", "15");
    high_ = new kwui::EntryBox(this, "inputhigh", "75");

    // A time typed, or the present one filled in, is the instant to plan for.
    for (kwui::EntryBox* box : {date_.hour, date_.minute, date_.second}) {
        connect(box, &QLineEdit::textEdited, this, [this] { when_->choose(kTimeOption); });
    }
    connect(now, &kwui::ClickableLabel::clicked, this, [this] { when_->choose(kTimeOption); });

    QPushButton* compute = kwui::MakeButton(this, "Command1", "Plan the Sights");
    QPushButton* back = AddReturnButton(this, "Command2", "Return to Almanac Menu");
    connect(compute, &QPushButton::clicked, this, &SightPlanScreen::plan);

    time_ = kwui::MakeOutput(this, "answertime");
    time_->setMinimumWidth(kwui::WidthFor(time_, QStringLiteral("00:00:00 UT")));
    table_ = MakeResultTable(this, "listplan", {"Body", "Hc", "Zn", "Mag", "Hs"},
                             {"Rigil Kentaurus", "00 00.0", "000.0", "-0.0", "-00 00.0"});
    for (int k = 1; k <= 3; ++k) {
        QLabel* triad = kwui::MakeOutput(this, QStringLiteral("answertriad%1").arg(k));
        // Room for three long names, so a plan's triads never show cut.
        triad->setMinimumWidth(
            kwui::WidthFor(triad, QStringLiteral("Rigil Kentaurus, Kaus Australis, Zubenelgenubi: gap 000.0 deg")));
        triads_.push_back(triad);
    }
    QLabel* rule = kwui::MakeLabel(this, "Labelrule", QString::fromUtf8(kTriadRule));

    // Layout: "Now"; the date and time fields under their titles; the instant options; the position;
    // the sextant's height of eye and index correction and the altitude band; the stars; then the
    // table of bodies beside the commands, and the triads with their rule below.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FillRow(now));

    auto* dates = new QGridLayout;
    FitToValues(date_.boxes());
    FitToValues({position_.latd, position_.latm, position_.lond, position_.lonm, eye_, ic_, low_, high_});
    const int timeColumn = AddDateColumns(dates, date_, 0, 0, 3) + 1;
    dates->addWidget(kwui::MakeUnit(this, "inputday", "UT date"), 1, timeColumn - 1);
    dates->addWidget(kwui::MakeUnit(this, "inputsecond", "UT"), 1, AddDateColumns(dates, date_, timeColumn, 3, 6));
    outer->addLayout(LeftAligned(dates));

    auto* instants = new QHBoxLayout;
    for (QRadioButton* option : {evening, morning, atTime}) instants->addWidget(option);
    instants->addStretch();
    outer->addLayout(instants);

    outer->addLayout(LeftAligned(PositionRows(this, position_)));

    auto* sextant = new QHBoxLayout;
    sextant->addWidget(kwui::MakeTitle(this, "Labelheye", "Height of eye"));
    sextant->addWidget(eye_);
    sextant->addWidget(kwui::MakeUnit(this, "inputheye", "m"));
    sextant->addSpacing(eye_->width() / 2);
    sextant->addWidget(kwui::MakeTitle(this, "Labelic", "Index correction"));
    sextant->addWidget(ic_);
    sextant->addWidget(kwui::MakeUnit(this, "inputic", "min"));
    sextant->addStretch();
    outer->addLayout(sextant);
    auto* band = new QHBoxLayout;
    band->addWidget(kwui::MakeTitle(this, "Labelband", "Altitudes from"));
    band->addWidget(low_);
    band->addWidget(kwui::MakeUnit(this, "inputlow", "to"));
    band->addWidget(high_);
    band->addWidget(kwui::MakeUnit(this, "inputhigh", "deg"));
    band->addStretch();
    outer->addLayout(band);

    auto* starRow = new QHBoxLayout;
    starRow->addWidget(selected);
    starRow->addWidget(all);
    starRow->addStretch();
    outer->addLayout(starRow);

    auto* lower = new QHBoxLayout;
    auto* results = new QVBoxLayout;
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(kwui::MakeTitle(this, "Labeltime", "Planned for"));
    timeRow->addWidget(time_);
    timeRow->addStretch();
    results->addLayout(timeRow);
    table_->setMinimumHeight(table_->fontMetrics().height() * 12);
    results->addWidget(table_, 1);
    lower->addLayout(results, 1);
    lower->addLayout(CommandColumn(compute, back));
    outer->addLayout(lower, 1);

    auto* triads = new QGridLayout;
    triads->addWidget(kwui::MakeTitle(this, "Labeltriads", "Best triads"), 0, 0);
    for (int k = 0; k < 3; ++k) triads->addWidget(triads_[static_cast<std::size_t>(k)], k, 1);
    triads->setColumnStretch(1, 1);
    outer->addLayout(triads);
    outer->addWidget(rule);

    // The first focus goes to the command, so the fields show their design texts until visited.
    compute->setFocus();
}

void SightPlanScreen::clearResults() {
    time_->clear();
    ClearResultRows(table_);
    for (QLabel* triad : triads_) triad->clear();
}

void SightPlanScreen::plan() {
    SightPlanEntry entry;
    entry.instant = date_.texts();
    entry.position = position_.texts();
    static constexpr PlanInstant kInstants[] = {PlanInstant::Evening, PlanInstant::Morning, PlanInstant::Given};
    entry.when = kInstants[when_->chosen() == 1 || when_->chosen() == kTimeOption ? when_->chosen() : 0];
    entry.heightOfEye = eye_->typed();
    entry.indexCorrection = ic_->typed();
    entry.bandLow = low_->typed();
    entry.bandHigh = high_->typed();
    entry.allStars = stars_->chosen() == 1;

    SightPlanPage page;
    QString noTwilight;
    // The busy pointer lasts while the library works; a message about a failure shows without it.
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        try {
            page = ComputeSightPlanPage(astro::DataSnapshot(kwui::ChosenEphemeris()), entry);
        } catch (const NoTwilight& e) {
            noTwilight = QString::fromStdString(e.what());
        }
    });
    // No body of an earlier plan stays beside a failure.
    clearResults();
    if (!done) return;
    if (!noTwilight.isEmpty()) {
        // Not a fault of the computation: the sky has no twilight to plan for that day.
        kwui::ShowMessage(this, kwui::MessageIcon::Information, QString(), noTwilight);
        return;
    }
    time_->setText(QString::fromStdString(page.time));
    ShowResultRows(table_, page.rows);
    for (std::size_t k = 0; k < page.triads.size() && k < triads_.size(); ++k) {
        triads_[k]->setText(QString::fromStdString(page.triads[k]));
    }
    if (!page.failures.empty()) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(page.failures));
    }
}

}  // namespace skyledger
