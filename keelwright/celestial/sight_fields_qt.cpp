#include "keelwright/celestial/sight_fields_qt.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/clock.h"
#include "common/core/zone_time.h"
#include "common/ui/body_options.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/hemisphere_pair.h"
#include "common/ui/option_group.h"
#include "keelwright/celestial/sight_failure.h"

namespace keelwright {
namespace {

std::string Typed(const kwui::EntryBox* box) { return box == nullptr ? std::string() : box->typed(); }

}  // namespace

astro::CalendarInstant DateTimeFields::read() const {
    return InstantFromFields({Typed(year), Typed(month), Typed(day), Typed(hour), Typed(minute), Typed(second)});
}

void DateTimeFields::showTime(bool shown) const {
    for (kwui::EntryBox* box : {hour, minute, second}) {
        if (box != nullptr) box->setVisible(shown);
    }
}

QWidget* AddWhenWhereAndBody(QWidget* screen, bool withTime, DateTimeFields& instant, DrFields& dr,
                             kwui::BodyOptions& bodies) {
    auto* column = new QWidget(screen);
    kwui::FormGrid where(column);
    where.grid()->setContentsMargins(0, 0, 0, 0);
    instant = AddDateTimeFields(screen, where, withTime);
    dr = AddDrFields(screen, where);
    bodies = kwui::AddBodyOptions(screen, false);
    auto* bodyRow = new QWidget(screen);
    auto* bodyColumns = new QHBoxLayout(bodyRow);
    bodyColumns->setContentsMargins(0, 0, 0, 0);
    auto* options = new QVBoxLayout;
    for (QRadioButton* option : bodies.options) options->addWidget(option);
    options->addStretch();
    bodyColumns->addLayout(options);
    bodyColumns->addWidget(bodies.stars, 1);
    where.addWide(bodyRow);
    return column;
}

DateTimeFields AddDateTimeFields(QWidget* screen, kwui::FormGrid& grid, bool withTime) {
    using kwui::EntryBox;
    DateTimeFields f;
    f.year = new EntryBox(screen, "inputyear");
    f.month = new EntryBox(screen, "inputmonth");
    f.day = new EntryBox(screen, "inputday");
    auto* today = new kwui::ClickableLabel(screen, "Label1", "Today");
    grid.addRow(kwui::MakeTitle(screen, "Labeldate", "Date (UT): Year Month Day"), {f.year, f.month, f.day, today});
    f.year->setLeaveCheck(kwui::YearCheck());
    f.month->setLeaveCheck(kwui::RangeCheck(1, 12));
    f.day->setLeaveCheck(kwui::RangeCheck(1, 31));
    kwui::ClickableLabel* now = nullptr;
    if (withTime) {
        f.hour = new EntryBox(screen, "inputhour");
        f.minute = new EntryBox(screen, "inputminute");
        f.second = new EntryBox(screen, "inputsecond");
        now = new kwui::ClickableLabel(screen, "Label2", "Now");
        grid.addRow(kwui::MakeTitle(screen, "Labeltime", "Time (UT): Hour Minute Second"),
                    {f.hour, f.minute, f.second, now});
        f.hour->setLeaveCheck(kwui::RangeCheck(0, 23));
        f.minute->setLeaveCheck(kwui::RangeCheck(0, 59));
        f.second->setLeaveCheck(kwui::RangeCheck(0, 59));
        kwui::KeepPlaceWhenHidden({f.hour, f.minute, f.second});
    }

    // Fills the fields from a date serial; a zone or clock error beyond the calendar is the trap's.
    auto fill = [screen, f](double serial, bool withTimeFields) {
        kw::InstantTexts t;
        if (!kwui::RunTrapped(screen, [&] { t = kw::FillTexts(serial); })) return;
        f.year->setText(QString::fromStdString(t.year));
        f.month->setText(QString::fromStdString(t.month));
        f.day->setText(QString::fromStdString(t.day));
        if (!withTimeFields || f.hour == nullptr) return;
        f.hour->setText(QString::fromStdString(t.hour));
        f.minute->setText(QString::fromStdString(t.minute));
        f.second->setText(QString::fromStdString(t.second));
    };
    // The zone description only: the clock error is not applied to the date.
    QObject::connect(today, &kwui::ClickableLabel::clicked, screen,
                     [fill] { fill(kw::ClockNow() + kw::ReadZoneSettings().zoneDescription / 24.0, false); });
    if (now != nullptr) {
        QObject::connect(now, &kwui::ClickableLabel::clicked, screen, [fill] { fill(kw::UniversalTimeNow(), true); });
    }
    return f;
}

DrPosition DrFields::read() const {
    DrFieldTexts t;
    t.latitudeDegrees = latitudeDegrees->typed();
    t.latitudeMinutes = latitudeMinutes->typed();
    t.longitudeDegrees = longitudeDegrees->typed();
    t.longitudeMinutes = longitudeMinutes->typed();
    t.south = latitudeSide->isNegative();
    t.east = longitudeSide->isNegative();
    return DrFromFields(t);
}

DrFields AddDrFields(QWidget* screen, kwui::FormGrid& grid) {
    using kwui::EntryBox;
    DrFields f;
    f.latitudeDegrees = new EntryBox(screen, "inputlatd");
    f.latitudeMinutes = new EntryBox(screen, "inputlatm");
    QCheckBox* north = kwui::MakeCheck(screen, "Checknorth", "N");
    QCheckBox* south = kwui::MakeCheck(screen, "Checksouth", "S");
    f.latitudeSide = new kwui::HemispherePair(north, south);
    grid.addRow(kwui::MakeTitle(screen, "Labellat", "DR Latitude (deg min)"),
                {f.latitudeDegrees, f.latitudeMinutes, north, south});
    f.longitudeDegrees = new EntryBox(screen, "inputlond");
    f.longitudeMinutes = new EntryBox(screen, "inputlonm");
    QCheckBox* west = kwui::MakeCheck(screen, "Checkwest", "W");
    QCheckBox* east = kwui::MakeCheck(screen, "Checkeast", "E");
    f.longitudeSide = new kwui::HemispherePair(west, east);
    grid.addRow(kwui::MakeTitle(screen, "Labellon", "DR Longitude (deg min)"),
                {f.longitudeDegrees, f.longitudeMinutes, west, east});
    f.latitudeDegrees->setLeaveCheck(kwui::RangeCheck(0, 90));
    f.latitudeMinutes->setLeaveCheck(kwui::RangeCheck(0, 59.9));
    f.longitudeDegrees->setLeaveCheck(kwui::RangeCheck(0, 180));
    f.longitudeMinutes->setLeaveCheck(kwui::RangeCheck(0, 59.9));
    return f;
}

astro::SextantObservation SextantFields::read() const {
    SextantFieldTexts t;
    t.degrees = degrees->typed();
    t.minutes = minutes->typed();
    t.heightOfEye = heightOfEye->typed();
    t.indexCorrection = indexCorrection->typed();
    t.temperature = temperature->typed();
    t.pressure = pressure->typed();
    t.distanceToObstruction = distance->typed();
    t.horizon = artificialHorizon->isChecked() ? astro::HorizonKind::Artificial
                : shortOfHorizon->isChecked() ? astro::HorizonKind::ShortOfHorizon
                                              : astro::HorizonKind::Sea;
    t.upperLimb = limb != nullptr && limb->isNegative();
    return SextantFromFields(t);
}

void SextantFields::showLimb(bool shown) const {
    if (limb == nullptr) return;
    limbLabel->setVisible(shown);
    limb->positive()->setVisible(shown);
    limb->negative()->setVisible(shown);
}

SextantFields AddSextantFields(QWidget* screen, kwui::FormGrid& grid, bool withLimb) {
    using kwui::EntryBox;
    using kwui::MakeTitle;
    SextantFields f;
    f.degrees = new EntryBox(screen, "inputsexd");
    f.minutes = new EntryBox(screen, "inputsexm");
    grid.addRow(MakeTitle(screen, "Labelsex", "Sextant Angle (deg min)"), {f.degrees, f.minutes});
    if (withLimb) {
        f.limbLabel = MakeTitle(screen, "Labellimb", "Limb");
        QCheckBox* upper = kwui::MakeCheck(screen, "Checku", "U");
        QCheckBox* lower = kwui::MakeCheck(screen, "checkl", "L");
        f.limb = new kwui::HemispherePair(lower, upper);
        grid.addRow(f.limbLabel, {lower, upper});
        kwui::KeepPlaceWhenHidden({f.limbLabel, upper, lower});
    }
    f.indexCorrection = new EntryBox(screen, "inputic", "0");
    grid.addRow(MakeTitle(screen, "Labelic", "Index Correction (min)"), {f.indexCorrection});
    f.heightLabel = MakeTitle(screen, "Label4", "Height of eye (m)");
    f.heightOfEye = new EntryBox(screen, "inputheye");
    grid.addRow(f.heightLabel, {f.heightOfEye});
    f.temperature = new EntryBox(screen, "inputtemp", "10");
    grid.addRow(MakeTitle(screen, "Label5", "Temperature (C)"), {f.temperature});
    f.pressure = new EntryBox(screen, "inputpress", "1010");
    grid.addRow(MakeTitle(screen, "Label7", "Pressure (mb)"), {f.pressure});

    auto* frame = new QFrame(screen);
    frame->setObjectName("Frame1");
    frame->setFrameStyle(QFrame::Box);
    auto* row = new QHBoxLayout(frame);
    f.seaHorizon = kwui::MakeOption(frame, "seahor", "Sea horizon");
    f.shortOfHorizon = kwui::MakeOption(frame, "shortoh", "Sea short of horizon");
    f.artificialHorizon = kwui::MakeOption(frame, "arth", "Artificial horizon");
    for (QRadioButton* option : {f.seaHorizon, f.shortOfHorizon, f.artificialHorizon}) row->addWidget(option);
    f.horizons = new kwui::OptionGroup({f.seaHorizon, f.shortOfHorizon, f.artificialHorizon}, 0);
    grid.addWide(frame);
    f.distanceLabel = MakeTitle(screen, "Label6", "Distance to obstruction (Nm)");
    f.distance = new EntryBox(screen, "dsoh", QString(), false);
    grid.addRow(f.distanceLabel, {f.distance});
    kwui::KeepPlaceWhenHidden({f.heightLabel, f.heightOfEye, f.distanceLabel, f.distance});
    f.distanceLabel->hide();
    f.distance->hide();

    f.degrees->setLeaveCheck(kwui::RangeCheck(0, 90));
    f.minutes->setLeaveCheck(kwui::RangeCheck(0, 59.9));
    // The height of eye is the sea horizon's; the distance the sea line's short of it.
    const SextantFields shown = f;
    QObject::connect(f.horizons, &kwui::OptionGroup::chosenChanged, screen, [shown] {
        const bool eye = !shown.artificialHorizon->isChecked();
        const bool obstruction = shown.shortOfHorizon->isChecked();
        shown.heightOfEye->setVisible(eye);
        shown.heightLabel->setVisible(eye);
        shown.distance->setVisible(obstruction);
        shown.distanceLabel->setVisible(obstruction);
    });
    return f;
}

bool RunSightCommand(QWidget* screen, const std::function<void()>& command) {
    bool done = false;
    kwui::RunTrapped(screen, [&] {
        try {
            command();
            done = true;
        } catch (const SightNotWorkable& e) {
            kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(e.what()));
        } catch (const astro::UncorrectableAltitude& e) {
            kwui::ShowMessage(screen, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(e.what()));
        }
    });
    return done;
}

std::string ChosenBodyName(const kwui::BodyOptions& bodies) {
    if (bodies.body() == astro::Body::Star) {
        const QListWidgetItem* star = bodies.stars->currentItem();
        return star == nullptr ? std::string() : star->text().trimmed().toStdString();
    }
    return QString(bodies.options[static_cast<std::size_t>(bodies.chosen())]->text()).remove(u'&').toStdString();
}

QLabel* AddResultRow(QWidget* screen, kwui::FormGrid& grid, const QString& titleName, const QString& title,
                     const QString& name, const QString& unit) {
    QLabel* output = kwui::MakeOutput(screen, name);
    grid.addRow(kwui::MakeTitle(screen, titleName, title), {output}, unit);
    return output;
}

}  // namespace keelwright
