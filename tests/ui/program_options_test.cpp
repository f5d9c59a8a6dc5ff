// The programs' options, as a navigator uses them: "Precise Ephemeris" and "Night (red)" clicked in
// the menus, kept across a restart (the window built again after the options are read again), shown
// in every window's title, and the screens' positions and years taken from the chosen source.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astro/batch.h"
#include "astro/bodies.h"
#include "common/ui/entry_box.h"
#include "common/ui/program_options.h"
#include "common/ui/theme.h"
#include "keelwright/celestial/astro_fix_screen.h"
#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/noon_sight_screen.h"
#include "keelwright/sailings/mercator_sailing_screen.h"
#include "keelwright/shell/main_window_screen.h"
#include "skyledger/almanac_print_screen.h"
#include "skyledger/daily_pages_screen.h"
#include "skyledger/gha_dec_screen.h"
#include "skyledger/menu_window_screen.h"
#include "skyledger/print_device_qt.h"
#include "support/feedback_recorder.h"
#include "support/output_folder.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"
#include "support/screens.h"
#include "support/shown_screen.h"
#include "support/ui_events.h"

namespace {

namespace fs = std::filesystem;
using astro::Ephemeris;
using kwtest::Settle;

std::string FileText(const QString& path) { return kwtest::ReadFile(path.toStdString()); }

// Each test starts from the defaults and leaves them behind, as a first run on a new machine.
struct Options : ::testing::Test {
    void SetUp() override { Reset(); }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        Reset();
    }
    static void Reset() {
        QFile::remove(kwui::ProgramOptionsFile());
        kwui::StartProgramOptions();
    }
    // The program started again: the options read afresh from the file.
    static void Restart() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        Settle();
        kwui::StartProgramOptions();
    }
};

// The menu entry `name` under the menu bar's `menuTitle`, chosen with the mouse: the menu opened by a
// click on its title, the entry clicked in it.
void ClickMenuEntry(QMainWindow& window, const QString& menuTitle, const char* name) {
    QMenuBar* bar = window.menuBar();
    QAction* menu = nullptr;
    for (QAction* a : bar->actions()) {
        if (QString(a->text()).remove(u'&') == menuTitle) menu = a;
    }
    ASSERT_NE(menu, nullptr) << menuTitle.toStdString();
    kwtest::Activate(&window);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu).center());
    QMenu* popup = menu->menu();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 1000)) << "the menu did not open";
    QAction* entry = popup->findChild<QAction*>(name);
    ASSERT_NE(entry, nullptr) << name;
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(entry).center());
    Settle();
    EXPECT_FALSE(popup->isVisible());
}

QAction* Entry(QMainWindow& window, const char* name) { return window.findChild<QAction*>(name); }

// Both menu windows: what makes one, the menu of the options, and its own caption.
struct MenuProgram {
    const char* program;
    std::function<std::unique_ptr<QMainWindow>()> make;
    const char* menu;
    const char* caption;
};
const MenuProgram kPrograms[] = {
    {"keelwright", [] { return std::make_unique<keelwright::MainWindow>(); }, "Options", "Keelwright"},
    {"skyledger", [] { return std::make_unique<skyledger::MenuWindow>(); }, "Options", "Skyledger"},
};

