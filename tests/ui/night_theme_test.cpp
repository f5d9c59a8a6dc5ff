// The night theme: every screen of both programs, in every state its commands bring, its menus and
// the program's message boxes show no bright pixel, and the standard colours come back to the
// windows open at the change. Under a dark system palette the standard theme keeps every text
// readable. The night pictures join the layout test's in build/screens/.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "common/ui/stale_outputs.h"
#include "common/ui/theme.h"
#include "keelwright/shell/main_window_screen.h"
#include "skyledger/menu_window_screen.h"
#include "skyledger/sky_map.h"
#include "support/feedback_recorder.h"
#include "support/menu_screens.h"
#include "support/scratch_dir.h"
#include "support/ui_events.h"

namespace {

// A pixel is bright when its green or blue is above kGreenBlueLimit, or its red above kRedLimit
// (of 255). Green and blue are let up to 19%: no colour of the theme has any, but the style greys
// its buttons and scroll bars a little and edges them with lines of white at 12% opacity, which
// over their dark red reach 43. Red up to 80%: the theme's dim text, never a full red.
constexpr int kGreenBlueLimit = 48;
constexpr int kRedLimit = 204;

struct ProgramFolder : kwtest::ScratchDir {
    ProgramFolder() { copyProgramFilesFromProgramDir(); }
};

// Sets the theme for one test and gives the standard one back, however the test ends.
struct ThemeFor {
    explicit ThemeFor(kwui::Theme theme) { kwui::SetTheme(theme); }
    ~ThemeFor() { kwui::SetTheme(kwui::Theme::Standard); }
};

bool Bright(QRgb pixel) {
    return qGreen(pixel) > kGreenBlueLimit || qBlue(pixel) > kGreenBlueLimit || qRed(pixel) > kRedLimit;
}

QString PictureFolder() {
    const QString folder = QStringLiteral(KW_BUILD_DIR "/screens");
    QDir().mkpath(folder);
    return folder;
}

std::string Describe(const QWidget* w) {
    if (w == nullptr) return "the window itself";
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

// Fails the test for each control of `window` that shows a bright pixel in `picture` (its grab),
// naming the control and the first such pixel.
void ExpectDim(QWidget* window, const QImage& picture, const std::string& what) {
    std::map<std::string, std::string> offenders;
    int bright = 0;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const double scale = window->width() > 0 ? static_cast<double>(image.width()) / window->width() : 1.0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!Bright(line[x])) continue;
            ++bright;
            const QPoint at(static_cast<int>(x / scale), static_cast<int>(y / scale));
            const std::string control = Describe(window->childAt(at));
            if (offenders.count(control) == 0) {
                offenders[control] = "(" + std::to_string(qRed(line[x])) + ", " + std::to_string(qGreen(line[x])) + ", " +
                                     std::to_string(qBlue(line[x])) + ") at " + std::to_string(at.x()) + "," +
                                     std::to_string(at.y());
            }
        }
    }
    EXPECT_EQ(bright, 0) << what << ": " << bright << " bright pixels";
    for (const auto& [control, first] : offenders) ADD_FAILURE() << what << ": " << control << " shows " << first;
}

// The night picture of a window, checked and saved as NAME-night.png (NAME-STATE-night.png).
void CheckNight(QWidget* window, const std::string& state = std::string()) {
    kwtest::SettleScreens();
    const QImage picture = window->grab().toImage();
    const std::string name = window->objectName().toStdString() + (state.empty() ? "" : "-" + state);
    picture.save(PictureFolder() + QString::fromStdString("/" + name + "-night.png"));
    ExpectDim(window, picture, name + " at night");
}

// Each menu of `bar` opened as a user opens it, checked and saved.
void CheckMenusAtNight(QMenuBar* bar, const std::string& program) {
    int shown = 0;
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        if (menu == nullptr) continue;
        menu->popup(bar->mapToGlobal(bar->actionGeometry(entry).bottomLeft()));
        kwtest::SettleScreens();
        const QString caption = QString(entry->text()).remove(u'&');
        const QImage picture = menu->grab().toImage();
        picture.save(PictureFolder() + "/" + QString::fromStdString(program) + "-menu-" + caption + "-night.png");
        ExpectDim(menu, picture, program + " menu " + caption.toStdString() + " at night");
        menu->close();
        ++shown;
    }
    EXPECT_GE(shown, 1) << program;
}

