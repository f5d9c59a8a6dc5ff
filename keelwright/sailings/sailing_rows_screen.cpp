#include "keelwright/sailings/sailing_rows_screen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/form_grid.h"
#include "common/ui/hemisphere_pair.h"

namespace keelwright {

PositionRow AddPositionRow(kwui::FormGrid& grid, QWidget* screen, const PositionNames& names) {
    PositionRow row;
    row.degrees = new kwui::EntryBox(screen, names.degrees);
    row.minutes = new kwui::EntryBox(screen, names.minutes);
    auto* positive = kwui::MakeCheck(screen, names.positive, names.positiveCaption);
    auto* negative = kwui::MakeCheck(screen, names.negative, names.negativeCaption);
    grid.addRow(kwui::MakeTitle(screen, names.titleName, names.title), {row.degrees, row.minutes, positive, negative},
                "deg min");
    row.pair = new kwui::HemispherePair(positive, negative);
    return row;
}

PassageFields PassageRows::fields() const {
    PassageFields p;
    p.inputlatsd = Text(startLat.degrees);
    p.inputlatsm = Text(startLat.minutes);
    p.startSouth = startLat.pair->isNegative();
    p.inputlonsd = Text(startLon.degrees);
    p.inputlonsm = Text(startLon.minutes);
    p.startEast = startLon.pair->isNegative();
    p.inputlatdd = Text(destinationLat.degrees);
    p.inputlatdm = Text(destinationLat.minutes);
    p.destinationSouth = destinationLat.pair->isNegative();
    p.inputlondd = Text(destinationLon.degrees);
    p.inputlondm = Text(destinationLon.minutes);
    p.destinationEast = destinationLon.pair->isNegative();
    return p;
}

PassageRows AddPassageRows(kwui::FormGrid& grid, QWidget* screen) {
    PassageRows rows;
    rows.startLat = AddPositionRow(
        grid, screen, {"Label1", "Starting Latitude", "inputlatsd", "inputlatsm", "Cnorths", "N", "Csouths", "S"});
    rows.startLon = AddPositionRow(
        grid, screen, {"Label2", "Starting Longitude", "inputlonsd", "inputlonsm", "Cwests", "W", "Ceasts", "E"});
    rows.destinationLat = AddPositionRow(
        grid, screen, {"Label3", "Destination Latitude", "inputlatdd", "inputlatdm", "cnorthd", "N", "csouthd", "S"});
    rows.destinationLon = AddPositionRow(
        grid, screen, {"Label4", "Destination Longitude", "inputlondd", "inputlondm", "cwestd", "W", "ceastd", "E"});
    return rows;
}

AnswerRow AddAnswerRow(kwui::FormGrid& grid, QWidget* screen, const PositionNames& names, bool positiveChecked) {
    AnswerRow row;
    row.degrees = kwui::MakeOutput(screen, names.degrees);
    row.minutes = kwui::MakeOutput(screen, names.minutes);
    row.positive = kwui::MakeAnswerBox(screen, names.positive, names.positiveCaption);
    row.negative = kwui::MakeAnswerBox(screen, names.negative, names.negativeCaption);
    row.positive->setChecked(positiveChecked);
    grid.addRow(kwui::MakeTitle(screen, names.titleName, names.title),
                {row.degrees, row.minutes, row.positive, row.negative}, "deg min");
    return row;
}

void ShowSense(const AnswerRow& row, bool negative) {
    row.positive->setChecked(!negative);
    row.negative->setChecked(negative);
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Text(const QLabel* label) { return label->text().toStdString(); }

kwui::ClickableLabel* MakeCommandLabel(QWidget* screen, const QString& name, const QString& caption,
                                       const std::function<void()>& command) {
    auto* label = new kwui::ClickableLabel(screen, name, caption);
    QObject::connect(label, &kwui::ClickableLabel::clicked, screen, command);
    return label;
}

}  // namespace keelwright