TEST_F(Options, EachIsOneClickKeptAcrossARestartAndASecondClickUndoesIt) {
    for (const MenuProgram& p : kPrograms) {
        SCOPED_TRACE(p.program);
        auto window = p.make();
        window->show();
        EXPECT_FALSE(Entry(*window, "mnuPrecise")->isChecked());
        EXPECT_FALSE(Entry(*window, "mnuNight")->isChecked());
        EXPECT_EQ(window->windowTitle(), p.caption);

        ClickMenuEntry(*window, p.menu, "mnuPrecise");
        EXPECT_TRUE(Entry(*window, "mnuPrecise")->isChecked());
        EXPECT_EQ(window->windowTitle(), QString(p.caption) + " [precise]");
        ClickMenuEntry(*window, p.menu, "mnuNight");
        EXPECT_EQ(kwui::CurrentTheme(), kwui::Theme::Night);
        // Written at once: a program that ends without a word still has them.
        const std::string kept = FileText(kwui::ProgramOptionsFile());
        EXPECT_NE(kept.find("ephemeris=precise"), std::string::npos) << kept;
        EXPECT_NE(kept.find("theme=night"), std::string::npos) << kept;

        window.reset();
        kwui::SetTheme(kwui::Theme::Standard);  // what a new process starts with
        Restart();
        window = p.make();
        window->show();
        Settle();
        EXPECT_TRUE(Entry(*window, "mnuPrecise")->isChecked());
        EXPECT_TRUE(Entry(*window, "mnuNight")->isChecked());
        EXPECT_EQ(kwui::ChosenEphemeris(), Ephemeris::Precise);
        EXPECT_EQ(kwui::CurrentTheme(), kwui::Theme::Night);
        EXPECT_EQ(window->windowTitle(), QString(p.caption) + " [precise]");

        // The second click: back to the compact series and the standard colours, kept so too.
        ClickMenuEntry(*window, p.menu, "mnuPrecise");
        ClickMenuEntry(*window, p.menu, "mnuNight");
        EXPECT_FALSE(Entry(*window, "mnuPrecise")->isChecked());
        EXPECT_EQ(window->windowTitle(), p.caption);
        EXPECT_EQ(kwui::CurrentTheme(), kwui::Theme::Standard);
        window.reset();
        Restart();
        EXPECT_EQ(kwui::CurrentOptions(), kwui::ProgramOptions{});
        Reset();
    }
}

TEST_F(Options, EveryWindowsTitleFollowsAtOnceAndGetsItsOwnCaptionBack) {
    skyledger::MenuWindow menu;
    menu.show();
    ClickMenuEntry(menu, "Options", "gha");
    QWidget* gha = kwtest::Form("Form21");
    ASSERT_NE(gha, nullptr);
    EXPECT_EQ(gha->windowTitle(), "Greenwich Hour Angle and Declination");

    ClickMenuEntry(menu, "Options", "mnuPrecise");
    EXPECT_EQ(gha->windowTitle(), "Greenwich Hour Angle and Declination [precise]");  // open already
    ClickMenuEntry(menu, "Options", "printgha");  // opened in precise mode
    QWidget* print = kwtest::Form("Form25");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->windowTitle(), "Print Hourly GHA and DEC  (SHA for stars) [precise]");
    // A keelwright screen with its caption's own blanks, made in precise mode.
    kwtest::ShownScreen<keelwright::MercatorSailingScreen> mercator("Command1");
    EXPECT_EQ(mercator.screen->windowTitle(), "Mercator Sailing  Course,  Distance , Time, and ETA [precise]");
    // A window that titles itself anew keeps the mark.
    gha->setWindowTitle("Another caption");
    EXPECT_EQ(gha->windowTitle(), "Another caption [precise]");
    gha->setWindowTitle("Greenwich Hour Angle and Declination");

    ClickMenuEntry(menu, "Options", "mnuPrecise");
    EXPECT_EQ(menu.windowTitle(), "Skyledger");
    EXPECT_EQ(gha->windowTitle(), "Greenwich Hour Angle and Declination");
    EXPECT_EQ(print->windowTitle(), "Print Hourly GHA and DEC  (SHA for stars)");
    EXPECT_EQ(mercator.screen->windowTitle(), "Mercator Sailing  Course,  Distance , Time, and ETA");
}