// Every screen `bar` opens, at night as it opens and after each of its commands.
int CheckScreensAtNight(QMenuBar* bar, const QStringList& skip) {
    return kwtest::ForEachMenuScreen(bar, skip, [](QWidget* screen) {
        CheckNight(screen, "opened");
        const QPointer<QWidget> guard(screen);
        for (const QPointer<QWidget>& command : kwtest::ScreenCommands(screen)) {
            if (guard.isNull() || !screen->isVisible()) break;
            if (command.isNull() || !command->isVisible() || !command->isEnabled()) continue;
            kwtest::Click(command);
        }
        if (!guard.isNull() && screen->isVisible()) CheckNight(screen);
    });
}

class NightTheme : public ::testing::Test {
protected:
    void SetUp() override {
        feedback.saveAs = QString();  // a save dialog is cancelled
        feedback.answer = QStringLiteral("Discard");
        QApplication::setCursorFlashTime(0);  // a text cursor that does not blink between two pictures
    }
    ProgramFolder folder;
    kwtest::FeedbackRecorder feedback;
};

TEST_F(NightTheme, EveryKeelwrightScreenAndMenuIsDimRedOnBlack) {
    const ThemeFor night(kwui::Theme::Night);
    keelwright::MainWindow window;
    window.show();
    CheckNight(&window);
    CheckMenusAtNight(window.menuBar(), "keelwright");
    EXPECT_GE(CheckScreensAtNight(window.menuBar(), {"Exit Program", "About the program", "Almanac"}), 20);
}

TEST_F(NightTheme, EverySkyledgerScreenAndMenuIsDimRedOnBlack) {
    const ThemeFor night(kwui::Theme::Night);
    skyledger::MenuWindow menu;
    menu.show();
    CheckNight(&menu);
    CheckMenusAtNight(menu.menuBar(), "skyledger");
    EXPECT_GE(CheckScreensAtNight(menu.menuBar(), {"Exit", "About the Program"}), 5);
}

// The sky map's stars at night: points of the night's full red (200, 0, 0) on black, as many as the
// black and white map shows black ones (its stars and its horizon), and in colour too.
TEST_F(NightTheme, SkyMapShowsItsStarsInRed) {
    skyledger::MenuWindow menu;
    menu.show();
    std::optional<int> standardInk;
    std::optional<int> nightRed;
    std::optional<int> colourRed;
    kwtest::ForEachMenuScreen(menu.menuBar(), {"Exit", "About the Program"}, [&](QWidget* screen) {
        if (screen->objectName() != "Form26") return;
        kwtest::Click(kwtest::Child<QCheckBox>(screen, "Cbw"));
        kwtest::Click(kwtest::Child<QPushButton>(screen, "Command1"));
        kwtest::SettleScreens();
        QWidget* map = kwtest::Child(screen, "skymap");
        // The horizon's disc and its outline; the compass letters outside it are smoothed text.
        const skyledger::SkyMapSurface surface = skyledger::SkyMapSurfaceIn(map->width(), map->height());
        const double radius = 60 * surface.pixelsPerUnit() + 3;
        const auto count = [map, surface, radius](const std::function<bool(QRgb)>& counted) {
            const QImage picture = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const bool onDisc = std::hypot(x + 0.5 - surface.pixelX(90), y + 0.5 - surface.pixelY(90)) <= radius;
                    n += onDisc && counted(picture.pixel(x, y)) ? 1 : 0;
                }
            }
            return n;
        };
        standardInk = count([](QRgb p) { return qRgb(qRed(p), qGreen(p), qBlue(p)) == qRgb(0, 0, 0); });
        kwui::SetTheme(kwui::Theme::Night);
        kwtest::SettleScreens();
        const auto red = [](QRgb p) { return qRgb(qRed(p), qGreen(p), qBlue(p)) == qRgb(200, 0, 0); };
        nightRed = count(red);
        // In colour the stars are single points of a pen one pixel wide.
        kwtest::Click(kwtest::Child<QCheckBox>(screen, "Cbw"));
        kwtest::Click(kwtest::Child<QPushButton>(screen, "Command1"));
        colourRed = count(red);
        kwui::SetTheme(kwui::Theme::Standard);
    });
    ASSERT_TRUE(standardInk.has_value() && nightRed.has_value()) << "no sky map was drawn";
    EXPECT_GT(*standardInk, 200) << "the map shows too few stars to tell";
    EXPECT_EQ(*nightRed, *standardInk);
    EXPECT_GT(colourRed.value_or(0), 200);
}

