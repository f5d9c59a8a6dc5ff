// The three screens of a celestial fix, driven by real focus, mouse and key events.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QRegularExpression>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <variant>

#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/ui/look.h"
#include "astro/angles.h"
#include "keelwright/celestial/astro_fix_screen.h"
#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_computation.h"
#include "keelwright/celestial/fix_plot.h"
#include "keelwright/celestial/fix_plot_screen.h"
#include "keelwright/celestial/fix_screen.h"
#include "keelwright/celestial/sight_book.h"
#include "keelwright/celestial/sight_reduction.h"
#include "support/feedback_recorder.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"
#include "support/screens.h"
#include "support/ui_events.h"

namespace {

using kwtest::Activate;
using kwtest::Click;
using kwtest::Control;
using kwtest::Form;
using kwtest::Settle;
using kwtest::Shown;
using kwtest::Text;
using kwtest::Type;

void CloseAll() {
    for (const char* f : {"Formplot", "Form1", "Form2", "Form3"}) {
        if (QWidget* w = Form(f)) w->close();
    }
    Settle();
}

// A working folder of its own with the data files, so the sight book of a test stays in it.
using WorkingFolder = kwtest::ProgramFolder;

// The places every fix of these tests takes: the worked star at GHA 100, declination 20 N at any
// instant; other bodies one hour on.
astro::GhaDec WorkedPlace(const keelwright::SightInput& s) {
    astro::GhaDec p;
    p.gha = 100 + (s.body == astro::Body::Star ? 0 : 15);
    p.declination = 20;
    return p;
}

struct Celestial : ::testing::Test {
    WorkingFolder folder;
    kwtest::FeedbackRecorder feedback;
    void TearDown() override {
        CloseAll();
        kw::SetClockSource({});
        keelwright::FixScreen::KeptSightAccuracy() = QStringLiteral("1.0");
    }
    // Set-up 40 N 60 W, simultaneous, with `sights` sights.
    void SetUpFix(int sights) {
        keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous, WorkedPlace);
        Settle();
        Type("Form1", "inputnums", QString::number(sights));
        Type("Form1", "inputdrlatd", "40");
        Type("Form1", "inputdrlatm", "0");
        Type("Form1", "inputdrlond", "60");
        Type("Form1", "inputdrlonm", "0");
        Click(Control("Form1", "Command1"));
        ASSERT_NE(Form("Form2"), nullptr);
        ASSERT_EQ(Form("Form1"), nullptr);
    }
    void EnterStarSight(const QString& degrees, const QString& minutes) {
        Type("Form2", "inputyear", "2026");
        Type("Form2", "inputmonth", "6");
        Type("Form2", "inputday", "21");
        Type("Form2", "inputhour", "3");
        Type("Form2", "inputsexd", degrees);
        Type("Form2", "inputsexm", minutes);
        Type("Form2", "inputheye", "4");
        Click(Control("Form2", "computesight"));
    }
};

TEST_F(Celestial, WorkedSightReachesTheFixTable) {
    SetUpFix(2);
    Click(Control("Form2", "pickstar"));
    EXPECT_TRUE(Shown("Form2", "liststars"));
    EXPECT_FALSE(Shown("Form2", "Checku"));
    EnterStarSight("50", "30.0");
    EXPECT_EQ(Text("Form2", "Labelnum"), " 2");
    EXPECT_EQ(Text("Form2", "inputsexd"), "");
    EXPECT_EQ(Text("Form2", "inputhour"), "");
    EXPECT_EQ(Text("Form2", "inputyear"), "2026");  // the date stays for the next sight
    EXPECT_EQ(Text("Form2", "inputheye"), "4");
    Click(Control("Form2", "picksun"));
    EnterStarSight("40", "0");
    ASSERT_EQ(Form("Form2"), nullptr);
    ASSERT_NE(Form("Form3"), nullptr);
    const QStringList rows = Text("Form3", "Picture1").split('\n');
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], "Sight number  Intercept Azimuth");
    EXPECT_EQ(rows[1], "     1        -2.5      251.6");
    EXPECT_TRUE(Shown("Form3", "Check2_1"));
    EXPECT_TRUE(Shown("Form3", "Check2_2"));
    EXPECT_FALSE(Shown("Form3", "Check2_0"));
    EXPECT_EQ(Control("Form3", "Check2_3"), nullptr);
    EXPECT_EQ(Text("Form3", "answerdlat"), "59.95");
    EXPECT_EQ(Text("Form3", "answerdlon"), "46.11");
    EXPECT_FALSE(Shown("Form3", "Latd"));
    Click(Control("Form3", "Command1"));
    EXPECT_TRUE(Shown("Form3", "Latd"));
    EXPECT_EQ(Text("Form3", "ns"), "North");
    EXPECT_EQ(Text("Form3", "ew"), "West");
    // One sight left out: its row shows 0 and 000.0, and one line gives no fix.
    Click(Control("Form3", "Check2_2"));
    Click(Control("Form3", "Command1"));
    EXPECT_EQ(Text("Form3", "Picture1").split('\n')[2], "     2         0        000.0");
    EXPECT_FALSE(Shown("Form3", "Latd"));
    Click(Control("Form3", "Check2_2"));
    Click(Control("Form3", "Command1"));
    EXPECT_EQ(Text("Form3", "Picture1").split('\n')[1], "     1        -2.5      251.6");
    EXPECT_NE(Text("Form3", "Picture1").split('\n')[2], "     2         0        000.0");
    EXPECT_TRUE(Shown("Form3", "Latd"));
    Click(Control("Form3", "endprogram"));
    EXPECT_EQ(Form("Form3"), nullptr);
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

