// "Show plan" on the sky map, through real events: the planner's names and best triad drawn over the
// map, the map's own picture unchanged when the box is clear, clicks naming what they did.

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "astro/datafile.h"
#include "common/script/controls.h"
#include "skyledger/sight_plan.h"
#include "skyledger/sky_map.h"
#include "skyledger/sky_map_plan.h"
#include "skyledger/sky_map_screen.h"
#include "support/feedback_recorder.h"
#include "support/ui_events.h"

namespace {

using kwtest::Click;
using kwtest::Settle;

QColor Qt(const skyledger::SkyMapColour& c) { return QColor(c.red, c.green, c.blue); }

QColor ColourAt(const QImage& picture, double x, double y) {
    const skyledger::SkyMapPixel p =
        skyledger::SkyMapPixelOf(skyledger::SkyMapSurfaceIn(picture.width(), picture.height()), x, y);
    return picture.pixelColor(p.column, p.row);
}

// Pixels of `colour` within a rectangle of map units.
int CountIn(const QImage& picture, double x1, double y1, double x2, double y2, const QColor& colour) {
    const skyledger::SkyMapSurface s = skyledger::SkyMapSurfaceIn(picture.width(), picture.height());
    int n = 0;
    for (int row = static_cast<int>(s.pixelY(y1)); row <= static_cast<int>(s.pixelY(y2)); ++row)
        for (int column = static_cast<int>(s.pixelX(x1)); column <= static_cast<int>(s.pixelX(x2)); ++column)
            if (picture.valid(column, row) && picture.pixelColor(column, row) == colour) ++n;
    return n;
}

struct MapScreen {
    MapScreen() : screen(new skyledger::SkyMapScreen) {
        screen->show();
        kwtest::Activate(screen);
        // The planner's example: the evening of 2024-06-22 UT at 40 N 70 W.
        for (const auto& [field, text] : {std::pair{"inputyear", "2024"}, {"inputmonth", "06"}, {"inputday", "22"},
                                          {"inputminute", "45"}, {"inputsecond", "20"}, {"inputlatd", "40"},
                                          {"inputlond", "70"}}) {
            auto* box = kwtest::Child<QLineEdit>(screen, field);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClicks(box, QString::fromLatin1(text));
            QTest::keyClick(box, Qt::Key_Tab);
        }
        Settle();
    }
    ~MapScreen() { delete screen.data(); }
    QImage plot() const {
        Click(kwtest::Child(screen, "Command1"));
        return screen->view()->picture().copy();
    }
    void clickMap(double x, double y) const {
        const std::optional<QPoint> at = kwscript::DrawingUnitsToPixel(screen->view(), x, y);
        ASSERT_TRUE(at.has_value());
        QTest::mouseClick(screen->view(), Qt::LeftButton, Qt::NoModifier, *at);
        Settle();
    }
    QPointer<skyledger::SkyMapScreen> screen;
};

skyledger::SightPlan ExamplePlan() {
    skyledger::SkyMapObserver map;
    map.instant = {2024, 6, 22, 0, 45, 20};
    map.latitude = 40;
    map.longitudeWest = 70;
    return skyledger::PlanSights(astro::DataSnapshot(), skyledger::SkyMapPlanRequest(map));
}

TEST(SkyMapShowPlan, NamesTheBodiesAndJoinsTheBestTriadOverTheMapsOwnPicture) {
    kwtest::FeedbackRecorder feedback;
    MapScreen s;
    auto* check = kwtest::Child<QCheckBox>(s.screen, "Checkplan");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "Show plan");
    EXPECT_FALSE(check->isChecked());
    const QImage plain = s.plot();

    Click(check);
    ASSERT_TRUE(check->isChecked());
    const QImage planned = s.plot();
    const skyledger::SightPlan plan = ExamplePlan();
    ASSERT_GE(plan.triads.size(), 1u);
    ASSERT_GE(plan.bodies.size(), 10u);

    // Every listed star still shows in the map's yellow, and its name beside it, toward the centre.
    for (const skyledger::PlannedBody& b : plan.bodies) {
        const skyledger::SkyMapPosition at = skyledger::SkyMapPositionOf(b);
        EXPECT_EQ(ColourAt(planned, at.x, at.y), ColourAt(plain, at.x, at.y)) << b.name;
        const double from = at.x > 90 ? at.x - 12 : at.x + 1, to = at.x > 90 ? at.x - 1 : at.x + 12;
        EXPECT_GT(CountIn(planned, from, at.y - 2, to, at.y + 2, Qt(skyledger::kSkyMapPlanNames)), 3) << b.name;
        EXPECT_EQ(CountIn(plain, from, at.y - 2, to, at.y + 2, Qt(skyledger::kSkyMapPlanNames)), 0) << b.name;
    }
    // The best triad's sides pass through the middle of each pair of its points.
    const skyledger::StarTriad& best = plan.triads.front();
    for (int i = 0; i < 3; ++i) {
        const auto a = skyledger::SkyMapPositionOf(plan.bodies[static_cast<std::size_t>(best.members[i])]);
        const auto b = skyledger::SkyMapPositionOf(plan.bodies[static_cast<std::size_t>(best.members[(i + 1) % 3])]);
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        EXPECT_GT(CountIn(planned, mx - 1, my - 1, mx + 1, my + 1, Qt(skyledger::kSkyMapTriadLines)), 0) << "side " << i;
    }
    // A click still names what is plotted, the plan shown or not.
    const skyledger::SkyMapPosition vega = skyledger::SkyMapPositionOf(plan.bodies[3]);
    ASSERT_EQ(plan.bodies[3].name, "Vega");
    s.clickMap(vega.x, vega.y);
    EXPECT_EQ(kwtest::Child<QLabel>(s.screen, "answerobj")->text(), "Vega           ");

    // Cleared again, the next plot is the map's own picture, pixel for pixel: the names lie on the
    // disc, which the plot covers.
    Click(check);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(s.plot(), plain);

    // In black and white the plan is black, with the map's wider pen.
    Click(kwtest::Child(s.screen, "Cbw"));
    Click(check);
    const QImage bw = s.plot();
    const auto a = skyledger::SkyMapPositionOf(plan.bodies[static_cast<std::size_t>(best.members[0])]);
    const auto b = skyledger::SkyMapPositionOf(plan.bodies[static_cast<std::size_t>(best.members[1])]);
    EXPECT_GT(CountIn(bw, (a.x + b.x) / 2 - 1, (a.y + b.y) / 2 - 1, (a.x + b.x) / 2 + 1, (a.y + b.y) / 2 + 1,
                      QColor(0, 0, 0)),
              1);
    EXPECT_EQ(CountIn(bw, 0, 0, 180, 180, Qt(skyledger::kSkyMapPlanNames)), 0);
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("\n").toStdString();
}

}  // namespace
