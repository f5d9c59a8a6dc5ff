#pragma once
// "Mercator Sailing  Course,  Distance , Time, and ETA" (form4): the rhumb-line course and distance
// between two positions, the time the passage takes at a speed and the arrival; legs chain by
// "Next Course".

#include <QWidget>

#include "keelwright/sailings/sailing_rows_screen.h"

class QLabel;

namespace kwui {
class EntryBox;
}

namespace keelwright {

/// Opens the Mercator sailing screen (loading it when it is not open) and brings it forward.
QWidget* OpenMercatorSailing();

class MercatorSailingScreen : public QWidget {
    Q_OBJECT
public:
    MercatorSailingScreen();

private:
    void courseAndDistance();
    void elapsedTime();
    void eta();
    void nextCourse();
    void startNow();

    PassageRows passage_;
    kwui::EntryBox* sdate_;
    kwui::EntryBox* stime_;
    kwui::EntryBox* speed_;
    QLabel* distance_;
    QLabel* hours_;
    QLabel* minutes_;
    QLabel* seconds_;
    QLabel* etaDate_;
    QLabel* etaTime_;
};

}  // namespace keelwright