TEST_F(Celestial, AbandonedSightEntryLeavesTheNextFixAtSightOne) {
    SetUpFix(3);
    EnterStarSight("50", "30.0");
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 1);
    Form("Form2")->close();
    Settle();
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    SetUpFix(1);
    EXPECT_EQ(Text("Form2", "Labelnum"), " 1");
    EnterStarSight("50", "30.0");
    ASSERT_NE(Form("Form3"), nullptr);
    EXPECT_EQ(Text("Form3", "Picture1").split('\n').size(), 2);
    Form("Form3")->close();  // the close box ends the fix as "Return to Menu" does
    Settle();
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    // A new set-up while the sight entry of an earlier fix is still open starts that entry afresh.
    SetUpFix(2);
    EnterStarSight("50", "30.0");
    EXPECT_EQ(Text("Form2", "Labelnum"), " 2");
    SetUpFix(2);
    EXPECT_EQ(Text("Form2", "Labelnum"), " 1");
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
}

TEST_F(Celestial, ModesOfTheSetUpScreen) {
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Running, WorkedPlace);
    Settle();
    EXPECT_TRUE(Shown("Form1", "inputtofh"));
    EXPECT_TRUE(Control<QRadioButton>("Form1", "crun")->isChecked());
    EXPECT_FALSE(Shown("Form1", "crun"));
    Type("Form1", "inputspeed", "12");
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous, WorkedPlace);
    Settle();
    for (const char* name : {"timeoffix", "inputtofh", "inputtofm", "inputtofs", "Label3", "inputspeed", "Label4", "inputcourse"}) {
        EXPECT_FALSE(Shown("Form1", name)) << name;
    }
    EXPECT_EQ(Text("Form1", "inputspeed"), "12");
    EXPECT_TRUE(Control<QRadioButton>("Form1", "csim")->isChecked());
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Running, WorkedPlace);
    Settle();
    EXPECT_TRUE(Shown("Form1", "inputspeed"));
    Click(Control("Form1", "Command2"));
    EXPECT_EQ(Form("Form1"), nullptr);
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Running, WorkedPlace);
    Settle();
    EXPECT_EQ(Text("Form1", "inputspeed"), "0.0");  // a fresh screen has the design defaults
    EXPECT_EQ(Text("Form1", "inputcourse"), "000");
    EXPECT_EQ(Text("Form1", "inputnums"), "1");
    EXPECT_EQ(Text("Form1", "inputindex"), "0");
}

TEST_F(Celestial, SightCountIsKeptWithinOneToFive) {
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous, WorkedPlace);
    Settle();
    Type("Form1", "inputnums", "9");
    Click(Control("Form1", "inputdrlatd"));
    Settle();
    EXPECT_EQ(feedback.beeps, 1);
    EXPECT_TRUE(Control("Form1", "inputnums")->hasFocus());
    EXPECT_EQ(Text("Form1", "inputnums"), "");
    // Left empty: a beep and the count 1.
    Click(Control("Form1", "inputdrlatd"));
    Settle();
    EXPECT_EQ(feedback.beeps, 2);
    EXPECT_EQ(Text("Form1", "inputnums"), "1");
    // A bad count typed just before "Enter Sights" is refused too.
    Type("Form1", "inputnums", "0");
    Click(Control("Form1", "Command1"));
    Settle();
    EXPECT_NE(Form("Form1"), nullptr);
    EXPECT_EQ(Form("Form2"), nullptr);
    EXPECT_GE(feedback.beeps, 3);
}

TEST_F(Celestial, SightEntryRulesOfBodiesLimbAndHorizon) {
    SetUpFix(1);
    EXPECT_TRUE(Control<QCheckBox>("Form2", "checkl")->isChecked());
    EXPECT_FALSE(Shown("Form2", "liststars"));
    EXPECT_FALSE(Shown("Form2", "dsoh"));
    Click(Control("Form2", "Checku"));
    EXPECT_TRUE(Control<QCheckBox>("Form2", "Checku")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("Form2", "checkl")->isChecked());
    Click(Control("Form2", "pickvenus"));
    EXPECT_FALSE(Shown("Form2", "Checku"));
    EXPECT_FALSE(Shown("Form2", "Labellimb"));
    Click(Control("Form2", "pickstar"));
    auto* list = Control<QListWidget>("Form2", "liststars");
    ASSERT_EQ(list->count(), 173);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text().size(), 15);
    Click(Control("Form2", "shortoh"));
    EXPECT_TRUE(Shown("Form2", "dsoh"));
    EXPECT_TRUE(Shown("Form2", "Label6"));
    EXPECT_TRUE(Shown("Form2", "inputheye"));
    Type("Form2", "dsoh", "2");
    Click(Control("Form2", "dsoh"));  // keeps its text on entry
    EXPECT_EQ(Text("Form2", "dsoh"), "2");
    Click(Control("Form2", "arth"));
    EXPECT_FALSE(Shown("Form2", "dsoh"));
    EXPECT_FALSE(Shown("Form2", "inputheye"));
    Click(Control("Form2", "seahor"));
    EXPECT_TRUE(Shown("Form2", "inputheye"));
    EXPECT_FALSE(Shown("Form2", "dsoh"));
}