TEST_F(Options, AFileThatCannotBeReadGivesTheDefaults) {
    const QString file = kwui::ProgramOptionsFile();
    struct Case {
        const char* what;
        std::string content;  // empty: a folder in the file's place
    };
    const Case cases[] = {
        {"values no program writes", "[options]\nephemeris=yes\ntheme=1\n"},
        {"the right values in capitals", "[options]\nephemeris=PRECISE\ntheme=Night\n"},
        {"binary garbage", std::string("\x00\xff\x80[options\nephemeris=precise\x00\n\xfe", 28)},
        {"a line without end", "[options]\nephemeris"},
        {"a folder of that name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file.toStdString());
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (c.content.empty()) {
            fs::create_directory(file.toStdString());
        } else {
            std::ofstream(file.toStdString(), std::ios::binary) << c.content;
        }
        EXPECT_EQ(kwui::ReadProgramOptions(), kwui::ProgramOptions{});
        kwui::StartProgramOptions();
        EXPECT_EQ(kwui::ChosenEphemeris(), Ephemeris::Compact);
        skyledger::MenuWindow menu;
        EXPECT_FALSE(Entry(menu, "mnuPrecise")->isChecked());
        // A choice made now is kept in a file the programs read again; a folder in the file's
        // place cannot take it, and the message says so.
        kwtest::FeedbackRecorder feedback;
        kwui::ChooseEphemeris(Ephemeris::Precise, &menu);
        const bool folder = c.content.empty();
        EXPECT_EQ(feedback.messages.size(), folder ? 1 : 0) << feedback.messages.join("\n").toStdString();
        EXPECT_EQ(kwui::ReadProgramOptions().ephemeris, folder ? Ephemeris::Compact : Ephemeris::Precise);
        kwui::ChooseEphemeris(Ephemeris::Compact, &menu);
    }
    fs::remove_all(file.toStdString());
}

TEST_F(Options, AChoiceThatCannotBeKeptSaysSoAndHoldsForTheRun) {
    // The configuration folder's place taken by a file: nothing can be written there.
    kwtest::OutputFolder home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    std::ofstream(home.path / "blocked") << "a file\n";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home.path / "blocked").string()));
    {
        kwtest::FeedbackRecorder feedback;
        skyledger::MenuWindow menu;
        menu.show();
        ClickMenuEntry(menu, "Options", "mnuPrecise");
        ASSERT_EQ(feedback.messages.size(), 1);
        EXPECT_EQ(feedback.messages[0], kwui::OptionsNotKeptMessage());
        EXPECT_NE(feedback.messages[0].indexOf("blocked/keelwright/options.conf"), -1)
            << feedback.messages[0].toStdString();
        EXPECT_EQ(kwui::ChosenEphemeris(), Ephemeris::Precise);
        EXPECT_TRUE(Entry(menu, "mnuPrecise")->isChecked());
        EXPECT_EQ(menu.windowTitle(), "Skyledger [precise]");
        ClickMenuEntry(menu, "Options", "mnuPrecise");
    }
    qputenv("XDG_CONFIG_HOME", before);
}

// A year typed into a year field and left: accepted as typed, or refused with its message and
// "2000", by the source chosen when it is left.
struct YearCase {
    Ephemeris ephemeris;
    const char* typed;
    const char* message;  // empty: accepted
};
const char* const kCompactMessage = "The  year must be between 1950 and 2050";
const char* const kPreciseMessage = "The  year must be between 1900 and 2100";
const YearCase kYearCases[] = {
    {Ephemeris::Compact, "1900", kCompactMessage}, {Ephemeris::Compact, "2100", kCompactMessage},
    {Ephemeris::Compact, "1949", kCompactMessage}, {Ephemeris::Compact, "2050", kCompactMessage},
    {Ephemeris::Compact, "1950", ""},              {Ephemeris::Compact, "2049", ""},
    {Ephemeris::Precise, "1900", ""},              {Ephemeris::Precise, "2100", ""},
    {Ephemeris::Precise, "1950", ""},              {Ephemeris::Precise, "2049", ""},
    {Ephemeris::Precise, "1899", kPreciseMessage}, {Ephemeris::Precise, "2101", kPreciseMessage},
    {Ephemeris::Precise, "abc", kPreciseMessage},
};

