#include "keelwright/celestial/sight_entry_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

#include "astro/stars.h"
#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/core/format.h"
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
#include "common/ui/look.h"
#include "common/ui/program_options.h"
#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_screen.h"
#include "keelwright/celestial/sight_book.h"
#include "keelwright/celestial/sight_reduction.h"

namespace keelwright {
QWidget* OpenSightEntry(BodyPositionSource positions) {
    return kwui::OpenScreen(kwui::ScreenSlot<SightEntryScreen>(),
                            [&positions] { return new SightEntryScreen(std::move(positions)); });
}

void CloseSightEntry() { kwui::UnloadScreen(kwui::ScreenSlot<SightEntryScreen>()); }

SightEntryScreen::SightEntryScreen(BodyPositionSource positions) : positions_(std::move(positions)) {
    kwui::PrepareScreen(this, "Form2", "Sight Entry", kwui::Look::DarkCyanWindow);
    using kwui::EntryBox;
    using kwui::MakeTitle;
    auto* outer = new QGridLayout(this);

    // Date and time of the sight, UT, with "Today" and "Now".
    const char* dateNames[] = {"inputyear", "inputmonth", "inputday", "inputhour", "inputminute", "inputsecond"};
    const char* dateTitles[] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};
    auto* dates = new QGridLayout;
    EntryBox* dateBoxes[6];
    for (int i = 0; i < 6; ++i) {
        dates->addWidget(MakeTitle(this, QStringLiteral("Label%1").arg(10 + i), dateTitles[i]), 0, i);
        dateBoxes[i] = new EntryBox(this, dateNames[i]);
        dates->addWidget(dateBoxes[i], 1, i);
    }
    dates->addWidget(kwui::MakeUnit(this, "inputsecond", "UT"), 1, 6);
    year_ = dateBoxes[0];
    month_ = dateBoxes[1];
    day_ = dateBoxes[2];
    hour_ = dateBoxes[3];
    minute_ = dateBoxes[4];
    second_ = dateBoxes[5];
    auto* todayLabel = new kwui::ClickableLabel(this, "Label1", "Today");
    auto* nowLabel = new kwui::ClickableLabel(this, "Label2", "Now");
    dates->addWidget(todayLabel, 1, 7);
    dates->addWidget(nowLabel, 1, 8);
    dates->setColumnStretch(9, 1);
    outer->addLayout(dates, 0, 0, 1, 3);

    // The body, with the limb of the Sun and the Moon and the star list.
    bodies_ = kwui::AddBodyOptions(this, false);
    auto* bodyColumn = new QVBoxLayout;
    for (QRadioButton* option : bodies_.options) bodyColumn->addWidget(option);
    bodyColumn->addStretch();
    outer->addLayout(bodyColumn, 1, 0);
    auto* limbColumn = new QGridLayout;
    labellimb_ = MakeTitle(this, "Labellimb", "Limb");
    auto* checku = kwui::MakeCheck(this, "Checku", "U");
    auto* checkl = kwui::MakeCheck(this, "checkl", "L");
    checku_ = checku;
    checkl_ = checkl;
    limb_ = new kwui::HemispherePair(checkl, checku);
    limbColumn->addWidget(labellimb_, 0, 0);
    limbColumn->addWidget(checku, 0, 1);
    limbColumn->addWidget(checkl, 0, 2);
    limbColumn->addWidget(bodies_.stars, 1, 0, 1, 4);
    limbColumn->setColumnStretch(3, 1);
    kwui::KeepPlaceWhenHidden({labellimb_, checku, checkl});
    outer->addLayout(limbColumn, 1, 1);