TEST_F(Celestial, RangeChecksAndTheYearMessage) {
    SetUpFix(1);
    struct Case {
        const char* field;
        const char* typed;
        bool refused;
    } const cases[] = {
        {"inputmonth", "13", true}, {"inputmonth", "12", false}, {"inputday", "31", false},
        {"inputday", "0", true},    {"inputhour", "24", true},   {"inputminute", "59", false},
        {"inputsecond", "60", true}, {"inputsexd", "90", true},  {"inputsexm", "59.95", true},
        {"inputsexm", "59.9", false}, {"inputhour", "", false},
    };
    for (const auto& c : cases) {
        const int before = feedback.beeps;
        Type("Form2", c.field, c.typed);
        Click(Control("Form2", "inputtemp"));
        Settle();
        EXPECT_EQ(feedback.beeps - before, c.refused ? 1 : 0) << c.field << " " << c.typed;
        EXPECT_EQ(Text("Form2", c.field), c.refused ? QString() : QString(c.typed)) << c.field;
    }
    Type("Form2", "inputyear", "2050");
    Click(Control("Form2", "inputtemp"));
    Settle();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0], "The  year must be between 1950 and 2050");
    EXPECT_EQ(Text("Form2", "inputyear"), "2000");
}

TEST_F(Celestial, TodayAndNowFollowTheZoneSettings) {
    kwtest::ScratchDir dir;
    dir.write("tzone.dat", " 0            -2.777778E-03\r\n");  // zone 0, clock 10 s slow
    kw::SetClockSource([] { return kw::DateSerial(2026, 12, 31) + kw::TimeSerial(23, 59, 55); });
    SetUpFix(1);
    Click(Control("Form2", "Label1"));
    EXPECT_EQ(Text("Form2", "inputyear"), "2026");
    EXPECT_EQ(Text("Form2", "inputmonth"), "12");
    EXPECT_EQ(Text("Form2", "inputday"), "31");
    Click(Control("Form2", "Label2"));
    EXPECT_EQ(Text("Form2", "inputyear"), "2027");
    EXPECT_EQ(Text("Form2", "inputmonth"), "01");
    EXPECT_EQ(Text("Form2", "inputday"), "01");
    EXPECT_EQ(Text("Form2", "inputhour"), "00");
    EXPECT_EQ(Text("Form2", "inputminute"), "00");
    EXPECT_EQ(Text("Form2", "inputsecond"), "05");
}

TEST_F(Celestial, ASightWithoutAReductionSaysWhyAndStaysForCorrection) {
    SetUpFix(1);
    Click(Control("Form2", "shortoh"));
    Type("Form2", "dsoh", "0");
    EnterStarSight("50", "30.0");
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0], "The distance to the obstruction cannot be 0: the dip has no value.");
    EXPECT_EQ(Text("Form2", "Labelnum"), " 1");
    EXPECT_EQ(Text("Form2", "inputsexd"), "50");
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    Type("Form2", "dsoh", "2");
    Click(Control("Form2", "computesight"));
    EXPECT_NE(Form("Form3"), nullptr);
}

TEST_F(Celestial, AnInterceptTooLargeToListIsRefusedByTheTrap) {
    // An index correction of 2e40 minutes still fits the record, but the intercept it gives has no
    // value in minutes as the fix table lists it: the sight is refused, the program runs on.
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous, WorkedPlace);
    Settle();
    Type("Form1", "inputindex", "2e40");
    Click(Control("Form1", "Command1"));
    ASSERT_NE(Form("Form2"), nullptr);
    EnterStarSight("50", "30.0");
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0],
              "An error has happened in program execution. Change the input data and try again.\n32-bit float overflow.");
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    EXPECT_NE(Form("Form2"), nullptr);
    EXPECT_EQ(Form("Form3"), nullptr);
}

TEST_F(Celestial, ParallelLinesGiveAMessageAndNoFix) {
    SetUpFix(2);
    Click(Control("Form2", "pickstar"));
    EnterStarSight("50", "30.0");
    EnterStarSight("50", "20.0");  // the same star again: the same azimuth
    ASSERT_NE(Form("Form3"), nullptr);
    Click(Control("Form3", "Command1"));
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith("The lines of position of the ticked sights are parallel"));
    EXPECT_FALSE(Shown("Form3", "Latd"));
    // Unticking both shows the DR position.
    Click(Control("Form3", "Check2_1"));
    Click(Control("Form3", "Check2_2"));
    Click(Control("Form3", "Command1"));
    EXPECT_TRUE(Shown("Form3", "Latd"));
    EXPECT_EQ(Text("Form3", "Latd"), "40");
    EXPECT_EQ(Text("Form3", "latm"), "00.0");
    EXPECT_EQ(Text("Form3", "lond"), "060");
    EXPECT_EQ(Text("Form3", "ew"), "West");
}

