#pragma once
// "Sight Entry" (Form2): one sight after another, each reduced into the fix record at once.

#include <QString>
#include <QWidget>

#include "common/ui/body_options.h"
#include "keelwright/celestial/sight_reduction.h"

class QCloseEvent;
class QLabel;
class QListWidget;
class QRadioButton;

namespace kwui {
class EntryBox;
class HemispherePair;
class OptionGroup;
}  // namespace kwui

namespace keelwright {

/// Opens "Sight Entry" for the fix that has just been set up, its sights' places from `positions`
/// (an open screen keeps the source it was opened with). Without one, each sight takes its place from
/// the source of positions chosen for the program when "Enter Sight" is clicked (the title says
/// which: kwui::ChosenEphemeris, common/ui/program_options.h).
QWidget* OpenSightEntry(BodyPositionSource positions = {});

/// Closes an open "Sight Entry"; the fix it was taking is abandoned.
void CloseSightEntry();

class SightEntryScreen : public QWidget {
    Q_OBJECT
public:
    explicit SightEntryScreen(BodyPositionSource positions);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void pickBody();
    void pickHorizon();
    void fill(double serial, bool withTime);
    void today();
    void now();
    void enterSight();
    /// The chosen body's name as the fix names the sight.
    QString bodyName() const;

    kwui::EntryBox* year_;
    kwui::EntryBox* month_;
    kwui::EntryBox* day_;
    kwui::EntryBox* hour_;
    kwui::EntryBox* minute_;
    kwui::EntryBox* second_;
    kwui::EntryBox* sexd_;
    kwui::EntryBox* sexm_;
    kwui::EntryBox* heye_;
    kwui::EntryBox* temp_;
    kwui::EntryBox* press_;
    kwui::EntryBox* dsoh_;
    QLabel* heyeLabel_;
    QLabel* dsohLabel_;
    QLabel* labelnum_;
    QLabel* labellimb_;
    kwui::BodyOptions bodies_;
    QRadioButton* seahor_;
    QRadioButton* shortoh_;
    QRadioButton* arth_;
    QWidget* checku_;
    QWidget* checkl_;
    kwui::HemispherePair* limb_;
    kwui::OptionGroup* horizons_;
    bool handedOver_ = false;  ///< the last sight is in and "Fix" has the record
    BodyPositionSource positions_;  ///< where each sight's place comes from; empty: the chosen source
};

}  // namespace keelwright
