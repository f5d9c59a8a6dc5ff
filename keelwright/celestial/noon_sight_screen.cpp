#include "keelwright/celestial/noon_sight_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "astro/batch.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/option_group.h"
#include "common/ui/program_options.h"
#include "keelwright/celestial/noon_sight.h"
#include "keelwright/celestial/sight_texts.h"

namespace keelwright {

QWidget* OpenNoonSight() {
    return kwui::OpenScreen(kwui::ScreenSlot<NoonSightScreen>(), [] { return new NoonSightScreen; });
}

NoonSightScreen::NoonSightScreen() {
    kwui::PrepareScreen(this, "Formnoon", "Latitude by Meridian Altitude", kwui::Look::CyanWindow);
    auto* outer = new QGridLayout(this);

    // Left: when and where, and the body.
    outer->addWidget(AddWhenWhereAndBody(this, false, date_, dr_, bodies_), 0, 0);

    // Right: the sextant altitude and the side the body bears.
    auto* right = new QWidget(this);
    kwui::FormGrid sight(right);
    sight.grid()->setContentsMargins(0, 0, 0, 0);
    sextant_ = AddSextantFields(this, sight, true);
    auto* fromDr = kwui::MakeOption(this, "Obeardr", "From DR");
    auto* north = kwui::MakeOption(this, "Obearn", "North");
    auto* south = kwui::MakeOption(this, "Obears", "South");
    bearing_ = new kwui::OptionGroup({fromDr, north, south}, 0);
    sight.addRow(kwui::MakeTitle(this, "Labelbearing", "Body bears"), {fromDr, north, south});
    outer->addWidget(right, 0, 1, Qt::AlignTop);

    // Below: the results and the commands.
    auto* results = new QWidget(this);
    kwui::FormGrid answers(results);
    answers.grid()->setContentsMargins(0, 0, 0, 0);
    passage_ = AddResultRow(this, answers, "Labelpassage", "Meridian Passage (UT)", "answerpassage");
    declination_ = AddResultRow(this, answers, "Labeldec", "Declination", "answerdec");
    altitude_ = AddResultRow(this, answers, "Labelalt", "Meridian Altitude at DR", "answeralt");
    observed_ = AddResultRow(this, answers, "Labelho", "Observed Altitude (Ho)", "answerho");
    side_ = AddResultRow(this, answers, "Labelside", "Body bore", "answerside");
    latitude_ = AddResultRow(this, answers, "Labelresult", "Latitude", "answerlat");
    auto* passage = kwui::MakeButton(this, "Command1", "Compute Passage");
    auto* latitude = kwui::MakeButton(this, "Command2", "Compute Latitude");
    auto* back = kwui::MakeButton(this, "Command3", "Return to Menu");
    answers.addButtons({passage, latitude, back});
    outer->addWidget(results, 1, 0, 1, 2);

    connect(bodies_.group, &kwui::OptionGroup::chosenChanged, this, [this] {
        const astro::Body body = bodies_.body();
        sextant_.showLimb(body == astro::Body::Sun || body == astro::Body::Moon);
    });
    connect(passage, &QPushButton::clicked, this, [this] { compute(false); });
    connect(latitude, &QPushButton::clicked, this, [this] { compute(true); });
    connect(back, &QPushButton::clicked, this, [this] { kwui::CloseScreen(this); });
    // The first focus goes to the body, not to the year, whose empty field would refuse being left.
    bodies_.options[0]->setFocus();
}

void NoonSightScreen::compute(bool withLatitude) {
    kwui::BusyPointer busy;
    if (!bodies_.starChosen(this)) return;
    RunSightCommand(this, [&] {
        NoonSightInput in;
        const DrPosition dr = dr_.read();
        in.drLatitude = dr.latitude;
        in.drLongitudeWest = dr.longitudeWest;
        in.date = date_.read();
        in.body = bodies_.body();
        in.star = bodies_.starIndex();
        in.bodyName = ChosenBodyName(bodies_);
        constexpr MeridianBearing kBearings[] = {MeridianBearing::FromDr, MeridianBearing::North,
                                                 MeridianBearing::South};
        in.bearing = kBearings[bearing_->chosen()];
        if (withLatitude) in.sextant = sextant_.read();
        const NoonSight sight = WorkNoonSight(astro::DataSnapshot(kwui::ChosenEphemeris()), in);
        passage_->setText(QString::fromStdString(TimeOfDayText(sight.passage.seconds)));
        declination_->setText(QString::fromStdString(LatitudeText(sight.declination)));
        altitude_->setText(QString::fromStdString(AltitudeText(sight.meridianAltitude)));
        const bool worked = sight.latitude.has_value();
        observed_->setText(worked ? QString::fromStdString(AltitudeText(sight.corrections->observedAltitude)) : QString());
        side_->setText(worked ? (sight.bearsSouth ? QStringLiteral("South") : QStringLiteral("North")) : QString());
        latitude_->setText(worked ? QString::fromStdString(LatitudeText(*sight.latitude)) : QString());
    });
}

}  // namespace keelwright