TEST_F(Celestial, MissingStarCatalogueIsReportedAndOtherBodiesStillWork) {
    kwtest::ScratchDir dir;  // neither this folder nor the test program's holds STARPM.DAT
    SetUpFix(1);
    EXPECT_EQ(Control<QListWidget>("Form2", "liststars")->count(), 0);
    Click(Control("Form2", "pickstar"));
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith("The star catalogue could not be read")) << feedback.messages[0].toStdString();
    EXPECT_TRUE(feedback.messages[0].contains("STARPM.DAT", Qt::CaseInsensitive));
    EnterStarSight("50", "30.0");
    EXPECT_EQ(feedback.messages.size(), 2);
    EXPECT_EQ(keelwright::TheAstroFixState().sightCounter, 0);
    EXPECT_NE(Form("Form2"), nullptr);
    Click(Control("Form2", "pickmoon"));
    Click(Control("Form2", "computesight"));
    EXPECT_EQ(Form("Form2"), nullptr);
    EXPECT_NE(Form("Form3"), nullptr);
    EXPECT_EQ(feedback.messages.size(), 2);
}

TEST_F(Celestial, SimultaneousFixHasNoRunWhateverTheHiddenFieldsHold) {
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Running, WorkedPlace);
    Settle();
    Type("Form1", "inputtofh", "7");
    Type("Form1", "inputspeed", "12");
    Type("Form1", "inputcourse", "90");
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous, WorkedPlace);
    Settle();
    Click(Control("Form1", "Command1"));
    const keelwright::AstroFixState& state = keelwright::TheAstroFixState();
    EXPECT_EQ(state.speed, 0);
    EXPECT_EQ(state.timeOfFix, 0);
    EXPECT_EQ(state.sightCount, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fix judged and plotted

TEST_F(Celestial, EachSightKeepsTheNameOfItsBody) {
    SetUpFix(2);
    Click(Control("Form2", "pickstar"));
    auto* stars = Control<QListWidget>("Form2", "liststars");
    ASSERT_GT(stars->count(), 35);
    stars->setCurrentRow(35);
    ASSERT_TRUE(stars->currentItem()->text().startsWith("Kochab "));  // the catalogue's 15 characters
    EnterStarSight("50", "30.0");
    Click(Control("Form2", "pickmoon"));
    EnterStarSight("40", "0");
    const keelwright::AstroFixState& state = keelwright::TheAstroFixState();
    EXPECT_EQ(state.bodyName[1], "Kochab");
    EXPECT_EQ(state.bodyName[2], "Moon");
}

// Four sights with lines through a point 2 miles east and 1 mile south of the DR position, the
// third 8 miles off (the judgement's own tests work the numbers), straight into "Fix".
void OpenFixWithABlunder() {
    keelwright::AstroFixState& state = keelwright::TheAstroFixState();
    keelwright::BeginAstroFix(state, {4, 0, 41, -70, 0, 0, 0});
    const struct {
        double azimuth, error;
        const char* body;
    } sights[] = {{60, 0, "Vega"}, {185, 0, "Arcturus"}, {210, 8, "Kochab"}, {240, 0, "Deneb"}};
    for (int i = 1; i <= 4; ++i) {
        const auto& s = sights[i - 1];
        state.azimuth[i] = s.azimuth;
        state.intercept[i] = (2 * astro::SinD(s.azimuth) - astro::CosD(s.azimuth) + s.error) / 60;
        state.bodyName[i] = s.body;
    }
    state.sightCounter = 4;
    keelwright::OpenFix();
    Settle();
}

TEST_F(Celestial, TheWarningStandsBelowTheFixAndGoesWithTheSight) {
    OpenFixWithABlunder();
    ASSERT_NE(Form("Form3"), nullptr);
    EXPECT_FALSE(Shown("Form3", "labelwarning"));
    EXPECT_FALSE(Shown("Form3", "labeljudgement"));
    const QSize before = Form("Form3")->size();
    Click(Control("Form3", "Command1"));
    ASSERT_TRUE(Shown("Form3", "labelwarning"));
    // The slipped Kochab and Arcturus move the fix alike (the judgement's own tests work the numbers).
    EXPECT_EQ(Text("Form3", "labelwarning"),
              "The lines disagree by more than sights of 1.0' allow (chi-square 42.5 against a limit of 9.21). "
              "Sight 2 (Arcturus) lies 13.1 miles and Sight 3 (Kochab) 8.0 miles from the fix of the others: the "
              "lines cannot tell which is wrong; check the time and sextant angle of both.");
    EXPECT_EQ(Text("Form3", "labeljudgement"), "RMS residual 3.3 miles\n95%: 3.2 x 1.3 miles, major axis 130");
    // Below the fix, inside the window, high enough for all its lines; the window as it was.
    QWidget* form = Form("Form3");
    auto* warning = Control<QLabel>("Form3", "labelwarning");
    auto* judgement = Control<QLabel>("Form3", "labeljudgement");
    QWidget* lonm = Control("Form3", "lonm");
    EXPECT_GT(judgement->mapTo(form, QPoint(0, 0)).y(), lonm->mapTo(form, QPoint(0, lonm->height())).y());
    EXPECT_GT(warning->mapTo(form, QPoint(0, 0)).y(), judgement->mapTo(form, QPoint(0, judgement->height())).y());
    EXPECT_TRUE(form->rect().contains(QRect(warning->mapTo(form, QPoint(0, 0)), warning->size())));
    EXPECT_GE(warning->height(), warning->heightForWidth(warning->width()));
    EXPECT_GE(judgement->height(), judgement->sizeHint().height());
    EXPECT_EQ(form->size(), before);
    // The fix itself reads as it always has.
    EXPECT_TRUE(Shown("Form3", "Latd"));
    EXPECT_EQ(Text("Form3", "ns"), "North");
    // Left out, the sight no longer disagrees with anything: the three others meet at one point.
    Click(Control("Form3", "Check2_3"));
    Click(Control("Form3", "Command1"));
    EXPECT_FALSE(Shown("Form3", "labelwarning"));
    EXPECT_EQ(Text("Form3", "labelwarning"), "");
    EXPECT_TRUE(Text("Form3", "labeljudgement").startsWith("RMS residual 0.0 miles\n95%: "));
    // One line left: no fix, and nothing to judge.
    Click(Control("Form3", "Check2_1"));
    Click(Control("Form3", "Check2_2"));
    Click(Control("Form3", "Command1"));
    EXPECT_FALSE(Shown("Form3", "Latd"));
    EXPECT_FALSE(Shown("Form3", "labelwarning"));
    EXPECT_FALSE(Shown("Form3", "labeljudgement"));
    EXPECT_EQ(form->size(), before);
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

TEST_F(Celestial, TheSightAccuracyJudgesTheFixAndIsKept) {
    OpenFixWithABlunder();
    EXPECT_EQ(Text("Form3", "inputaccuracy"), "1.0");
    // Sights of 3' allow the slip: T = 42.5 / 9 = 4.7, and the ellipse is three times as large.
    Type("Form3", "inputaccuracy", "3");
    Click(Control("Form3", "Command1"));
    EXPECT_FALSE(Shown("Form3", "labelwarning"));
    EXPECT_EQ(Text("Form3", "labeljudgement"), "RMS residual 3.3 miles\n95%: 9.5 x 4.0 miles, major axis 130");
    // An accuracy of no size is refused with a beep, the last one back, and the command not given.
    Type("Form3", "inputaccuracy", "0");
    Click(Control("Form3", "Command1"));
    EXPECT_EQ(feedback.beeps, 1);
    EXPECT_EQ(Text("Form3", "inputaccuracy"), "3");
    Type("Form3", "inputaccuracy", "abc");
    Click(Control("Form3", "Command1"));
    EXPECT_EQ(feedback.beeps, 2);
    EXPECT_EQ(Text("Form3", "inputaccuracy"), "3");
    // The next fix starts from it.
    Click(Control("Form3", "endprogram"));
    OpenFixWithABlunder();
    EXPECT_EQ(Text("Form3", "inputaccuracy"), "3");
    Click(Control("Form3", "Command1"));
    EXPECT_EQ(Text("Form3", "labeljudgement"), "RMS residual 3.3 miles\n95%: 9.5 x 4.0 miles, major axis 130");
    // The plot says what the ellipse was drawn for.
    Click(Control("Form3", "Command2"));
    auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->view()->text().contains("95% ellipse 9.5 x 4.0 nm, major axis 130\nSight accuracy 3.0'"))
        << window->view()->text().toStdString();
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

TEST_F(Celestial, AstroFixOpensInTheDrLatitudeAndTabsThroughThePosition) {
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Running, WorkedPlace);
    Settle();
    QWidget* form = Form("Form1");
    ASSERT_NE(form, nullptr);
    kwtest::Activate(form);
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName(), "inputdrlatd");
    EXPECT_EQ(Text("Form1", "inputnums"), "1");  // not emptied by a first focus
    // Tab by Tab, the entry boxes come in this order (the hemisphere boxes between them).
    QStringList boxes;
    for (int tab = 0; tab < 12 && boxes.size() < 5; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) boxes.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(boxes.join(' ').toStdString(), "inputdrlatm inputdrlond inputdrlonm inputindex inputspeed");
    // The rows stand in that order too: latitude, longitude, index correction.
    const auto top = [](const char* name) { return Control("Form1", name)->mapTo(Form("Form1"), QPoint(0, 0)).y(); };
    EXPECT_LT(top("inputdrlatd"), top("inputdrlond"));
    EXPECT_LT(top("inputdrlond"), top("inputindex"));
}