    // The sight number, the sextant angle and what corrects it.
    auto* sightFields = new QWidget(this);
    kwui::FormGrid fields(sightFields);
    fields.grid()->setContentsMargins(0, 0, 0, 0);
    labelnum_ = kwui::MakeOutput(this, "Labelnum", " 1");
    fields.addRow(MakeTitle(this, "Labelsight", "Sight #"), {labelnum_});
    sexd_ = new EntryBox(this, "inputsexd");
    sexm_ = new EntryBox(this, "inputsexm");
    // Room for minutes to a hundredth at any font.
    sexm_->setMinimumWidth(kwui::WidthFor(sexm_, QStringLiteral("00.000")));
    fields.addRow(MakeTitle(this, "Label3", "Sextant Angle"),
                  {sexd_, kwui::MakeUnit(this, "inputsexd", "deg"), sexm_, kwui::MakeUnit(this, "inputsexm", "min")});
    heyeLabel_ = MakeTitle(this, "Label4", "Height of eye (m)");
    heye_ = new EntryBox(this, "inputheye");
    fields.addRow(heyeLabel_, {heye_});
    temp_ = new EntryBox(this, "inputtemp", "10");
    fields.addRow(MakeTitle(this, "Label5", "Temperature (C)"), {temp_});
    press_ = new EntryBox(this, "inputpress", "1010");
    fields.addRow(MakeTitle(this, "Label7", "Pressure (mb)"), {press_});
    dsohLabel_ = MakeTitle(this, "Label6", "Distance to obstruction (Nm)");
    dsoh_ = new EntryBox(this, "dsoh", QString(), false);
    fields.addRow(dsohLabel_, {dsoh_});
    kwui::KeepPlaceWhenHidden({heyeLabel_, heye_, dsohLabel_, dsoh_});
    dsohLabel_->hide();
    dsoh_->hide();
    fields.grid()->setRowStretch(6, 1);
    outer->addWidget(sightFields, 1, 2);

    // The kind of horizon, and the command.
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameStyle(QFrame::Box);
    auto* horizonColumn = new QVBoxLayout(frame);
    seahor_ = kwui::MakeOption(frame, "seahor", "Sea horizon");
    shortoh_ = kwui::MakeOption(frame, "shortoh", "Sea short of horizon");
    arth_ = kwui::MakeOption(frame, "arth", "Artificial horizon");
    for (QRadioButton* option : {seahor_, shortoh_, arth_}) horizonColumn->addWidget(option);
    horizons_ = new kwui::OptionGroup({seahor_, shortoh_, arth_}, 0);
    outer->addWidget(frame, 2, 0, 1, 2);
    auto* compute = kwui::MakeButton(this, "computesight", "Enter Sight");
    outer->addWidget(compute, 2, 2, Qt::AlignLeft | Qt::AlignBottom);
    outer->setColumnStretch(1, 1);

    year_->setLeaveCheck(kwui::YearCheck());
    month_->setLeaveCheck(kwui::RangeCheck(1, 12));
    day_->setLeaveCheck(kwui::RangeCheck(1, 31));
    hour_->setLeaveCheck(kwui::RangeCheck(0, 23));
    minute_->setLeaveCheck(kwui::RangeCheck(0, 59));
    second_->setLeaveCheck(kwui::RangeCheck(0, 59));
    sexd_->setLeaveCheck(kwui::RangeCheck(0, 89));
    sexm_->setLeaveCheck(kwui::RangeCheck(0, 59.9));

    connect(bodies_.group, &kwui::OptionGroup::chosenChanged, this, &SightEntryScreen::pickBody);
    connect(horizons_, &kwui::OptionGroup::chosenChanged, this, &SightEntryScreen::pickHorizon);
    // The first focus goes to the body, not to the year: leaving an empty year field would
    // show the year message before the user has typed anything.
    bodies_.options[0]->setFocus();

    connect(todayLabel, &kwui::ClickableLabel::clicked, this, &SightEntryScreen::today);
    connect(nowLabel, &kwui::ClickableLabel::clicked, this, &SightEntryScreen::now);
    connect(compute, &QPushButton::clicked, this, &SightEntryScreen::enterSight);
}

void SightEntryScreen::pickBody() {
    // The star list shows and hides with its option (the kit does it); the limb is the Sun's and the Moon's.
    const astro::Body body = bodies_.body();
    const bool limbed = body == astro::Body::Sun || body == astro::Body::Moon;
    labellimb_->setVisible(limbed);
    checku_->setVisible(limbed);
    checkl_->setVisible(limbed);
}