template <typename Screen>
void CheckYears(const char* command) {
    for (const YearCase& c : kYearCases) {
        SCOPED_TRACE(std::string(c.ephemeris == Ephemeris::Precise ? "precise " : "compact ") + c.typed);
        kwui::ChooseEphemeris(c.ephemeris, nullptr);
        kwtest::FeedbackRecorder feedback;
        kwtest::ShownScreen<Screen> s(command);
        s.type("inputyear", c.typed);
        if (*c.message == '\0') {
            EXPECT_TRUE(feedback.messages.isEmpty());
            EXPECT_EQ(s.template get<QLineEdit>("inputyear")->text(), c.typed);
        } else {
            ASSERT_EQ(feedback.messages.size(), 1);
            EXPECT_EQ(feedback.messages[0], c.message);
            EXPECT_EQ(s.template get<QLineEdit>("inputyear")->text(), "2000");
        }
    }
}

TEST_F(Options, YearFieldsTakeTheChosenSourcesYears) {
    EXPECT_EQ(kwui::YearMessage(Ephemeris::Compact), kwui::kYearMessage);
    CheckYears<skyledger::GhaDecScreen>("ghacompute");    // the almanac's shared date fields
    CheckYears<keelwright::NoonSightScreen>("Command1");  // keelwright's sight date fields
}

// The Moon on 2025 January 4, 5 h UT, as the 2025 Nautical Almanac prints it: GHA 198°46.2',
// Dec S10°24.6' (tests/astro/nautical_almanac.csv). The compact series are 0.8' and 0.3' off.
TEST_F(Options, TheGhaScreenShowsThePreciseMoonOfThePrintedAlmanac) {
    struct Case {
        Ephemeris ephemeris;
        const char* gha;
        const char* dec;
    };
    const Case cases[] = {{Ephemeris::Compact, "198 47.0", "S10 24.9"},
                          {Ephemeris::Precise, "198 46.2", "S10 24.6"}};
    kwtest::ShownScreen<skyledger::GhaDecScreen> s("ghacompute");
    s.type("inputyear", "2025");
    s.type("inputmonth", "1");
    s.type("inputday", "4");
    s.type("inputhour", "5");
    s.click("pickmoon");
    for (const Case& c : cases) {
        kwui::ChooseEphemeris(c.ephemeris, nullptr);
        s.click("ghacompute");
        EXPECT_EQ(s.text("answergha"), c.gha);
        EXPECT_EQ(s.text("answerdec"), c.dec);
    }
    // 1900 is in the precise ephemeris: the screen computes it.
    kwtest::FeedbackRecorder feedback;
    s.type("inputyear", "1900");
    s.click("ghacompute");
    EXPECT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("\n").toStdString();
    EXPECT_FALSE(s.text("answergha").isEmpty());
}

