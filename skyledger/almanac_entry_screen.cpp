#include "skyledger/almanac_entry_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "common/core/zone_time.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "skyledger/almanac_reading.h"

namespace skyledger {
namespace {

std::string Text(const kwui::EntryBox* box) { return box != nullptr ? box->text().toStdString() : std::string(); }

kwui::EntryBox* AddField(QWidget* screen, std::vector<QLabel*>& titles, const QString& name, const QString& title,
                         const QString& text) {
    titles.push_back(kwui::MakeTitle(screen, QStringLiteral("title") + name.mid(5), title));
    return new kwui::EntryBox(screen, name, text);
}

}  // namespace

void FitToValues(const std::vector<kwui::EntryBox*>& boxes) {
    for (kwui::EntryBox* box : boxes) {
        box->setFixedWidth(kwui::WidthFor(box, QStringLiteral("-000.000")));
    }
}

void PrepareAlmanacScreen(QWidget* screen, const QString& name, const QString& caption) {
    kwui::PrepareScreen(screen, name, caption, kwui::Look::CyanWindow);
}

std::vector<kwui::EntryBox*> DateFields::boxes() const {
    std::vector<kwui::EntryBox*> all{year, month, day};
    if (hour != nullptr) all.insert(all.end(), {hour, minute, second});
    return all;
}

kw::InstantTexts DateFields::texts() const {
    return {Text(year), Text(month), Text(day), Text(hour), Text(minute), Text(second)};
}

astro::CalendarInstant DateFields::read() const { return ReadInstant(texts()); }

DateFields AddDateFields(QWidget* screen, bool withTime, DateChecks checks) {
    DateFields f;
    f.year = AddField(screen, f.titles, "inputyear", "Year", "2000");
    f.month = AddField(screen, f.titles, "inputmonth", "Month", "01");
    f.day = AddField(screen, f.titles, "inputday", "Day", "01");
    if (withTime) {
        f.hour = AddField(screen, f.titles, "inputhour", "Hour", "00");
        f.minute = AddField(screen, f.titles, "inputminute", "Minute", "00");
        f.second = AddField(screen, f.titles, "inputsecond", "Second", "00");
    }
    f.year->setLeaveCheck(kwui::YearCheck());
    if (checks == DateChecks::YearDateAndTime) {
        f.month->setLeaveCheck(kwui::RangeCheck(1, 12));
        f.day->setLeaveCheck(kwui::RangeCheck(1, 31));
        if (withTime) {
            f.hour->setLeaveCheck(kwui::RangeCheck(0, 23));
            f.minute->setLeaveCheck(kwui::RangeCheck(0, 59));
            f.second->setLeaveCheck(kwui::RangeCheck(0, 59));
        }
    }
    return f;
}

PositionTexts PositionFields::texts() const {
    return {Text(latd), Text(latm), Text(lond), Text(lonm), latitudePair->isNegative(), longitudePair->isNegative()};
}

double PositionFields::latitude() const { return ReadLatitude(texts()); }

double PositionFields::longitude() const { return ReadLongitude(texts()); }

PositionFields AddPositionFields(QWidget* screen) {
    PositionFields p;
    p.latitudeTitle = kwui::MakeTitle(screen, "titlelat", "Latitude");
    p.latd = new kwui::EntryBox(screen, "inputlatd", "00");
    p.latm = new kwui::EntryBox(screen, "inputlatm", "00.0");
    p.checkn = kwui::MakeCheck(screen, "Checkn", "N");
    p.checks = kwui::MakeCheck(screen, "Checks", "S");
    p.longitudeTitle = kwui::MakeTitle(screen, "titlelon", "Longitude");
    p.lond = new kwui::EntryBox(screen, "inputlond", "000");
    p.lonm = new kwui::EntryBox(screen, "inputlonm", "00.0");
    p.checkw = kwui::MakeCheck(screen, "Checkw", "W");
    p.checke = kwui::MakeCheck(screen, "Checke", "E");
    p.latitudePair = new kwui::HemispherePair(p.checkn, p.checks);
    p.longitudePair = new kwui::HemispherePair(p.checkw, p.checke);
    return p;
}

kwui::ClickableLabel* AddFillLabel(QWidget* screen, const QString& name, const QString& caption,
                                   const DateFields& fields, bool withTime) {
    auto* label = new kwui::ClickableLabel(screen, name, caption);
    QObject::connect(label, &kwui::ClickableLabel::clicked, label, [screen, fields, withTime] {
        kw::InstantTexts now;
        // Settings that put the date beyond the calendar: a message, and the fields stay.
        if (!kwui::RunReporting(screen, [&] { now = kw::FillTexts(kw::UniversalTimeNow()); })) return;
        fields.year->setText(QString::fromStdString(now.year));
        fields.month->setText(QString::fromStdString(now.month));
        fields.day->setText(QString::fromStdString(now.day));
        if (withTime && fields.hour != nullptr) {
            fields.hour->setText(QString::fromStdString(now.hour));
            fields.minute->setText(QString::fromStdString(now.minute));
            fields.second->setText(QString::fromStdString(now.second));
        }
    });
    return label;
}

QPushButton* AddReturnButton(QWidget* screen, const QString& name, const QString& caption) {
    QPushButton* button = kwui::MakeButton(screen, name, caption);
    QObject::connect(button, &QPushButton::clicked, screen, [screen] { kwui::CloseScreen(screen); });
    return button;
}

}  // namespace skyledger
