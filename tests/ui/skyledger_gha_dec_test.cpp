// The almanac menu window and the GHA and declination screen, driven by real events.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "astro/planets.h"
#include "astro/stars.h"
#include "skyledger/gha_dec.h"
#include "skyledger/gha_dec_screen.h"
#include "skyledger/menu_window_screen.h"
#include "common/ui/stale_outputs.h"
#include "support/feedback_recorder.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"
#include "support/shown_screen.h"

namespace {

// A shown GHA screen, deleted at the end unless it unloaded itself.
struct Form21 : kwtest::ShownScreen<skyledger::GhaDecScreen> {
    Form21() : ShownScreen("ghacompute") {}
    void at(const astro::CalendarInstant& i) const {
        type("inputyear", QString::number(i.year));
        type("inputmonth", QString::number(i.month));
        type("inputday", QString::number(i.day));
        type("inputhour", QString::number(i.hour));
        type("inputminute", QString::number(i.minute));
        type("inputsecond", QString::number(i.second));
    }
    void choose(const char* option) const { click(option); }
    void compute() const { click("ghacompute"); }
};

TEST(GhaDecScreen, ShowsWhatTheLibraryComputesForEachKindOfBody) {
    kwtest::FeedbackRecorder feedback;
    Form21 f;
    EXPECT_EQ(f.screen->objectName(), "Form21");
    EXPECT_EQ(f.screen->windowTitle(), "Greenwich Hour Angle and Declination");
    EXPECT_DOUBLE_EQ(f.get("answergha")->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(f.get("Labeldec")->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(f.get("answersd")->font().pointSizeF(), 8.25);
    const astro::CalendarInstant at{1987, 4, 10, 19, 21, 0};
    f.at(at);
    const struct {
        const char* option;
        astro::Body body;
        int16_t star;
    } bodies[] = {{"picksun", astro::Body::Sun, 0},
                  {"pickmoon", astro::Body::Moon, 0},
                  {"pickjupiter", astro::Body::Jupiter, 0},
                  {"pickstar", astro::Body::Star, 0}};
    for (const auto& b : bodies) {
        f.choose(b.option);
        f.compute();
        const skyledger::GhaDecPage page = skyledger::ComputeGhaDecPage(b.body, b.star, at);
        EXPECT_EQ(f.text("answergha"), QString::fromStdString(page.gha)) << b.option;
        EXPECT_EQ(f.text("answersha"), QString::fromStdString(page.sha)) << b.option;
        EXPECT_EQ(f.text("answerdec"), QString::fromStdString(page.dec)) << b.option;
        EXPECT_EQ(f.text("MAGNITUDE"), QString::fromStdString(page.magnitude)) << b.option;
    }
    // The last was the first star; its SHA is 360 minus its right ascension.
    const astro::GhaDec star = astro::StarGhaDec(0, at);
    EXPECT_EQ(f.text("answersha"), QString::fromStdString(skyledger::HourAngleText(360 - star.rightAscension)));
    EXPECT_TRUE(f.shown("MAGNITUDE"));
    EXPECT_FALSE(f.shown("answereqt"));
    EXPECT_TRUE(feedback.messages.isEmpty());
    EXPECT_EQ(feedback.beeps, 0);
}

TEST(GhaDecScreen, LoadsThePhasePictureOfTheAgeAfreshEachTime) {
    kwtest::FeedbackRecorder feedback;
    kwtest::ScratchDir dir;  // the program directory's data files, and the pictures in this folder
    for (const char* file : {"SUN.DAT", "STARPM.DAT"}) dir.copyFromProgramDir(file);
    for (int n = 1; n <= 8; ++n) dir.copyFromProgramDir("moon0" + std::to_string(n) + ".ico");
    Form21 f;
    f.choose("pickmoon");
    f.at({2000, 1, 21, 5, 0, 0});  // full moon
    f.compute();
    ASSERT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
    const QPixmap full = f.get<QLabel>("moon")->pixmap();
    ASSERT_FALSE(full.isNull());
    EXPECT_TRUE(f.shown("moon"));
    EXPECT_TRUE(f.shown("Labelphase"));
    EXPECT_TRUE(f.shown("answerhp"));
    // The full moon's picture is lit at its centre.
    EXPECT_GT(full.toImage().pixelColor(full.width() / 2, full.height() / 2).lightness(), 128);

    // The file on disk is what shows: a picture replaced between two computations shows at once.
    std::filesystem::copy_file(dir.programDir() / "moon01.ico", dir.path() / "moon05.ico",
                               std::filesystem::copy_options::overwrite_existing);
    f.compute();
    const QPixmap replaced = f.get<QLabel>("moon")->pixmap();
    ASSERT_FALSE(replaced.isNull());
    EXPECT_LT(replaced.toImage().pixelColor(replaced.width() / 2, replaced.height() / 2).lightness(), 128);

    // A missing picture: a message naming it; the numbers are shown and the screen goes on.
    std::filesystem::remove(dir.path() / "moon05.ico");
    f.compute();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].contains("moon05.ico")) << feedback.messages[0].toStdString();
    EXPECT_TRUE(f.get<QLabel>("moon")->pixmap().isNull());
    EXPECT_FALSE(f.text("answerma").isEmpty());
    EXPECT_FALSE(f.text("answergha").isEmpty());
    f.at({2000, 1, 7, 18, 0, 0});  // a young moon: moon01.ico, which is there
    f.compute();
    EXPECT_EQ(feedback.messages.size(), 1);
    EXPECT_FALSE(f.get<QLabel>("moon")->pixmap().isNull());
}

TEST(GhaDecScreen, AMissingDataFileSaysWhichAndTheScreenGoesOn) {
    kwtest::FeedbackRecorder feedback;
    kwtest::ScratchDir dir;
    dir.copyFromProgramDir("STARPM.DAT");  // no SUN.DAT
    Form21 f;
    f.compute();  // the Sun at the design instant
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].contains("SUN.DAT")) << feedback.messages[0].toStdString();
    EXPECT_EQ(f.text("answergha"), "");
    EXPECT_FALSE(f.shown("answereqt"));
    // The Moon needs no data file.
    f.choose("pickmoon");
    f.compute();
    EXPECT_EQ(feedback.messages.size(), 2);  // its phase picture is not in this folder either
    EXPECT_TRUE(feedback.messages[1].contains(".ico"));
    EXPECT_FALSE(f.text("answergha").isEmpty());
    // A value beyond 16 bits stops the computation with a message as well.
    f.type("inputyear", "2000");
    f.get<QLineEdit>("inputday")->setText("40000");
    f.compute();
    ASSERT_EQ(feedback.messages.size(), 3);
    // The Moon's values stay beside the failure, dimmed: they belong to the day before.
    EXPECT_FALSE(f.text("answergha").isEmpty());
    EXPECT_TRUE(kwui::IsStale(f.get<QLabel>("answergha")));
}