TEST_F(Celestial, TheMinutesOfTheSextantAngleShowWholeAtTheLargerFont) {
    const QFont original = QApplication::font();
    QFont larger = original;
    larger.setPointSizeF(original.pointSizeF() + 2);
    QApplication::setFont(larger);
    SetUpFix(1);
    Type("Form2", "inputsexm", "29.75");
    auto* box = Control<QLineEdit>("Form2", "inputsexm");
    QTest::keyClick(box, Qt::Key_End);
    // Written from the box's left margin, the text ends before its right one: nothing scrolled away.
    const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int start = end - box->fontMetrics().horizontalAdvance(box->text());
    EXPECT_GE(start, 0) << "the text is scrolled";
    EXPECT_LE(end, box->width() - 2);
    QApplication::setFont(original);
}

TEST_F(Celestial, EverySightGoesIntoTheSightBook) {
    SetUpFix(2);
    Click(Control("Form2", "pickstar"));
    Control<QListWidget>("Form2", "liststars")->setCurrentRow(35);
    EnterStarSight("50", "30.0");
    EXPECT_EQ(folder.read("sights.csv").substr(0, 10), "date,time,");
    Click(Control("Form2", "pickmoon"));
    Click(Control("Form2", "Checku"));
    EnterStarSight("40", "2.5");
    const QStringList lines = QString::fromStdString(folder.read("sights.csv")).split("\r\n");
    ASSERT_EQ(lines.size(), 4);  // the header, two sights and the end of the last line
    EXPECT_EQ(lines[1], "2026-06-21,03:00:00,Kochab,,50:30,sea,4,,10,1010,1,2,40:00N,060:00W,00:00:00,0,0,0,-2.5,251.6");
    EXPECT_TRUE(lines[2].startsWith("2026-06-21,03:00:00,moon,U,40:02.5,sea,4,,10,1010,2,2,40:00N,060:00W,"))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

TEST_F(Celestial, ASightBookThatTakesNoSightSaysSoAndTheFixGoesOn) {
    std::filesystem::create_directory(folder.path() / "sights.csv");
    SetUpFix(2);
    EnterStarSight("50", "30.0");
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith("The sight was not added to the sight book " +
                                                QString::fromStdString((folder.path() / "sights.csv").string()) +
                                                ": a folder has that name."))
        << feedback.messages[0].toStdString();
    EXPECT_EQ(Text("Form2", "Labelnum"), " 2");  // the sight itself is in
    EnterStarSight("40", "0");
    EXPECT_EQ(feedback.messages.size(), 2);
    ASSERT_NE(Form("Form3"), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sights.csv"));
}

// Whether the picture has a pixel of nearly `colour` within `radius` pixels of `at`.
bool ColourNear(const QImage& image, QPointF at, const keelwright::PlotColour& colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx, static_cast<int>(std::lround(at.y())) + dy);
            if (!image.rect().contains(p)) continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - colour.red) < 40 && std::abs(c.green() - colour.green) < 40 &&
                std::abs(c.blue() - colour.blue) < 40)
                return true;
        }
    }
    return false;
}