void SightEntryScreen::pickHorizon() {
    const bool eye = !arth_->isChecked();
    const bool obstruction = shortoh_->isChecked();
    heye_->setVisible(eye);
    heyeLabel_->setVisible(eye);
    dsoh_->setVisible(obstruction);
    dsohLabel_->setVisible(obstruction);
}

void SightEntryScreen::fill(double serial, bool withTime) {
    // A zone description or clock error that puts the date beyond the calendar is the trap's.
    kw::InstantTexts t;
    if (!kwui::RunTrapped(this, [&] { t = kw::FillTexts(serial); })) return;
    year_->setText(QString::fromStdString(t.year));
    month_->setText(QString::fromStdString(t.month));
    day_->setText(QString::fromStdString(t.day));
    if (!withTime) return;
    hour_->setText(QString::fromStdString(t.hour));
    minute_->setText(QString::fromStdString(t.minute));
    second_->setText(QString::fromStdString(t.second));
}

void SightEntryScreen::today() {
    // The zone description only: the clock error is not applied to the date.
    const kw::ZoneSettings zone = kw::ReadZoneSettings();
    fill(kw::ClockNow() + zone.zoneDescription / 24.0, false);
}

void SightEntryScreen::now() { fill(kw::UniversalTimeNow(), true); }

QString SightEntryScreen::bodyName() const {
    // The star as the list names it, without the blanks that fill its catalogue field; any other
    // body by its option's caption.
    if (bodies_.body() == astro::Body::Star) {
        const QListWidgetItem* star = bodies_.stars->currentItem();
        if (star == nullptr) return QString();
        QString name = star->text();
        while (name.endsWith(u' ')) name.chop(1);
        return name;
    }
    return QString(bodies_.options[static_cast<std::size_t>(bodies_.chosen())]->text()).remove(u'&');
}

void SightEntryScreen::enterSight() {
    kwui::BusyPointer busy;
    if (!bodies_.starChosen(this)) return;
    SightInput choice;
    choice.body = bodies_.body();
    choice.upperLimb = limb_->isNegative();
    choice.starIndex = bodies_.starIndex();
    choice.bodyName = bodyName().toStdString();
    choice.horizon = arth_->isChecked() ? HorizonKind::Artificial
                     : shortoh_->isChecked() ? HorizonKind::ShortOfHorizon
                                             : HorizonKind::Sea;
    AstroFixState& state = TheAstroFixState();
    // The source of the sight's place, as chosen now.
    const BodyPositionSource positions = positions_ ? positions_ : LibraryPositions(kwui::ChosenEphemeris());
    bool done = false;
    SightInput sight;
    kwui::RunTrapped(this, [&] {
        SightFieldValues v;
        v.year = year_->value();
        v.month = month_->value();
        v.day = day_->value();
        v.hour = hour_->value();
        v.minute = minute_->value();
        v.second = second_->value();
        v.sextantDegrees = sexd_->value();
        v.sextantMinutes = sexm_->value();
        v.heightOfEye = heye_->value();
        v.distanceToObstruction = dsoh_->value();
        v.temperature = temp_->value();
        v.pressure = press_->value();
        sight = SightInputFromFields(v, choice);
        try {
            ReduceSight(state, sight, positions(sight));
        } catch (const UnreducibleSight& e) {
            kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(e.what()));
            return;
        }
        done = true;
    });
    if (!done) return;  // nothing stored: the fields stay for the user to correct

    // Into the sight book; a book that takes no sight says so, and the fix goes on without it.
    try {
        AppendToSightBook(kSightBookFile, state, sight, state.sightCounter);
    } catch (const SightBookError& e) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), QString::fromStdString(e.what()));
    }

    labelnum_->setText(QString::fromStdString(kw::GeneralDouble(state.sightCounter + 1)));
    for (kwui::EntryBox* box : {hour_, minute_, second_, sexd_, sexm_}) box->clear();
    if (state.sightCounter < state.sightCount) return;
    handedOver_ = true;
    OpenFix();
    close();
}

void SightEntryScreen::closeEvent(QCloseEvent* event) {
    // Closed before the last sight: the fix is abandoned and the next one starts afresh.
    if (!handedOver_) EndAstroFix(TheAstroFixState());
    QWidget::closeEvent(event);
}

}  // namespace keelwright
