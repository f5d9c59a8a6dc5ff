#pragma once
// "Astro Fix " (Form1): the set-up of a celestial fix, simultaneous or running.

#include <QWidget>

#include "keelwright/celestial/sight_reduction.h"

class QRadioButton;

namespace kwui {
class EntryBox;
class HemispherePair;
class OptionGroup;
}  // namespace kwui

namespace keelwright {

enum class AstroFixMode { Simultaneous, Running };

/// Opens "Astro Fix " in `mode` (loading it when it is not open) and brings it forward. An open
/// screen keeps its entries; the simultaneous mode hides the time-of-fix, speed and course fields
/// (they keep their texts), the running mode shows them. The fix it sets up takes its sights' places
/// from `positions` (passed on to "Sight Entry"); without one, from the source of positions chosen
/// for the program when each sight is entered (OpenSightEntry).
QWidget* OpenAstroFix(AstroFixMode mode, BodyPositionSource positions = {});

class AstroFixScreen : public QWidget {
    Q_OBJECT
public:
    AstroFixScreen();
    void setMode(AstroFixMode mode);
    void setPositions(BodyPositionSource positions) { positions_ = std::move(positions); }

private:
    void enterSights();
    bool sightCountAccepted();

    kwui::EntryBox* tofh_;
    kwui::EntryBox* tofm_;
    kwui::EntryBox* tofs_;
    kwui::EntryBox* nums_;
    kwui::EntryBox* latd_;
    kwui::EntryBox* latm_;
    kwui::EntryBox* index_;
    kwui::EntryBox* lond_;
    kwui::EntryBox* lonm_;
    kwui::EntryBox* speed_;
    kwui::EntryBox* course_;
    kwui::HemispherePair* latPair_;
    kwui::HemispherePair* lonPair_;
    QRadioButton* csim_;
    QRadioButton* crun_;
    kwui::OptionGroup* mode_;  ///< csim, crun
    QList<QWidget*> runningOnly_;
    BodyPositionSource positions_;
};

}  // namespace keelwright
