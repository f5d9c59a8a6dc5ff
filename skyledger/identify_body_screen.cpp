#include "skyledger/identify_body_screen.h"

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
#include "common/ui/hemisphere_pair.h"
#include "common/ui/option_group.h"
#include "common/ui/program_options.h"
#include "skyledger/identify_body_page.h"
#include "skyledger/entry_rows_qt.h"
#include "skyledger/result_table_qt.h"

namespace skyledger {
namespace {

constexpr int kObservedOption = 1;  // pickobserved

}  // namespace

IdentifyBodyScreen::IdentifyBodyScreen() {
    PrepareAlmanacScreen(this, "Form28", "Identify a Body");

    date_ = AddDateFields(this, true, DateChecks::YearOnly);
    kwui::ClickableLabel* now = AddFillLabel(this, "Label2", "Now", date_, true);
    position_ = AddPositionFields(this);

    altd_ = new kwui::EntryBox(this, "inputaltd", "00");
    altm_ = new kwui::EntryBox(this, "inputaltm", "00.0");
    QRadioButton* sextant = kwui::MakeOption(this, "picksextant", "Sextant altitude");
    QRadioButton* observed = kwui::MakeOption(this, "pickobserved", "Observed altitude (Ho)");
    altitudeKind_ = new kwui::OptionGroup({sextant, observed}, 0);
    eye_ = new kwui::EntryBox(this, "inputheye", "0");
    ic_ = new kwui::EntryBox(this, "inputic", "0.0");
    azimuth_ = new kwui::EntryBox(this, "inputaz", "000.0");
    error_ = new kwui::EntryBox(this, "inputerror", "0.0");
    QCheckBox* east = kwui::MakeCheck(this, "Checkerre", "E");
    QCheckBox* west = kwui::MakeCheck(this, "Checkerrw", "W");
    errorSide_ = new kwui::HemispherePair(east, west);
    connect(altitudeKind_, &kwui::OptionGroup::chosenChanged, this, &IdentifyBodyScreen::pickAltitude);

    QPushButton* compute = kwui::MakeButton(this, "Command1", "Identify");
    QPushButton* back = AddReturnButton(this, "Command2", "Return to Almanac Menu");
    connect(compute, &QPushButton::clicked, this, &IdentifyBodyScreen::identify);

    struct Row {
        const char* titleName;
        const char* caption;
        const char* resultName;
        const char* widest;
    };
    static constexpr Row kRows[] = {{"Labeldec", "Declination", "answerdec", "N00 00.0"},
                                    {"Labellha", "LHA", "answerlha", "000 00.0"},
                                    {"Labelsha", "SHA", "answersha", "000 00.0"},
                                    {"Labelgha", "GHA", "answergha", "000 00.0"},
                                    {"Labelzn", "True azimuth", "answerzn", "000.0"}};
    auto* rows = new QGridLayout;
    int r = 0;
    for (const Row& row : kRows) {
        rows->addWidget(kwui::MakeTitle(this, row.titleName, row.caption), r, 0);
        QLabel* result = kwui::MakeOutput(this, row.resultName);
        // Wide enough for its text, so the rows do not move when the first results show.
        result->setMinimumWidth(kwui::WidthFor(result, QString::fromLatin1(row.widest)));
        rows->addWidget(result, r, 1);
        results_.push_back(result);
        ++r;
    }
    QLabel* nearest = kwui::MakeOutput(this, "answernearest");
    // Room for the longest thing it says, so the answer never shows cut.
    nearest->setText(QString::fromStdString(NoCandidateText()));
    nearest->setMinimumWidth(nearest->sizeHint().width());
    nearest->clear();
    results_.push_back(nearest);
    rows->setColumnStretch(2, 1);
    candidates_ = MakeResultTable(this, "listcandidates", {"Body", "Distance (deg)"}, {"Rigil Kentaurus", "0.0"});

    // Layout: "Now"; the date and time fields; the position; the altitude with its kind, the height of
    // eye and index correction; the azimuth and compass error; then the results beside the commands.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FillRow(now));

    auto* dates = new QGridLayout;
    FitToValues(date_.boxes());
    FitToValues({position_.latd, position_.latm, position_.lond, position_.lonm, altd_, altm_, eye_, ic_, azimuth_,
                 error_});
    dates->addWidget(kwui::MakeUnit(this, "inputsecond", "UT"), 1, AddDateColumns(dates, date_, 0));
    outer->addLayout(LeftAligned(dates));

    outer->addLayout(LeftAligned(PositionRows(this, position_)));

    auto* sight = new QGridLayout;
    sight->addWidget(kwui::MakeTitle(this, "Labelalt", "Altitude"), 0, 0, Qt::AlignVCenter);
    sight->addWidget(altd_, 0, 1);
    sight->addWidget(kwui::MakeUnit(this, "inputaltd", "deg"), 0, 2);
    sight->addWidget(altm_, 0, 3);
    sight->addWidget(kwui::MakeUnit(this, "inputaltm", "min"), 0, 4);
    sight->addLayout(Stacked(sextant, observed), 0, 5, 1, 3);
    sight->addWidget(kwui::MakeTitle(this, "Labelheye", "Height of eye"), 1, 0);
    sight->addWidget(eye_, 1, 1);
    sight->addWidget(kwui::MakeUnit(this, "inputheye", "m"), 1, 2);
    sight->addWidget(kwui::MakeTitle(this, "Labelic", "Index correction"), 1, 3, 1, 3);
    sight->addWidget(ic_, 1, 6);
    sight->addWidget(kwui::MakeUnit(this, "inputic", "min"), 1, 7);
    sight->addWidget(kwui::MakeTitle(this, "Labelaz", "Azimuth"), 2, 0, Qt::AlignVCenter);
    sight->addWidget(azimuth_, 2, 1);
    sight->addWidget(kwui::MakeUnit(this, "inputaz", "deg"), 2, 2);
    sight->addWidget(kwui::MakeTitle(this, "Labelerror", "Compass error"), 2, 3, 1, 3, Qt::AlignVCenter);
    sight->addWidget(error_, 2, 6);
    sight->addWidget(kwui::MakeUnit(this, "inputerror", "deg"), 2, 7);
    sight->addLayout(Stacked(east, west), 2, 8);
    sight->addWidget(kwui::MakeLabel(this, "Labeltrue", "(0 for a true azimuth)"), 2, 9);
    outer->addLayout(LeftAligned(sight));

    auto* lower = new QHBoxLayout;
    auto* answers = new QVBoxLayout;
    answers->addLayout(rows);
    answers->addStretch();
    lower->addLayout(answers, 1);
    candidates_->setMinimumHeight(candidates_->fontMetrics().height() * 8);
    lower->addWidget(candidates_, 1);
    lower->addLayout(CommandColumn(compute, back));
    outer->addLayout(lower, 1);
    auto* nearestRow = new QHBoxLayout;
    nearestRow->addWidget(kwui::MakeTitle(this, "Labelnearest", "Nearest"));
    nearestRow->addWidget(nearest, 1);
    outer->addLayout(nearestRow);

    // The first focus goes to the command, so the fields show their design texts until visited.
    compute->setFocus();
}

void IdentifyBodyScreen::pickAltitude(int option) {
    // An observed altitude is corrected already: the sextant's height of eye and index error do not
    // apply to it.
    const bool sextant = option != kObservedOption;
    eye_->setEnabled(sextant);
    ic_->setEnabled(sextant);
}

void IdentifyBodyScreen::identify() {
    IdentifyEntry entry;
    entry.instant = date_.texts();
    entry.position = position_.texts();
    entry.altitudeDegrees = altd_->typed();
    entry.altitudeMinutes = altm_->typed();
    entry.observed = altitudeKind_->chosen() == kObservedOption;
    entry.heightOfEye = eye_->typed();
    entry.indexCorrection = ic_->typed();
    entry.azimuth = azimuth_->typed();
    entry.compassError = error_->typed();
    entry.compassErrorWest = errorSide_->isNegative();

    IdentifyPage page;
    // The busy pointer lasts while the library works; a message about a failure shows without it.
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        page = ComputeIdentifyPage(astro::DataSnapshot(kwui::ChosenEphemeris()), entry);
    });
    // No answer of an earlier sight stays beside a failure.
    for (QLabel* result : results_) result->clear();
    ClearResultRows(candidates_);
    if (!done) return;
    const std::string texts[] = {page.declination, page.lha, page.sha, page.gha, page.trueAzimuth, page.nearest};
    for (std::size_t i = 0; i < results_.size(); ++i) results_[i]->setText(QString::fromStdString(texts[i]));
    ShowResultRows(candidates_, page.candidates);
    if (!page.failures.empty()) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(page.failures));
    }
}

}  // namespace skyledger