TEST_F(Options, SightEntryReducesWithTheSourceChosenWhenTheSightIsEntered) {
    kwtest::ProgramFolder folder;  // the sight book is written here
    kwtest::FeedbackRecorder feedback;
    keelwright::OpenAstroFix(keelwright::AstroFixMode::Simultaneous);
    Settle();
    kwtest::Type("Form1", "inputnums", "3");
    kwtest::Type("Form1", "inputdrlatd", "41");
    kwtest::Type("Form1", "inputdrlond", "71");
    kwtest::Click(kwtest::Control("Form1", "Command1"));
    ASSERT_NE(kwtest::Form("Form2"), nullptr);
    EXPECT_EQ(kwtest::Form("Form2")->windowTitle(), "Sight Entry");
    // The Moon at the instant of the printed almanac above: the place stored for the sight is the
    // library's place of the source chosen, and the precise one is the printed 198°46.2' within its
    // 0.1' (the compact one is 0.8' off).
    const astro::CalendarInstant instant{2025, 1, 4, 5, 0, 0};
    for (const Ephemeris ephemeris : {Ephemeris::Compact, Ephemeris::Precise}) {
        const astro::GhaDec place =
            astro::BodyGhaDecFrom(astro::DataSnapshot(ephemeris), astro::Body::Moon, 0, instant);
        kwui::ChooseEphemeris(ephemeris, nullptr);
        kwtest::Click(kwtest::Control("Form2", "pickmoon"));
        kwtest::Type("Form2", "inputyear", "2025");
        kwtest::Type("Form2", "inputmonth", "1");
        kwtest::Type("Form2", "inputday", "4");
        kwtest::Type("Form2", "inputhour", "5");
        kwtest::Type("Form2", "inputminute", "0");
        kwtest::Type("Form2", "inputsecond", "0");
        kwtest::Type("Form2", "inputsexd", "30");
        kwtest::Type("Form2", "inputsexm", "0");
        kwtest::Type("Form2", "inputheye", "3");
        kwtest::Click(kwtest::Control("Form2", "computesight"));
        const keelwright::AstroFixState& state = keelwright::TheAstroFixState();
        EXPECT_DOUBLE_EQ(state.gha[state.sightCounter], place.gha);
        EXPECT_DOUBLE_EQ(state.declination[state.sightCounter], place.declination);
        const double printed = 198 + 46.2 / 60;
        if (ephemeris == Ephemeris::Precise) {
            EXPECT_NEAR(state.gha[state.sightCounter], printed, 0.05 / 60);
        } else {
            EXPECT_GT(std::abs(state.gha[state.sightCounter] - printed), 0.5 / 60);
        }
    }
    EXPECT_EQ(kwtest::Form("Form2")->windowTitle(), "Sight Entry [precise]");
}

// The printed almanac's heading names the precise ephemeris, on a year only it has.
TEST_F(Options, ThePrintedAlmanacSaysPreciseInItsHeading) {
    if (!skyledger::DefaultPrinterName().empty()) GTEST_SKIP() << "this machine has a default printer";
    kwtest::ProgramFolder folder;
    kwtest::FeedbackRecorder feedback;
    kwui::ChooseEphemeris(Ephemeris::Precise, nullptr);
    kwtest::ShownScreen<skyledger::AlmanacPrintScreen> s("Command2");
    EXPECT_EQ(s.screen->windowTitle(), "Print Hourly GHA and DEC  (SHA for stars) [precise]");
    s.type("inputyear", "1900");
    s.type("inputmonth", "1");
    s.type("inputday", "1");
    s.type("inputnd", "1");
    s.click("Command2");
    const fs::path pdf = fs::current_path() / "almanac-1900-01-01-1d.pdf";
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.messages[0].toStdString(), "The almanac was saved as " + pdf.string() + ".");
    // The words of the document, blanks squeezed as a text extractor spaces them.
    std::istringstream words(kwtest::CommandOutput("pdftotext -layout '" + pdf.string() + "' -"));
    std::string text;
    for (std::string word; words >> word;) text += word + " ";
    EXPECT_NE(text.find("Day 1 = 1900 / 1 / 1 [precise]"), std::string::npos) << text.substr(0, 400);
}

TEST_F(Options, TheDailyPagesOpenWithTheChosenSource) {
    for (const Ephemeris e : {Ephemeris::Compact, Ephemeris::Precise}) {
        kwui::ChooseEphemeris(e, nullptr);
        kwtest::ShownScreen<skyledger::DailyPagesScreen> s("Command2");
        EXPECT_EQ(s.template get<QRadioButton>("pickprecise")->isChecked(), e == Ephemeris::Precise);
        EXPECT_EQ(s.template get<QRadioButton>("pickcompact")->isChecked(), e == Ephemeris::Compact);
    }
}

}  // namespace
