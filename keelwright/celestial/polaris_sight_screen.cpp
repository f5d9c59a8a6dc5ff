#include "keelwright/celestial/polaris_sight_screen.h"

#include <QLabel>
#include <QPushButton>

#include "astro/batch.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/program_options.h"
#include "keelwright/celestial/polaris_sight.h"
#include "keelwright/celestial/sight_texts.h"

namespace keelwright {

QWidget* OpenPolarisSight() {
    return kwui::OpenScreen(kwui::ScreenSlot<PolarisSightScreen>(), [] { return new PolarisSightScreen; });
}

PolarisSightScreen::PolarisSightScreen() {
    kwui::PrepareScreen(this, "Formpolaris", "Latitude by Polaris", kwui::Look::CyanWindow);
    kwui::FormGrid grid(this);
    instant_ = AddDateTimeFields(this, grid, true);
    dr_ = AddDrFields(this, grid);
    sextant_ = AddSextantFields(this, grid, false);
    observed_ = AddResultRow(this, grid, "Labelho", "Observed Altitude (Ho)", "answerho");
    latitude_ = AddResultRow(this, grid, "Labelresult", "Latitude", "answerlat");
    azimuth_ = AddResultRow(this, grid, "Labelazimuth", "Azimuth of Polaris (true)", "answerazimuth", "deg");
    auto* compute = kwui::MakeButton(this, "Command1", "Compute Latitude");
    auto* back = kwui::MakeButton(this, "Command2", "Return to Menu");
    grid.addButtons({compute, back});
    connect(compute, &QPushButton::clicked, this, &PolarisSightScreen::compute);
    connect(back, &QPushButton::clicked, this, [this] { kwui::CloseScreen(this); });
    // The first focus goes to the command, not to the year, whose empty field would refuse being left.
    compute->setFocus();
}

void PolarisSightScreen::compute() {
    kwui::BusyPointer busy;
    RunSightCommand(this, [&] {
        PolarisSightInput in;
        const DrPosition dr = dr_.read();
        in.drLatitude = dr.latitude;
        in.drLongitudeWest = dr.longitudeWest;
        in.instant = instant_.read();
        in.sextant = sextant_.read();
        const PolarisSight sight = WorkPolarisSight(astro::DataSnapshot(kwui::ChosenEphemeris()), in);
        observed_->setText(QString::fromStdString(AltitudeText(sight.corrections.observedAltitude)));
        latitude_->setText(QString::fromStdString(LatitudeText(sight.latitude)));
        azimuth_->setText(QString::fromStdString(BearingText(sight.azimuth)));
    });
}

}  // namespace keelwright
