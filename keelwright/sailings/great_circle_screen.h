#pragma once
// "Great Circle Sailing" (Form6): the great-circle distance, initial and final course and vertex
// between two positions, the latitude where the track crosses a chosen meridian, and the composite
// sailing along a limiting parallel, offered once a route's vertex lies between its ends.

#include <QWidget>
#include <vector>

#include "keelwright/sailings/sailing_rows_screen.h"

class QLabel;

namespace kwui {
class EntryBox;
}

namespace keelwright {

/// Opens the great-circle screen (loading it when it is not open) and brings it forward.
QWidget* OpenGreatCircle();

class GreatCircleScreen : public QWidget {
    Q_OBJECT
public:
    GreatCircleScreen();

private:
    void route();
    void intermediateLatitude();
    void compositeLongitudes();

    PassageRows passage_;
    PositionRow intermediateLon_;
    kwui::EntryBox* limit_;
    QLabel* initialCourse_;
    AnswerRow vertexLat_, vertexLon_, intermediateLat_, composite1_, composite2_;
    std::vector<QWidget*> composite_;  ///< hidden until a route's vertex lies between its ends
};

}  // namespace keelwright
