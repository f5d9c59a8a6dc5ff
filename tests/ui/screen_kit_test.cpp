// The shared screen kit, driven by real focus, mouse and key events.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "astro/datafile.h"
#include "common/core/errors.h"
#include "common/ui/clickable_label.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/hemisphere_pair.h"
#include "support/feedback_recorder.h"
#include "support/qt_print.h"

namespace {

// A top-level window to hold the controls; show() it once they are made, so focus really moves.
struct Window {
    Window() : widget(std::make_unique<QWidget>()) {
        widget->resize(400, 300);
        parking = new QLineEdit(widget.get());  // takes the first focus, so tests start from no field
        parking->move(200, 250);
    }
    void show() const {
        widget->show();
        widget->activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(widget.get());
        parking->setFocus();
    }
    QLineEdit* parking;
    QWidget* operator->() const { return widget.get(); }
    QWidget* get() const { return widget.get(); }
    std::unique_ptr<QWidget> widget;
};

void FocusByClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(EntryBox, IsEmptiedOnEntryUnlessItKeepsItsText) {
    Window w;
    auto* clearing = new kwui::EntryBox(w.get(), "a", "2000");
    auto* keeping = new kwui::EntryBox(w.get(), "b", "05.0", false);
    clearing->move(0, 0);
    keeping->move(0, 40);
    w.show();
    FocusByClick(keeping);
    EXPECT_EQ(keeping->text(), "05.0");
    FocusByClick(clearing);
    EXPECT_EQ(clearing->text(), "");
    QTest::keyClicks(clearing, "12.5x");
    EXPECT_DOUBLE_EQ(clearing->value(), 12.5);
}

TEST(EntryBox, RangeCheckBeepsAndEmptiesOnLeaving) {
    kwtest::FeedbackRecorder feedback;
    Window w;
    auto* month = new kwui::EntryBox(w.get(), "inputmonth", "01");
    auto* other = new kwui::EntryBox(w.get(), "other");
    other->move(0, 40);
    month->setLeaveCheck(kwui::RangeCheck(1, 12));
    w.show();
    const std::pair<const char*, bool> cases[] = {{"12", false}, {"12.5", true}, {"", true}, {"1.5", false}, {"abc", true}};
    for (const auto& [typed, refused] : cases) {
        FocusByClick(month);
        QTest::keyClicks(month, typed);
        const int before = feedback.beeps;
        FocusByClick(other);
        Settle();
        EXPECT_EQ(feedback.beeps - before, refused ? 1 : 0) << typed;
        EXPECT_EQ(month->text(), refused ? QString() : QString(typed)) << typed;
    }
}

TEST(EntryBox, YearCheckShowsTheMessageAndRestores2000) {
    kwtest::FeedbackRecorder feedback;
    Window w;
    auto* year = new kwui::EntryBox(w.get(), "inputyear", "2000");
    auto* other = new kwui::EntryBox(w.get(), "other");
    other->move(0, 40);
    year->setLeaveCheck(kwui::YearCheck());
    w.show();
    const std::pair<const char*, bool> cases[] = {{"2049", false}, {"2050", true}, {"1949", true}, {"", true}, {"1950", false}};
    for (const auto& [typed, refused] : cases) {
        feedback.messages.clear();
        FocusByClick(year);
        QTest::keyClicks(year, typed);
        FocusByClick(other);
        Settle();
        if (refused) {
            ASSERT_EQ(feedback.messages.size(), 1) << typed;
            EXPECT_EQ(feedback.messages[0], "The  year must be between 1950 and 2050");
            EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Exclamation);
            EXPECT_EQ(year->text(), "2000");
        } else {
            EXPECT_TRUE(feedback.messages.isEmpty()) << typed;
            EXPECT_EQ(year->text(), typed);
        }
    }
}

struct PairFixture {
    Window w;
    QCheckBox* n = new QCheckBox("N", w.get());
    QCheckBox* s = new QCheckBox("S", w.get());
    PairFixture() {
        s->move(0, 40);
        w.show();
    }
};

TEST(HemispherePair, CheckOnFocusCascadesAndTheClickCompletesIt) {
    PairFixture f;
    f.n->setChecked(true);
    kwui::HemispherePair pair(f.n, f.s, kwui::PairRule::CheckOnFocus);
    FocusByClick(f.s);
    EXPECT_TRUE(f.s->isChecked());
    EXPECT_FALSE(f.n->isChecked());
    EXPECT_TRUE(pair.isNegative());
    EXPECT_DOUBLE_EQ(pair.apply(10), -10);
    // A box the program checks unchecks its partner, and that change unchecks the box again.
    f.n->setChecked(true);
    EXPECT_FALSE(f.s->isChecked());
    EXPECT_FALSE(f.n->isChecked());
    EXPECT_FALSE(pair.isNegative());  // neither checked reads as the positive sense
    f.n->setChecked(true);
    EXPECT_TRUE(f.n->isChecked());
}

TEST(HemispherePair, UntickPartnerOnFocusThenTheClickToggles) {
    PairFixture f;
    f.n->setChecked(true);
    kwui::HemispherePair pair(f.n, f.s, kwui::PairRule::UntickPartnerOnFocus);
    FocusByClick(f.s);
    EXPECT_TRUE(f.s->isChecked());
    EXPECT_FALSE(f.n->isChecked());
    FocusByClick(f.s);  // already focused: the click only toggles
    EXPECT_FALSE(f.s->isChecked());
    EXPECT_FALSE(pair.isNegative());
    f.n->setChecked(true);
    f.s->setChecked(true);  // the program may check both: reads as the positive sense
    EXPECT_FALSE(pair.isNegative());
}

TEST(ClickableLabel, EmitsClickedOnAMouseClick) {
    Window w;
    auto* label = new kwui::ClickableLabel(w.get(), "lnow", "Now");
    w.show();
    int clicks = 0;
    QObject::connect(label, &kwui::ClickableLabel::clicked, [&] { ++clicks; });
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label->objectName(), "lnow");
}

TEST(ErrorTrap, ShowsTheMessageAndKeepsWhatWasWritten) {
    kwtest::FeedbackRecorder feedback;
    int written = 0;
    EXPECT_FALSE(kwui::RunTrapped(nullptr, [&] {
        written = 1;
        throw kw::ComputationError("division by zero");
    }));
    EXPECT_EQ(written, 1);
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0], "An error has happened in program execution. Change the input data and try again.");
    EXPECT_FALSE(kwui::RunTrapped(nullptr, [] { throw astro::DataFileError("SUN.DAT", "file not found"); }));
    EXPECT_TRUE(feedback.messages[1].endsWith("SUN.DAT: file not found"));
    EXPECT_TRUE(kwui::RunTrapped(nullptr, [] {}));
    EXPECT_EQ(feedback.messages.size(), 2);
    EXPECT_FALSE(kwui::RunReporting(nullptr, [] { throw std::runtime_error("moon03.ico: file not found"); }));
    EXPECT_TRUE(feedback.messages[2].contains("moon03.ico"));
}

}  // namespace