// The one shown Form21 (null when none or more than one is shown).
QWidget* VisibleForm21() {
    QWidget* found = nullptr;
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "Form21" && w->isVisible()) {
            found = w;
            ++shown;
        }
    }
    return shown == 1 ? found : nullptr;
}

TEST(MenuWindow, MenusItemsAndOpeningAScreenOnce) {
    kwtest::FeedbackRecorder feedback;
    skyledger::MenuWindow menu;
    menu.show();
    EXPECT_EQ(menu.objectName(), "Form1");
    EXPECT_EQ(menu.windowTitle(), "Skyledger");
    const QList<QAction*> menus = menu.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Options");
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file[0]->objectName(), "about");
    EXPECT_EQ(file[0]->text(), "&About the Program");
    EXPECT_EQ(file[1]->objectName(), "exitprog");
    EXPECT_EQ(file[1]->text(), "E&xit");
    const QList<QAction*> options = menus[1]->menu()->actions();
    // The five screens of the almanac, the daily pages, then the planner and the identification.
    const char* names[] = {"gha", "altaz", "smap", "rst", "printgha", "printpages", "plan", "identify"};
    const char* captions[] = {"&GHA and DEC",           "&Altitudes and Azimuths", "Draw a &Skymap",
                              "&Times of Rise and Set", "&Print the GHA and DEC",  "Print &Daily Pages",
                              "P&lan the Sights",       "&Identify a Body"};
    // Below a separator, the options kept between runs.
    ASSERT_EQ(options.size(), 11);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(options[i]->objectName(), names[i]);
        EXPECT_EQ(options[i]->text(), captions[i]);
        EXPECT_TRUE(options[i]->isEnabled()) << names[i];
    }
    EXPECT_TRUE(options[8]->isSeparator());
    EXPECT_EQ(options[9]->objectName(), "mnuPrecise");
    EXPECT_EQ(options[9]->text(), "Precise &Ephemeris");
    EXPECT_EQ(options[10]->objectName(), "mnuNight");
    EXPECT_EQ(options[10]->text(), "&Night (red)");

    file[0]->trigger();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Information);

    options[0]->trigger();
    QWidget* screen = VisibleForm21();
    ASSERT_NE(screen, nullptr);
    QPointer<QWidget> first(screen);
    screen->findChild<QLineEdit*>("inputyear")->setText("2024");
    options[0]->trigger();  // brings the same screen forward, entries kept
    EXPECT_EQ(VisibleForm21(), screen);
    EXPECT_EQ(screen->findChild<QLineEdit*>("inputyear")->text(), "2024");
    QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    options[0]->trigger();  // a fresh screen with the design texts
    screen = VisibleForm21();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->findChild<QLineEdit*>("inputyear")->text(), "2000");
    screen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
