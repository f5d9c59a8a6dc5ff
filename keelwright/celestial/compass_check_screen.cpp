#include "keelwright/celestial/compass_check_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "astro/batch.h"
#include "common/core/numbers.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/hemisphere_pair.h"
#include "common/ui/look.h"
#include "common/ui/option_group.h"
#include "common/ui/program_options.h"
#include "keelwright/celestial/compass_check.h"
#include "keelwright/celestial/sight_texts.h"

namespace keelwright {

QWidget* OpenCompassCheck(const SwingDeviationEntry& enterSwingDeviation) {
    return kwui::OpenScreen(kwui::ScreenSlot<CompassCheckScreen>(),
                            [&enterSwingDeviation] { return new CompassCheckScreen(enterSwingDeviation); });
}

CompassCheckScreen::CompassCheckScreen(SwingDeviationEntry enterSwingDeviation)
    : enterSwingDeviation_(std::move(enterSwingDeviation)) {
    kwui::PrepareScreen(this, "Formcompass", "Compass Check by Azimuth or Amplitude", kwui::Look::CyanWindow);
    using kwui::EntryBox;
    using kwui::MakeTitle;
    auto* outer = new QGridLayout(this);

    outer->addWidget(AddWhenWhereAndBody(this, true, instant_, dr_, bodies_), 0, 0);

    auto* right = new QWidget(this);
    kwui::FormGrid check(right);
    check.grid()->setContentsMargins(0, 0, 0, 0);
    auto* byAzimuth = kwui::MakeOption(this, "Oazimuth", "By Azimuth");
    auto* byAmplitude = kwui::MakeOption(this, "Oamplitude", "By Amplitude");
    method_ = new kwui::OptionGroup({byAzimuth, byAmplitude}, 0);
    check.addRow(MakeTitle(this, "Labelmethod", "True bearing"), {byAzimuth, byAmplitude});
    rising_ = kwui::MakeOption(this, "Orising", "Rising");
    setting_ = kwui::MakeOption(this, "Osetting", "Setting");
    crossing_ = new kwui::OptionGroup({rising_, setting_}, 0);
    check.addRow(nullptr, {rising_, setting_});
    kwui::KeepPlaceWhenHidden({rising_, setting_});
    rising_->hide();
    setting_->hide();
    bearing_ = new EntryBox(this, "inputbearing");
    check.addRow(MakeTitle(this, "Labelbearing", "Bearing by Compass"), {bearing_}, "deg");
    variation_ = new EntryBox(this, "inputvar");
    QCheckBox* west = kwui::MakeCheck(this, "Cvarw", "W");
    QCheckBox* east = kwui::MakeCheck(this, "Cvare", "E");
    variationSide_ = new kwui::HemispherePair(west, east);
    check.addRow(MakeTitle(this, "Labelvar", "Variation (may stay empty)"), {variation_, west, east}, "deg");
    heading_ = new EntryBox(this, "inputhead");
    check.addRow(MakeTitle(this, "Labelhead", "Ship's Head by Compass"), {heading_}, "deg");
    bearing_->setLeaveCheck(kwui::RangeCheck(0, 360));
    variation_->setLeaveCheck(kwui::RangeCheck(0, 180));
    heading_->setLeaveCheck(kwui::RangeCheck(0, 360));
    trueBearing_ = AddResultRow(this, check, "Labeltrue", "True Bearing", "answerazimuth", "deg");
    amplitude_ = AddResultRow(this, check, "Labelamplitude", "Amplitude", "answeramplitude");
    error_ = AddResultRow(this, check, "Labelerror", "Compass Error", "answererror");
    deviation_ = AddResultRow(this, check, "Labeldev", "Deviation", "answerdev");
    check.grid()->setRowStretch(check.grid()->rowCount(), 1);  // the rows keep their height
    outer->addWidget(right, 0, 1, Qt::AlignTop);

    auto* compute = kwui::MakeButton(this, "Command1", "Compute Error");
    auto* card = kwui::MakeButton(this, "Command2", "Add to Deviation Card");
    auto* back = kwui::MakeButton(this, "Command3", "Return to Menu");
    auto* buttons = new QWidget(this);
    kwui::FormGrid row(buttons);
    row.grid()->setContentsMargins(0, 0, 0, 0);
    row.addButtons({compute, card, back});
    outer->addWidget(buttons, 1, 0, 1, 2);

    connect(method_, &kwui::OptionGroup::chosenChanged, this, &CompassCheckScreen::pickMethod);
    connect(compute, &QPushButton::clicked, this, &CompassCheckScreen::compute);
    connect(card, &QPushButton::clicked, this, &CompassCheckScreen::addToDeviationCard);
    connect(back, &QPushButton::clicked, this, [this] { kwui::CloseScreen(this); });
    bodies_.options[0]->setFocus();
}

void CompassCheckScreen::pickMethod() {
    // By amplitude the time is that of the rising or setting, found from the date alone.
    const bool amplitude = method_->chosen() == 1;
    rising_->setVisible(amplitude);
    setting_->setVisible(amplitude);
    instant_.showTime(!amplitude);
}

void CompassCheckScreen::compute() {
    kwui::BusyPointer busy;
    if (!bodies_.starChosen(this)) return;
    RunSightCommand(this, [&] {
        CompassCheckInput in;
        const DrPosition dr = dr_.read();
        in.drLatitude = dr.latitude;
        in.drLongitudeWest = dr.longitudeWest;
        in.instant = instant_.read();
        in.body = bodies_.body();
        in.star = bodies_.starIndex();
        in.bodyName = ChosenBodyName(bodies_);
        if (method_->chosen() == 1) {
            in.amplitude = crossing_->chosen() == 0 ? HorizonCrossing::Rising : HorizonCrossing::Setting;
        }
        in.compassBearing = bearing_->value();
        // An empty variation asks for the compass error alone.
        if (!variation_->text().trimmed().isEmpty()) in.variation = -variationSide_->apply(variation_->value());
        const CompassCheck check = WorkCompassCheck(astro::DataSnapshot(kwui::ChosenEphemeris()), in);
        trueBearing_->setText(QString::fromStdString(BearingText(check.trueBearing)));
        amplitude_->setText(check.amplitude ? QString::fromStdString(AmplitudeText(*check.amplitude, *in.amplitude))
                                            : QString());
        error_->setText(QString::fromStdString(EastWestText(check.compassError)));
        deviation_->setText(check.deviation ? QString::fromStdString(EastWestText(*check.deviation)) : QString());
        lastDeviation_ = check.deviation;
    });
}

void CompassCheckScreen::addToDeviationCard() {
    auto tell = [this](const QString& text) {
        kwui::ShowMessage(this, kwui::MessageIcon::Information, QString(), text);
    };
    if (!lastDeviation_) {
        tell(QStringLiteral("Compute the compass error with the variation first: the deviation card takes the "
                            "deviation."));
        return;
    }
    if (heading_->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Enter the ship's head by compass: the deviation card keeps the deviation of each "
                            "compass heading."));
        return;
    }
    double heading = 0;
    if (!kwui::RunTrapped(this, [&] { heading = heading_->value(); })) return;
    const QString deviation = QString::fromStdString(EastWestText(*lastDeviation_));
    const std::optional<int> row = SwingTableRow(heading);
    if (!row) {
        tell(QStringLiteral("The ship's head %1 by compass is not one of the swing table's eight headings (000, "
                            "045 ... 315, within 5 degrees): note the deviation %2 for that heading by hand.")
                 .arg(QString::fromStdString(BearingText(heading)), deviation));
        return;
    }
    const QString text = QString::fromStdString(SwingTableText(*lastDeviation_));
    if (enterSwingDeviation_ && enterSwingDeviation_(*row, text)) return;
    static const char* const kHeads[] = {"North (0)",   "Northeast (45)",  "East (90)",  "Southeast (135)",
                                         "South (180)", "Southwest (225)", "West (270)", "Northwest (315)"};
    tell(QStringLiteral("The deviation card is not open. Open Miscellaneous, Compass Deviation and Courses, choose "
                        "Swing the Ship and enter %1 (%2) under %3.")
             .arg(text, deviation, QString::fromLatin1(kHeads[*row])));
}

}  // namespace keelwright