// The program's message boxes and questions, each as it shows, at night.
TEST(NightThemeMessages, EveryKindOfMessageBoxIsDimRedOnBlack) {
    const ThemeFor night(kwui::Theme::Night);
    int seen = 0;
    const auto checkShown = [&seen](const std::string& kind) {
        QTimer::singleShot(0, [&seen, kind] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << kind;
            kwtest::SettleScreens();
            box->setObjectName(QString::fromStdString("messagebox-" + kind));
            CheckNight(box);
            ++seen;
            box->reject();
            if (box->isVisible()) box->done(QMessageBox::Ok);
        });
    };
    const std::pair<kwui::MessageIcon, const char*> kinds[] = {{kwui::MessageIcon::Information, "information"},
                                                               {kwui::MessageIcon::Exclamation, "exclamation"},
                                                               {kwui::MessageIcon::Critical, "critical"},
                                                               {kwui::MessageIcon::None, "plain"}};
    for (const auto& [icon, kind] : kinds) {
        checkShown(kind);
        kwui::ShowMessage(nullptr, icon, QStringLiteral("Keelwright"),
                          QStringLiteral("An error has happened in program execution. Change the input data and try again."));
    }
    checkShown("question");
    kwui::AskQuestion(nullptr, QStringLiteral("Log File Contents"), QStringLiteral("Save the changes to the log?"),
                      {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")});
    EXPECT_EQ(seen, 5);
}

// Night and back: every screen open at the change shows exactly its standard picture again.
class ThemeChange : public NightTheme {
protected:
    void RoundTrip(QWidget* window) {
        kwtest::SettleScreens();
        const QImage before = window->grab().toImage();
        kwui::SetTheme(kwui::Theme::Night);
        kwtest::SettleScreens();
        ExpectDim(window, window->grab().toImage(), window->objectName().toStdString() + " turned to night");
        kwui::SetTheme(kwui::Theme::Standard);
        kwtest::SettleScreens();
        const QImage after = window->grab().toImage();
        ASSERT_EQ(before.size(), after.size()) << window->objectName().toStdString();
        int changed = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(changed, 0) << window->objectName().toStdString() << ": pixels unlike its standard picture";
        ++windows;
    }
    int windows = 0;
};

TEST_F(ThemeChange, OpenWindowsOfBothProgramsTurnToNightAndBack) {
    keelwright::MainWindow window;
    window.show();
    RoundTrip(&window);
    kwtest::ForEachMenuScreen(window.menuBar(), {"Exit Program", "About the program", "Almanac"},
                              [this](QWidget* screen) { RoundTrip(screen); });
    skyledger::MenuWindow menu;
    menu.show();
    RoundTrip(&menu);
    kwtest::ForEachMenuScreen(menu.menuBar(), {"Exit", "About the Program"}, [this](QWidget* screen) { RoundTrip(screen); });
    EXPECT_GE(windows, 27);
}

// An output dimmed as out of date through a change of theme: dimmed in the new theme's colour, and
// once answered again in the text of an output made in that theme, on dark cyan and on cyan alike.
TEST(ThemeChangeOfOutputs, DimmedOutputsFollowTheTheme) {
    for (const kwui::Look ground : {kwui::Look::DarkCyanWindow, kwui::Look::CyanWindow}) {
        QWidget screen;
        kwui::PrepareScreen(&screen, QStringLiteral("Formtest"), QStringLiteral("Test"), ground);
        screen.setAttribute(Qt::WA_DeleteOnClose, false);
        QLabel* answer = kwui::MakeOutput(&screen, QStringLiteral("answer"), QStringLiteral("12.3"));
        const QColor standardText = answer->palette().color(QPalette::WindowText);
        kwui::OutputsBefore(&screen).failed();
        ASSERT_TRUE(kwui::IsStale(answer));
        const QColor standardDimmed = answer->palette().color(QPalette::WindowText);
        EXPECT_NE(standardDimmed, standardText);
        {
            const ThemeFor night(kwui::Theme::Night);
            QLabel* fresh = kwui::MakeOutput(&screen, QStringLiteral("fresh"), QStringLiteral("1"));
            const QColor nightText = fresh->palette().color(QPalette::WindowText);
            const QColor nightDimmed = answer->palette().color(QPalette::WindowText);
            EXPECT_EQ(nightDimmed.green(), 0);
            EXPECT_EQ(nightDimmed.blue(), 0);
            EXPECT_LT(nightDimmed.red(), nightText.red()) << "dimmed is dimmer";
            kwui::OutputsBefore(&screen).completed();
            EXPECT_EQ(answer->palette().color(QPalette::WindowText), nightText);
            kwui::OutputsBefore(&screen).failed();
        }
        EXPECT_EQ(answer->palette().color(QPalette::WindowText), standardDimmed);
        kwui::OutputsBefore(&screen).completed();
        EXPECT_EQ(answer->palette().color(QPalette::WindowText), standardText);
    }
}

// A box that holds a widget of its own (the flash of a beep) gets its night caret all the same, and
// the change back removes the caret alone.
TEST(ThemeChangeOfBoxes, TheNightCaretIsTheBoxsOwnAndLeavesItsOtherChildren) {
    QWidget screen;
    kwui::PrepareScreen(&screen, QStringLiteral("Formtest"), QStringLiteral("Test"), kwui::Look::CyanWindow);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* box = new kwui::EntryBox(&screen, QStringLiteral("inputtest"), QStringLiteral("12"), false);
    kwui::ApplyLook(box, kwui::Look::Entry);
    kwui::Beep(box);
    const QPointer<QWidget> flash = box->findChild<QWidget*>(QStringLiteral("fieldflash"));
    ASSERT_FALSE(flash.isNull());
    const auto carets = [box] { return box->findChildren<QWidget*>(QStringLiteral("qt_nightcaret")).size(); };
    {
        const ThemeFor night(kwui::Theme::Night);
        EXPECT_EQ(carets(), 1);
        EXPECT_FALSE(flash.isNull());
    }
    EXPECT_EQ(carets(), 0);
    EXPECT_FALSE(flash.isNull()) << "the change back deleted the box's flash";
}

// ---------------------------------------------------------------------------------------------
// The standard theme under a dark system palette.

// WCAG 2 relative luminance of an sRGB colour, and the contrast ratio of two colours.
double Luminance(const QColor& c) {
    const auto linear = [](double channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Ratios as published by WebAIM's contrast checker.
TEST(ContrastRatio, AgreesWithPublishedRatios) {
    struct Case {
        QColor text;
        QColor ground;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0xff, 0x00, 0x00), Qt::white, 4.0},
        {QColor(0x00, 0x00, 0xff), Qt::white, 8.59},
        {QColor(0x00, 0x80, 0x80), Qt::black, 4.4},
        {QColor(0xff, 0xff, 0xff), QColor(0x00, 0x80, 0x80), 4.77},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Contrast(c.text, c.ground), c.ratio, 0.01) << c.text.name().toStdString() << " on "
                                                               << c.ground.name().toStdString();
    }
}

