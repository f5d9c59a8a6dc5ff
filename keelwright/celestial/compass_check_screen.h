#pragma once
// "Compass Check by Azimuth or Amplitude": the compass error from a body's true bearing, by its
// azimuth at the time of the bearing or by its amplitude at rising or setting, and with the
// variation the deviation on the ship's heading, which one click adds to the deviation card.

#include <QWidget>

#include <functional>
#include <optional>

#include "common/ui/body_options.h"
#include "keelwright/celestial/sight_fields_qt.h"

class QLabel;
class QRadioButton;

namespace kwui {
class EntryBox;
class HemispherePair;
class OptionGroup;
}  // namespace kwui

namespace keelwright {

/// Where "Add to Deviation Card" enters the deviation: `text` into the swing table's box of compass
/// head `row` (0 North ... 7 Northwest) of the open deviation card. False, changing nothing, when
/// the card is not open. The menu passes the deviation card's own (EnterSwingDeviation).
using SwingDeviationEntry = std::function<bool(int row, const QString& text)>;

/// Opens the screen (loading it, with `enterSwingDeviation`, when it is not open) and brings it
/// forward.
QWidget* OpenCompassCheck(const SwingDeviationEntry& enterSwingDeviation);

class CompassCheckScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompassCheckScreen(SwingDeviationEntry enterSwingDeviation);

private:
    void pickMethod();
    void compute();
    void addToDeviationCard();

    DateTimeFields instant_;
    DrFields dr_;
    kwui::BodyOptions bodies_;
    kwui::OptionGroup* method_;    ///< Oazimuth "By Azimuth", Oamplitude "By Amplitude"
    kwui::OptionGroup* crossing_;  ///< Orising "Rising", Osetting "Setting"
    QRadioButton* rising_;
    QRadioButton* setting_;
    kwui::EntryBox* bearing_;      ///< inputbearing, compass bearing of the body
    kwui::EntryBox* variation_;    ///< inputvar, with Cvarw / Cvare
    kwui::HemispherePair* variationSide_;
    kwui::EntryBox* heading_;      ///< inputhead, ship's head by compass
    QLabel* trueBearing_;
    QLabel* amplitude_;
    QLabel* error_;
    QLabel* deviation_;
    /// The deviation shown (degrees, east positive): what "Add to Deviation Card" enters, on the
    /// ship's head by compass as the field holds it then.
    std::optional<double> lastDeviation_;
    SwingDeviationEntry enterSwingDeviation_;
};

}  // namespace keelwright