TEST_F(Celestial, ThePlotShowsTheLinesTheFixAndTheEllipseAndFollowsTheFix) {
    OpenFixWithABlunder();
    Click(Control("Form3", "Command1"));
    Click(Control("Form3", "Command2"));
    ASSERT_NE(Form("Formplot"), nullptr);
    EXPECT_EQ(Form("Formplot")->windowTitle(), "Plot");
    auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
    ASSERT_NE(window, nullptr);
    const QImage picture = window->picture();
    ASSERT_FALSE(picture.isNull());
    const keelwright::FixPlot& plot = window->view()->plot();
    const keelwright::FixPlotSheet sheet = keelwright::FixPlotSheetIn(picture.size(), plot);

    // The fix and its ellipse: red at the ends of the major axis (3.18 miles along 130), white at
    // that distance across it, where the ellipse is only 1.33 miles wide.
    const double fixEast = 2.312734430, fixNorth = -4.282909975, a = 3.178238507, bearing = 130.0393;
    EXPECT_TRUE(ColourNear(picture, sheet.pixel(fixEast, fixNorth), keelwright::kPlotFix, 1));
    for (const double side : {1.0, -1.0}) {
        const double e = fixEast + side * a * astro::SinD(bearing), n = fixNorth + side * a * astro::CosD(bearing);
        EXPECT_TRUE(ColourNear(picture, sheet.pixel(e, n), keelwright::kPlotFix, 2)) << side;
        const double ae = fixEast + side * a * astro::SinD(bearing + 90), an = fixNorth + side * a * astro::CosD(bearing + 90);
        EXPECT_FALSE(ColourNear(picture, sheet.pixel(ae, an), keelwright::kPlotFix, 1)) << side;
    }
    // Each line of position where it belongs: the foot of each intercept, in its sight's colour. The
    // lines of 060 and 240 are one line (their bodies stand opposite), drawn last in Deneb's colour.
    const double azimuths[] = {60, 185, 210, 240};
    for (int i = 1; i < 4; ++i) {
        const double z = azimuths[i];
        const double p = 2 * astro::SinD(z) - astro::CosD(z) + (i == 2 ? 8 : 0);
        // Off the foot along the line a little, clear of the azimuth line drawn to it.
        const double e = p * astro::SinD(z) + 2 * astro::CosD(z), n = p * astro::CosD(z) - 2 * astro::SinD(z);
        EXPECT_TRUE(ColourNear(picture, sheet.pixel(e, n), keelwright::SightColour(i + 1), 1)) << "sight " << i + 1;
    }
    const QString legend = window->view()->text();
    EXPECT_TRUE(legend.startsWith("1 Vega: residual +1.4 nm\n2 Arcturus: residual -3.2 nm\n3 Kochab: residual +5.3 nm"))
        << legend.toStdString();
    // The judgement as the Fix screen gives it, the warning in rows.
    EXPECT_TRUE(legend.contains("RMS residual 3.3 nm\n95% ellipse 3.2 x 1.3 nm, major axis 130\nSight accuracy 1.0'\n"
                                "The lines disagree by more than sights of\n"))
        << legend.toStdString();

    // "Compute fix" again, Kochab left out: the window follows. The ellipse is the sights'
    // accuracy's, not nought for three lines that meet at a point.
    Click(Control("Form3", "Check2_3"));
    Click(Control("Form3", "Command1"));
    EXPECT_TRUE(window->view()->text().contains("3 Kochab: residual +8.0 nm (left out)"));
    EXPECT_FALSE(window->view()->text().contains("95% ellipse 0.0 x 0.0"));
    EXPECT_FALSE(window->view()->text().contains("The lines disagree"));
    EXPECT_NE(window->picture(), picture);

    // "Copy to Clipboard": the picture as a bitmap.
    Click(Control("Formplot", "Command1"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window->picture().convertToFormat(QImage::Format_RGB32));

    // Clicking "Plot" again brings the same window forward; closed, it comes back with the fix.
    Click(Control("Form3", "Command2"));
    EXPECT_EQ(Form("Formplot"), window);
    window->close();
    Settle();
    EXPECT_EQ(Form("Formplot"), nullptr);
    Click(Control("Form3", "Command2"));
    ASSERT_NE(Form("Formplot"), nullptr);
    EXPECT_TRUE(Form("Formplot")->findChild<keelwright::FixPlotView*>()->text().contains("(left out)"));

    // The plot belongs to the fix: it closes with it.
    Click(Control("Form3", "endprogram"));
    Settle();
    EXPECT_EQ(Form("Formplot"), nullptr);
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
}

TEST_F(Celestial, ThePlotIsSavedAsAPngThroughTheFileDialogOrSaysWhyNot) {
    kwtest::ScratchDir dir;
    OpenFixWithABlunder();
    Click(Control("Form3", "Command1"));
    Click(Control("Form3", "Command2"));
    auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown("Formplot", "inputfile"));  // the file dialog asks for the name
    const auto full = [&dir](const char* name) { return QString::fromStdString((dir.path() / name).string()); };

    // First "fix.png" in the current folder; the window names the full path of what it saved.
    Click(Control("Formplot", "Command2"));
    ASSERT_EQ(feedback.fileDialogs.size(), 1);
    EXPECT_EQ(feedback.fileDialogs[0], full("fix.png"));
    EXPECT_EQ(Text("Formplot", "outputsaved"), "Saved as " + full("fix.png"));
    QImage saved;
    ASSERT_TRUE(saved.load(full("fix.png"), "PNG"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window->picture().convertToFormat(QImage::Format_RGB32));

    // A name without the ending gets it; the next save starts from the last one.
    feedback.saveAs = "evening";
    Click(Control("Formplot", "Command2"));
    EXPECT_EQ(Text("Formplot", "outputsaved"), "Saved as " + full("evening.png"));
    EXPECT_TRUE(saved.load(full("evening.png"), "PNG"));
    feedback.saveAs.reset();
    Click(Control("Formplot", "Command2"));
    ASSERT_EQ(feedback.fileDialogs.size(), 3);
    EXPECT_EQ(feedback.fileDialogs[2], full("evening.png"));

    // A folder of that name cannot be replaced: a message, and the folder stays.
    std::filesystem::create_directory(dir.path() / "taken.png");
    feedback.saveAs = "taken.png";
    Click(Control("Formplot", "Command2"));
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith("The plot could not be saved as " + full("taken.png") + ": "))
        << feedback.messages[0].toStdString();
    EXPECT_EQ(Text("Formplot", "outputsaved"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.png"));
    // Cancel saves nothing and says nothing.
    feedback.saveAs = "";
    Click(Control("Formplot", "Command2"));
    EXPECT_EQ(feedback.messages.size(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".png"));
    // A name no file system takes: a message, nothing else.
    EXPECT_FALSE(window->save(QString(10000, u'a') + ".png"));
    ASSERT_EQ(feedback.messages.size(), 2);
    EXPECT_TRUE(feedback.messages[1].startsWith("The plot could not be saved as aaa"));
}

TEST_F(Celestial, BeforeTheFirstComputeThePlotHasTheLinesOnly) {
    OpenFixWithABlunder();
    Click(Control("Form3", "Command2"));
    auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
    ASSERT_NE(window, nullptr);
    const QString legend = window->view()->text();
    EXPECT_TRUE(legend.startsWith("1 Vega: no fix\n")) << legend.toStdString();
    EXPECT_TRUE(legend.contains("Press Compute fix for the fix.")) << legend.toStdString();
    bool ellipse = false;
    for (const auto& p : window->view()->plot().drawing) ellipse = ellipse || std::holds_alternative<keelwright::PlotEllipse>(p);
    EXPECT_FALSE(ellipse);
    // The Fix screen is as it was: no fix shown, no warning.
    EXPECT_FALSE(Shown("Form3", "Latd"));
    EXPECT_FALSE(Shown("Form3", "labelwarning"));
}

// A fix of the given sights (azimuth, intercept in miles, body), straight into "Fix".
void OpenFixOf(double lat, double lon, std::initializer_list<std::tuple<double, double, const char*>> sights) {
    keelwright::AstroFixState& state = keelwright::TheAstroFixState();
    keelwright::BeginAstroFix(state, {static_cast<int16_t>(sights.size()), 0, lat, lon, 0, 0, 0});
    int i = 0;
    for (const auto& [azimuth, miles, body] : sights) {
        ++i;
        state.azimuth[i] = azimuth;
        state.intercept[i] = miles / 60;
        state.bodyName[i] = body;
    }
    state.sightCounter = state.sightCount;
    keelwright::OpenFix();
    Settle();
}

// Whether any point of the segment from `a` to `b` lies in `box` (sampled every half pixel).
bool Touches(QPointF a, QPointF b, const QRectF& box) {
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        if (box.contains(a + (b - a) * (static_cast<double>(i) / steps))) return true;
    }
    return false;
}

// The texts of the plot as the window draws them: no two overlap, "DR" and "Fix" lie clear of every
// line of position, azimuth line and arrow, and the grid keeps labels each way.
void CheckPlotTexts(const std::string& what) {
    SCOPED_TRACE(what);
    auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
    ASSERT_NE(window, nullptr);
    const keelwright::FixPlot& plot = window->view()->plot();
    const QSize size = window->picture().size();
    const keelwright::FixPlotSheet sheet = keelwright::FixPlotSheetIn(size, plot);
    const QRectF frame(sheet.left, sheet.top, sheet.side, sheet.side);
    const auto placed = keelwright::PlaceFixPlotTexts(size, plot);
    // For a reviewer, beside the pictures of the screens.
    QDir().mkpath(QStringLiteral(KW_BUILD_DIR "/screens"));
    QString file = QString::fromStdString(what);
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    window->picture().save(QStringLiteral(KW_BUILD_DIR "/screens/plot-") + file + QStringLiteral(".png"));
    int latitudes = 0, longitudes = 0, marks = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& t = placed[i];
        EXPECT_TRUE(frame.contains(t.box)) << t.text->text;
        for (std::size_t k = i + 1; k < placed.size(); ++k) {
            EXPECT_FALSE(t.box.intersects(placed[k].box)) << "\"" << t.text->text << "\" and \"" << placed[k].text->text << "\"";
        }
        // The box holds its text in the standard font.
        EXPECT_GE(t.box.width(), QFontMetricsF(kwui::StandardFont()).horizontalAdvance(QString::fromStdString(t.text->text)));
        using Kind = keelwright::PlotText::Kind;
        latitudes += t.text->kind == Kind::LatitudeGrid ? 1 : 0;
        longitudes += t.text->kind == Kind::LongitudeGrid ? 1 : 0;
        if (t.text->kind != Kind::Mark) continue;
        ++marks;
        for (const auto& p : plot.drawing) {
            const auto* s = std::get_if<keelwright::PlotSegment>(&p);
            if (s == nullptr || s->colour == keelwright::kPlotGrid) continue;
            EXPECT_FALSE(Touches(sheet.pixel(s->x1, s->y1), sheet.pixel(s->x2, s->y2), t.box))
                << "\"" << t.text->text << "\" is crossed by a line";
        }
    }
    EXPECT_EQ(marks, 2);
    EXPECT_GE(latitudes, 2);
    EXPECT_GE(longitudes, 2);
}