// A desktop's dark palette (the colours of Breeze Dark).
QPalette DarkPalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QColor colour, QColor disabled) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        p.setColor(QPalette::Disabled, role, disabled);
    };
    const QColor light(252, 252, 252);
    const QColor greyed(110, 113, 116);
    set(QPalette::Window, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::WindowText, light, greyed);
    set(QPalette::Base, QColor(35, 38, 41), QColor(33, 36, 39));
    set(QPalette::AlternateBase, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::Text, light, greyed);
    set(QPalette::Button, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::ButtonText, light, greyed);
    set(QPalette::BrightText, Qt::white, Qt::white);
    set(QPalette::Light, QColor(70, 76, 83), QColor(70, 76, 83));
    set(QPalette::Midlight, QColor(60, 66, 72), QColor(60, 66, 72));
    set(QPalette::Mid, QColor(37, 41, 44), QColor(37, 41, 44));
    set(QPalette::Dark, QColor(26, 28, 30), QColor(26, 28, 30));
    set(QPalette::Shadow, QColor(18, 20, 21), QColor(18, 20, 21));
    set(QPalette::Highlight, QColor(61, 174, 233), QColor(65, 65, 65));
    set(QPalette::HighlightedText, light, greyed);
    set(QPalette::ToolTipBase, QColor(49, 54, 59), QColor(49, 54, 59));
    set(QPalette::ToolTipText, light, light);
    set(QPalette::PlaceholderText, QColor(161, 169, 177), QColor(161, 169, 177));
    set(QPalette::Link, QColor(29, 153, 243), QColor(29, 153, 243));
    return p;
}

