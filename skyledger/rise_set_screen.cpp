#include "skyledger/rise_set_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "astro/batch.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/stale_outputs.h"
#include "common/ui/program_options.h"
#include "skyledger/entry_rows_qt.h"
#include "skyledger/rise_transit_set.h"

namespace skyledger {
namespace {

// The subject of each option, in the order the options stand.
constexpr std::array<RiseSetSubject, 9> kSubjects = {
    RiseSetSubject::Sun,     RiseSetSubject::Moon,          RiseSetSubject::Venus,
    RiseSetSubject::Mars,    RiseSetSubject::Jupiter,       RiseSetSubject::Saturn,
    RiseSetSubject::Star,    RiseSetSubject::CivilTwilight, RiseSetSubject::NauticalTwilight};

}  // namespace

RiseSetScreen::RiseSetScreen() {
    PrepareAlmanacScreen(this, "Form22", "Rise and Set Times");

    date_ = AddDateFields(this, false, DateChecks::YearOnly);
    kwui::ClickableLabel* today = AddFillLabel(this, "Label1", "Today", date_, false);
    position_ = AddPositionFields(this);
    bodies_ = kwui::AddBodyOptions(this, true);

    struct Row {
        const char* titleName;
        const char* caption;
        const char* resultName;
    };
    // Top to bottom; the captions' blanks line up the "(UT)" in the system font.
    static constexpr Row kRows[] = {{"Labelr", "Rise time       (UT)", "answerr"},
                                    {"Labelpvam", "Azimuth=90    (UT)", "answerpvam"},
                                    {"Labelt", "Upper Transit (UT)", "answert"},
                                    {"Labelpvpm", "Azimuth=270  (UT)", "answerpvpm"},
                                    {"Labels", "Set time         (UT)", "answers"}};
    auto* rows = new QGridLayout;
    int r = 0;
    for (const Row& row : kRows) {
        rows->addWidget(kwui::MakeTitle(this, row.titleName, row.caption), r, 0);
        QLabel* result = kwui::MakeOutput(this, row.resultName);
        // Wide enough for any time text, so the rows do not move when the first results show.
        result->setMinimumWidth(kwui::WidthFor(result, QStringLiteral("-00:00")));
        results_.push_back(result);
        rows->addWidget(result, r, 1);
        ++r;
    }
    rows->setRowStretch(r, 1);
    rows->setColumnStretch(2, 1);

    QPushButton* compute = kwui::MakeButton(this, "compute", "Compute Times");
    QPushButton* back = AddReturnButton(this, "Command1", "Return to Almanac Menu");
    connect(compute, &QPushButton::clicked, this, &RiseSetScreen::compute);

    // Layout: "Today"; the titles over the date and position fields, the hemisphere boxes stacked
    // beside their fields; the seven body options and, at the right below them, the twilights; the
    // star list, the result rows and the two commands side by side.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FillRow(today));

    auto* fields = new QGridLayout;
    FitToValues(date_.boxes());
    FitToValues({position_.latd, position_.latm, position_.lond, position_.lonm});
    AddPositionColumns(fields, this, position_, AddDateColumns(fields, date_, 0));
    outer->addLayout(LeftAligned(fields));

    auto* options = new QHBoxLayout;
    for (std::size_t i = 0; i < 7; ++i) options->addWidget(bodies_.options[i]);
    options->addStretch();
    outer->addLayout(options);
    auto* twilights = new QHBoxLayout;
    twilights->addStretch();
    twilights->addWidget(bodies_.options[8]);  // "Nautical Twilight", then "Civil Twilight"
    twilights->addWidget(bodies_.options[7]);
    outer->addLayout(twilights);

    auto* lower = new QHBoxLayout;
    bodies_.stars->setFixedWidth(bodies_.stars->fontMetrics().averageCharWidth() * 24);
    lower->addWidget(bodies_.stars, 0);
    lower->addLayout(rows, 1);
    lower->addLayout(CommandColumn(compute, back));
    outer->addLayout(lower, 1);

    // Rise, transit and set show from the first computation on; the prime-vertical rows show empty.
    kwui::KeepPlaceWhenHidden({results_[0], results_[2], results_[4]});
    for (QLabel* hidden : {results_[0], results_[2], results_[4]}) hidden->hide();
    // The first focus goes to the command, so the fields show their design texts until visited.
    compute->setFocus();
}

void RiseSetScreen::compute() {
    RiseSetEntry entry;
    entry.date = date_.texts();
    entry.position = position_.texts();
    const int chosen = bodies_.chosen();
    entry.subject = kSubjects[chosen >= 0 && chosen < static_cast<int>(kSubjects.size()) ? chosen : 0];
    entry.star = bodies_.starIndex();

    RiseSetPage page;
    // The busy pointer lasts while the library works; a message about a failure shows without it.
    // The results of an earlier command stay beside a failure dimmed, as no longer theirs.
    if (!bodies_.starChosen(this)) {
        kwui::OutputsBefore(this).failed();
        return;
    }
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        page = ComputeRiseSetPage(astro::DataSnapshot(kwui::ChosenEphemeris()), entry);
    });
    if (!done) return;
    for (QLabel* result : results_) result->show();
    kwui::ApplyFieldWrites(this, RiseSetWrites(page.rows));
}

}  // namespace skyledger
