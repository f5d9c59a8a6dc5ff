#include "skyledger/altaz_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "astro/batch.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/stale_outputs.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/program_options.h"
#include "skyledger/altitude_azimuth.h"
#include "skyledger/entry_rows_qt.h"

namespace skyledger {
AltAzScreen::AltAzScreen() {
    PrepareAlmanacScreen(this, "Form23", "Altitudes and Azimuths");

    date_ = AddDateFields(this, true, DateChecks::YearOnly);
    kwui::ClickableLabel* now = AddFillLabel(this, "Label2", "Now", date_, true);
    bodies_ = kwui::AddBodyOptions(this, false);
    position_ = AddPositionFields(this);

    // The result rows: title, results, their units.
    QLabel* ab = kwui::MakeTitle(this, "ab", QString());  // the side of the horizon, on red
    kwui::MarkAsOutput(ab);
    QLabel* altd = kwui::MakeOutput(this, "answeraltd");
    QLabel* altm = kwui::MakeOutput(this, "answeraltm");
    QLabel* azd = kwui::MakeOutput(this, "answerazd");
    QLabel* azm = kwui::MakeOutput(this, "answerazm");
    QLabel* calt = kwui::MakeOutput(this, "answercalt");
    QLabel* caz = kwui::MakeOutput(this, "answercaz");
    results_ = {ab, altd, altm, azd, azm, calt, caz};
    hiddenAtStart_ = {ab, altd, altm, azd};
    // Wide enough for the widest text, so the rows do not move when the first results show.
    for (QLabel* degrees : {altd, azd}) degrees->setMinimumWidth(kwui::WidthFor(degrees, QStringLiteral("000")));
    for (QLabel* minutes : {altm, azm, calt, caz}) {
        minutes->setMinimumWidth(kwui::WidthFor(minutes, QStringLiteral("-00.0")));
    }
    ab->setMinimumWidth(kwui::WidthFor(ab, QStringLiteral("below the horizon")));

    // Degrees, minutes and the side in columns; a rate's unit spans the columns after it.
    auto* rows = new QGridLayout;
    const QString rate = QStringLiteral("min of arc / min");
    rows->addWidget(kwui::MakeTitle(this, "Labelalt", "Altitude"), 0, 0);
    rows->addWidget(altd, 0, 1);
    rows->addWidget(kwui::MakeUnit(this, "answeraltd", "deg"), 0, 2);
    rows->addWidget(altm, 0, 3);
    rows->addWidget(kwui::MakeUnit(this, "answeraltm", "min"), 0, 4);
    rows->addWidget(ab, 0, 5);
    rows->addWidget(kwui::MakeTitle(this, "Label1", "Altitude change"), 1, 0);
    rows->addWidget(calt, 1, 1);
    rows->addWidget(kwui::MakeUnit(this, "answercalt", rate), 1, 2, 1, 4);
    rows->addWidget(kwui::MakeTitle(this, "Labelaz", "Azimuth"), 2, 0);
    rows->addWidget(azd, 2, 1);
    rows->addWidget(kwui::MakeUnit(this, "answerazd", "deg"), 2, 2);
    rows->addWidget(azm, 2, 3);
    rows->addWidget(kwui::MakeUnit(this, "answerazm", "min"), 2, 4);
    rows->addWidget(kwui::MakeTitle(this, "Label3", "Azimuth change"), 3, 0);
    rows->addWidget(caz, 3, 1);
    rows->addWidget(kwui::MakeUnit(this, "answercaz", rate), 3, 2, 1, 4);
    rows->setRowStretch(4, 1);
    rows->setColumnStretch(6, 1);

    QPushButton* compute = kwui::MakeButton(this, "Command1", "Compute Altitude and Azimuth");
    QPushButton* back = AddReturnButton(this, "Command2", "Return to Almanac Menu");
    connect(compute, &QPushButton::clicked, this, &AltAzScreen::compute);

    // Layout: "Now"; the titles over the six date and time fields; the body options; the titles over
    // the position fields, the hemisphere boxes stacked beside their fields; the star list, the result
    // rows and the two commands side by side.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FillRow(now));

    auto* dates = new QGridLayout;
    FitToValues(date_.boxes());
    FitToValues({position_.latd, position_.latm, position_.lond, position_.lonm});
    dates->addWidget(kwui::MakeUnit(this, "inputsecond", "UT"), 1, AddDateColumns(dates, date_, 0));
    outer->addLayout(LeftAligned(dates));

    auto* options = new QHBoxLayout;
    for (QRadioButton* option : bodies_.options) options->addWidget(option);
    options->addStretch();
    outer->addLayout(options);

    outer->addLayout(LeftAligned(PositionRows(this, position_)));

    auto* lower = new QHBoxLayout;
    bodies_.stars->setFixedWidth(bodies_.stars->fontMetrics().averageCharWidth() * 24);
    lower->addWidget(bodies_.stars, 0);
    lower->addLayout(rows, 1);
    lower->addLayout(CommandColumn(compute, back));
    outer->addLayout(lower, 1);

    // The altitude, its side and the azimuth's degrees show from the first computation on; the
    // azimuth's minutes and the two rates show empty.
    for (QLabel* hidden : hiddenAtStart_) {
        kwui::KeepPlaceWhenHidden({hidden});
        hidden->hide();
    }
    // The first focus goes to the command, so the fields show their design texts until visited.
    compute->setFocus();
}

void AltAzScreen::compute() {
    AltAzEntry entry;
    entry.instant = date_.texts();
    entry.position = position_.texts();
    entry.body = bodies_.body();
    entry.star = bodies_.starIndex();

    AltAzPage page;
    // The busy pointer lasts while the library works; a message about a failure shows without it.
    // The results of an earlier command stay beside a failure dimmed, as no longer theirs.
    if (!bodies_.starChosen(this)) {
        kwui::OutputsBefore(this).failed();
        return;
    }
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        page = ComputeAltAzPage(astro::DataSnapshot(kwui::ChosenEphemeris()), entry);
    });
    if (!done) return;
    for (QLabel* shown : hiddenAtStart_) shown->show();
    kwui::ApplyFieldWrites(this, AltAzWrites(page));
}

}  // namespace skyledger