struct TextOnGround {
    QColor text;
    QColor ground;
};

// The colour of the text a control shows and of the ground it shows it on, as the style paints
// them; nothing for a control that shows no text of its own.
std::optional<TextOnGround> ColoursOf(const QWidget* w) {
    const QPalette& p = w->palette();
    const auto pair = [&p](QPalette::ColorRole text, QPalette::ColorRole ground) {
        return TextOnGround{p.color(QPalette::Active, text), p.color(QPalette::Active, ground)};
    };
    if (qobject_cast<const QHeaderView*>(w) != nullptr) return pair(QPalette::ButtonText, QPalette::Button);
    if (qobject_cast<const QAbstractItemView*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(w) != nullptr || qobject_cast<const QTextEdit*>(w) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(w) != nullptr) {
        return pair(QPalette::Text, QPalette::Base);
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        return combo->isEditable() ? pair(QPalette::Text, QPalette::Base) : pair(QPalette::ButtonText, QPalette::Button);
    }
    if (qobject_cast<const QPushButton*>(w) != nullptr || qobject_cast<const QToolButton*>(w) != nullptr) {
        return pair(QPalette::ButtonText, QPalette::Button);
    }
    const bool onItsGround = qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QCheckBox*>(w) != nullptr ||
                             qobject_cast<const QRadioButton*>(w) != nullptr || qobject_cast<const QGroupBox*>(w) != nullptr;
    if (!onItsGround) return std::nullopt;
    if (auto* label = qobject_cast<const QLabel*>(w); label != nullptr && label->text().isEmpty()) return std::nullopt;
    // The ground is the first that is painted: the control's own, its parents', its window's.
    const QWidget* filled = w;
    while (!filled->autoFillBackground() && !filled->isWindow()) filled = filled->parentWidget();
    return TextOnGround{p.color(QPalette::Active, w->foregroundRole()),
                        filled->palette().color(QPalette::Active, filled->backgroundRole())};
}

void ExpectReadable(QWidget* window, const std::string& when) {
    kwtest::SettleScreens();
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.push_back(window);
    for (QWidget* w : controls) {
        // Inactive controls, and outputs dimmed as out of date, are let be dimmer (as WCAG lets them).
        if (!w->isVisible() || !w->isEnabled() || kwui::IsStale(w)) continue;
        const std::optional<TextOnGround> colours = ColoursOf(w);
        if (!colours) continue;
        const double ratio = Contrast(colours->text, colours->ground);
        EXPECT_GE(ratio, 4.5) << window->objectName().toStdString() << " " << when << ": " << Describe(w) << " shows "
                              << colours->text.name().toStdString() << " on " << colours->ground.name().toStdString()
                              << " (" << ratio << ":1)";
    }
}

class DarkSystemPalette : public NightTheme {
protected:
    void SetUp() override {
        NightTheme::SetUp();
        original_ = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override { QApplication::setPalette(original_); }

    int CheckEveryScreen(QMenuBar* bar, const QStringList& skip) {
        return kwtest::ForEachMenuScreen(bar, skip, [](QWidget* screen) {
            ExpectReadable(screen, "as it opens");
            const QPointer<QWidget> guard(screen);
            for (const QPointer<QWidget>& command : kwtest::ScreenCommands(screen)) {
                if (guard.isNull() || !screen->isVisible()) break;
                if (command.isNull() || !command->isVisible() || !command->isEnabled()) continue;
                kwtest::Click(command);
            }
            if (!guard.isNull() && screen->isVisible()) ExpectReadable(screen, "after its commands");
        });
    }

    QPalette original_;
};

TEST_F(DarkSystemPalette, EveryKeelwrightTextReadsAtFourAndAHalfToOne) {
    keelwright::MainWindow window;
    window.show();
    ExpectReadable(&window, "as it opens");
    EXPECT_GE(CheckEveryScreen(window.menuBar(), {"Exit Program", "About the program", "Almanac"}), 20);
}

TEST_F(DarkSystemPalette, EverySkyledgerTextReadsAtFourAndAHalfToOne) {
    skyledger::MenuWindow menu;
    menu.show();
    ExpectReadable(&menu, "as it opens");
    EXPECT_GE(CheckEveryScreen(menu.menuBar(), {"Exit", "About the Program"}), 5);
}

}  // namespace