TEST_F(Celestial, ThePlotsTextsStandApartAndOffTheLines) {
    const QFont original = QApplication::font();
    for (const double larger : {0.0, 2.0}) {
        QFont font = original;
        font.setPointSizeF(original.pointSizeF() + larger);
        QApplication::setFont(font);
        const std::string at = larger == 0 ? "standard font" : "larger font";
        // The evening's five sights, Kochab's slip included: five lines through the fix.
        OpenFixOf(36 + 40.0 / 60, -(14 + 20.0 / 60),
                  {{227.9, -6.6, "Sun"}, {98.3, 5.2, "Regulus"}, {13.5, 14.8, "Kochab"}, {274.2, -5.5, "Hamal"},
                   {171.4, -2.6, "Sirius"}});
        Click(Control("Form3", "Command1"));
        Click(Control("Form3", "Command2"));
        CheckPlotTexts("five sights, " + at);
        // Lines 40 miles out: the sheet spans some 100 miles, a grid line every 15' of longitude,
        // whose labels ("015°00'W") are wider than the lines stand apart.
        CloseAll();
        OpenFixOf(36 + 40.0 / 60, -(14 + 20.0 / 60), {{0, 40, "Sun"}, {120, 38, "Moon"}, {240, 41, "Venus"}});
        Click(Control("Form3", "Command1"));
        Click(Control("Form3", "Command2"));
        CheckPlotTexts("a wide sheet, " + at);
        auto* window = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
        ASSERT_NE(window, nullptr);
        EXPECT_LE(window->view()->plot().longitudeStep, 20);
        // Before the fix: the DR position alone.
        CloseAll();
        OpenFixOf(0, 0, {{10, 2, "Sun"}, {100, -1, "Moon"}});
        Click(Control("Form3", "Command2"));
        auto* early = qobject_cast<keelwright::FixPlotWindow*>(Form("Formplot"));
        ASSERT_NE(early, nullptr);
        const auto placed = keelwright::PlaceFixPlotTexts(early->picture().size(), early->view()->plot());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t k = i + 1; k < placed.size(); ++k) EXPECT_FALSE(placed[i].box.intersects(placed[k].box)) << at;
        }
        CloseAll();
    }
    QApplication::setFont(original);
}
