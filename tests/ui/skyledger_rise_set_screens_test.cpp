// The rise and set and the altitudes and azimuths screens, driven by real events: what the scenario
// scripts cannot set up (a catalogue that changes under an open screen, the focus chain, the layout).

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "skyledger/altaz_screen.h"
#include "skyledger/rise_set_screen.h"
#include "common/ui/stale_outputs.h"
#include "support/feedback_recorder.h"
#include "support/scratch_dir.h"
#include "support/shown_screen.h"

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The two screens, by what the tests below do with them.
struct ScreenCase {
    const char* name;
    std::function<QWidget*()> make;
    const char* command;
    std::vector<const char*> fields;   // the entry fields in the order they stand
    std::vector<const char*> results;  // the result labels, the first shown by every computation
};

// One of them, shown; a field typed into hands the focus to its command.
struct Shown : kwtest::ShownScreen<QWidget> {
    explicit Shown(const ScreenCase& c) : ShownScreen(c.command, c.make()) {}
};

const ScreenCase kRiseSet{"rise and set",
                          [] { return new skyledger::RiseSetScreen; },
                          "compute",
                          {"inputyear", "inputmonth", "inputday", "inputlatd", "inputlatm", "inputlond", "inputlonm"},
                          {"answert", "answerr", "answerpvam", "answerpvpm", "answers"}};
const ScreenCase kAltAz{"altitudes and azimuths",
                        [] { return new skyledger::AltAzScreen; },
                        "Command1",
                        {"inputyear", "inputmonth", "inputday", "inputhour", "inputminute", "inputsecond", "inputlatd",
                         "inputlatm", "inputlond", "inputlonm"},
                        {"answeraltd", "ab", "answeraltm", "answerazd", "answerazm", "answercalt", "answercaz"}};

// The first `records` records of the program's star catalogue, written into the working folder.
void WriteShortCatalogue(const kwtest::ScratchDir& dir, std::size_t records) {
    std::ifstream in(dir.programDir() / "STARPM.DAT", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(all.size(), records * 33);
    dir.write("STARPM.DAT", all.substr(0, records * 33));
}

// The working folder with the catalogue and the Sun's series (a star's aberration needs it).
void CopyStarFiles(const kwtest::ScratchDir& dir) {
    dir.copyFromProgramDir("STARPM.DAT");
    dir.copyFromProgramDir("SUN.DAT");
}

// The results of the star computed before stay beside the failure, dimmed as no longer belonging
// to the inputs, their texts unchanged (a result left empty, as the prime-vertical rows of a body
// that does not cross it, has nothing to dim); the next success shows them plainly.
TEST(RiseSetAndAltAzScreens, AStarThatTheCatalogueNoLongerHoldsIsReportedAndTheResultsDimmed) {
    const struct {
        const ScreenCase& screen;
        std::vector<std::pair<const char*, const char*>> typed;
        int star;
    } cases[] = {{kRiseSet, {{"inputlatd", "40"}}, 100}, {kAltAz, {}, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.name);
        kwtest::ScratchDir dir;
        CopyStarFiles(dir);
        kwtest::FeedbackRecorder feedback;
        Shown f(c.screen);
        for (const auto& [field, text] : c.typed) f.type(field, text);
        f.click("pickstar");
        f.get<QListWidget>("liststars")->setCurrentRow(c.star);
        f.click(c.screen.command);
        ASSERT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("\n").toStdString();
        EXPECT_FALSE(f.text(c.screen.results.front()).isEmpty());
        std::map<std::string, QString> before;
        for (const char* result : c.screen.results) before[result] = f.text(result);
        // The catalogue is cut to 10 stars while the screen is open with the star chosen.
        WriteShortCatalogue(dir, 10);
        f.click(c.screen.command);
        ASSERT_EQ(feedback.messages.size(), 1);
        EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("no star %1").arg(c.star)))
            << feedback.messages[0].toStdString();
        for (const char* result : c.screen.results) {
            EXPECT_EQ(f.text(result), before[result]) << result;
            if (!before[result].isEmpty()) {
                EXPECT_TRUE(kwui::IsStale(f.get<QLabel>(result))) << result;
            } else {
                EXPECT_NE(&c.screen, &kAltAz) << result << ": every result of a star's altitude shows";
            }
        }
        // A star the short catalogue holds is computed again, and shows plainly.
        f.get<QListWidget>("liststars")->setCurrentRow(3);
        f.click(c.screen.command);
        EXPECT_EQ(feedback.messages.size(), 1);
        EXPECT_FALSE(f.text(c.screen.results.front()).isEmpty());
        for (const char* result : c.screen.results) EXPECT_FALSE(kwui::IsStale(f.get<QLabel>(result))) << result;
    }
}

// Tab from the year visits the entry fields in the order they stand, left to right, and reaches the
// command.
TEST(RiseSetAndAltAzScreens, TabVisitsTheFieldsInTheirOrder) {
    for (const ScreenCase* screen : {&kRiseSet, &kAltAz}) {
        SCOPED_TRACE(screen->name);
        kwtest::FeedbackRecorder feedback;
        Shown f(*screen);
        QLineEdit* first = f.get<QLineEdit>(screen->fields.front());
        QTest::mouseClick(first, Qt::LeftButton);
        Settle();
        std::vector<std::string> visited;
        for (int i = 0; i < 40 && visited.size() < screen->fields.size() + 1; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            const std::string name = focused->objectName().toStdString();
            if (qobject_cast<QLineEdit*>(focused) != nullptr || name == screen->command) {
                if (visited.empty() || visited.back() != name) visited.push_back(name);
            }
            QTest::keyClick(focused, Qt::Key_Tab);
            Settle();
        }
        std::vector<std::string> want(screen->fields.begin(), screen->fields.end());
        want.push_back(screen->command);
        EXPECT_EQ(visited, want);
    }
}

// Every control inside the window at no less than its smallest readable size, none over another,
// with the longest texts shown (a circumpolar body's "--.--", "below the horizon", the star list).
void CheckLayout(QWidget* screen) {
    std::vector<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->parentWidget() != screen || !w->isVisible()) continue;
        controls.push_back(w);
    }
    ASSERT_GT(controls.size(), 20u);
    const QRect window = screen->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        const auto* label = qobject_cast<const QLabel*>(a);
        const std::string name =
            a->objectName().toStdString() + " '" + (label != nullptr ? label->text().toStdString() : "") + "'";
        EXPECT_TRUE(window.contains(a->geometry())) << name << " leaves the window";
        EXPECT_GE(a->width(), a->minimumSizeHint().width()) << name << " is cut";
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(a->geometry().intersects(controls[j]->geometry()))
                << name << " overlaps " << controls[j]->objectName().toStdString();
        }
    }
}

// The longest texts each screen shows: a circumpolar body's "--.--"; the Sun just set due west at the
// equator at the equinox, falling at 15 minutes a minute.
TEST(RiseSetAndAltAzScreens, ControlsStandApartAndUncut) {
    const struct {
        const ScreenCase& screen;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> shown;
    } cases[] = {
        {kRiseSet, {{"inputlatd", "70"}, {"inputmonth", "6"}, {"inputday", "21"}}, {{"answerr", "--.--"}}},
        {kAltAz,
         {{"inputmonth", "3"}, {"inputday", "20"}, {"inputhour", "18"}, {"inputminute", "20"}},
         {{"ab", "below the horizon"}, {"answercalt", "-15.0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.name);
        kwtest::ScratchDir dir;
        CopyStarFiles(dir);
        kwtest::FeedbackRecorder feedback;
        Shown f(c.screen);
        for (const auto& [field, text] : c.typed) f.type(field, text);
        f.click(c.screen.command);
        for (const auto& [result, text] : c.shown) EXPECT_EQ(f.text(result), text) << result;
        f.click("pickstar");
        CheckLayout(f.screen);
    }
}

}  // namespace
