#include "keelwright/shell/main_window_screen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <functional>

#include "common/ui/controls.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "common/ui/program_identity.h"
#include "common/ui/program_options.h"
#include "common/ui/theme.h"
#include "keelwright/celestial/astro_fix_screen.h"
#include "keelwright/celestial/compass_check_screen.h"
#include "keelwright/celestial/noon_sight_screen.h"
#include "keelwright/celestial/polaris_sight_screen.h"
#include "keelwright/coastal/compass_fix_screen.h"
#include "keelwright/coastal/course_made_good_screen.h"
#include "keelwright/coastal/distance_off_bearings_screen.h"
#include "keelwright/coastal/distance_off_vertical_screen.h"
#include "keelwright/sailings/current_sailing_screen.h"
#include "keelwright/sailings/dead_reckoning_screen.h"
#include "keelwright/sailings/great_circle_screen.h"
#include "keelwright/sailings/mercator_sailing_screen.h"
#include "keelwright/shell/clock_screen.h"
#include "keelwright/shell/log_book_screen.h"
#include "keelwright/utilities/deviation_screen.h"
#include "keelwright/utilities/humidity_screen.h"
#include "keelwright/utilities/tides_screen.h"
#include "keelwright/utilities/unit_conversions_screen.h"

namespace keelwright {

std::optional<QString> AlmanacProgram(const QString& programDir, const QString& searchPath) {
    const QString beside = QDir(programDir).absoluteFilePath(QStringLiteral("skyledger"));
    const QFileInfo info(beside);
    if (QDir::isAbsolutePath(programDir) && info.isFile() && info.isExecutable()) return info.absoluteFilePath();
    QStringList folders;
    for (const QString& folder : searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder)) folders << folder;
    }
    if (folders.isEmpty()) return std::nullopt;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("skyledger"), folders);
    if (found.isEmpty()) return std::nullopt;
    return found;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form17");
    setWindowTitle(kMainWindowCaption);
    kwui::WhenThemeChanges(this, [this] {
        setStyleSheet(QStringLiteral("QMainWindow#Form17 { background-color: %1; }")
                          .arg(kwui::LookColour(kwui::Look::BlueWindow).name()));
    });
    menuBar()->setFont(kwui::StandardFont());
    resize(640, 420);
    setWindowState(Qt::WindowNoState);
    buildMenus();
}

void MainWindow::buildMenus() {
    struct Entry {
        const char* menu;     // the menu's caption; empty: the same menu as the entry above
        const char* caption;  // "-" for a separator line
        std::function<void()> action;  // nullptr: the entry is shown disabled
    };
    // The whole menu tree. Each screen's entry is wired here: replace its nullptr with the call that
    // opens it, for example [this] { OpenAstroFix(AstroFixMode::Simultaneous); }. Entries left
    // nullptr stay in the menu, disabled.
    const Entry entries[] = {
        {"&File", "&About the program", [this] { about(); }},
        {"", "E&xit Program", [this] { exitProgram(); }},
        {"The &Sailings", "Mercator Sailing&1 (Course and Distance)", [] { OpenMercatorSailing(); }},
        {"", "Mercator Sailing&2 (Dead Reckoning)", [] { OpenDeadReckoning(); }},
        {"", "-", nullptr},
        {"", "&Great Circle Sailing", [] { OpenGreatCircle(); }},
        {"", "-", nullptr},
        {"", "Sailing in a &Current", [] { OpenCurrentSailing(); }},
        {"C&oastal Navigation", "Compass Fix (&Simultaneous Sights)", [] { OpenCompassFix(CompassFixMode::Simultaneous); }},
        {"", "Compass Fix (&Running Fix)", [] { OpenCompassFix(CompassFixMode::Running); }},
        {"", "-", nullptr},
        {"", "C&ourse Made Good (3 Compass Sights)", [] { OpenCourseMadeGood(); }},
        {"", "-", nullptr},
        {"", "Distance Off (&Vertical Angle)", [] { OpenDistanceOffVertical(); }},
        {"", "Distance Off (&Horizontal Angle)", [] { OpenDistanceOffBearings(); }},
        {"C&elestial Navigation", "&Fix from Simultaneous Sights", [] { OpenAstroFix(AstroFixMode::Simultaneous); }},
        {"", "&Running Fix", [] { OpenAstroFix(AstroFixMode::Running); }},
        {"", "-", nullptr},
        {"", "&Meridian Altitude (Noon Sight)", [] { OpenNoonSight(); }},
        {"", "&Polaris Latitude", [] { OpenPolarisSight(); }},
        {"", "&Compass Check (Azimuth or Amplitude)", [] { OpenCompassCheck(&EnterSwingDeviation); }},
        {"", "-", nullptr},
        {"", "&Almanac", [this] { startAlmanac(); }},
        {"&Miscellaneous", "&Unit Conversions", [] { OpenUnitConversions(); }},
        {"", "Compass &Deviation and Courses", [] { OpenCompassDeviation(); }},
        {"", "Times and Heights of &Tides", [] { OpenTides(); }},
        {"", "Write or Read &Log", [this] { openLog(); }},
        {"", "&Humidity and Dew Point", [] { OpenHumidity(); }},
        {"&Clock", "&Display Clock", [this] { toggleClock(); }},
        {"", "&Set time Zone and Clock Error", [this] { clockSettings(); }},
    };
    QMenu* menu = nullptr;
    for (const Entry& e : entries) {
        if (*e.menu != '\0') menu = menuBar()->addMenu(QString::fromLatin1(e.menu));
        if (QLatin1String(e.caption) == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromLatin1(e.caption));
        if (e.action) {
            connect(action, &QAction::triggered, this, e.action);
        } else {
            action->setEnabled(false);
        }
    }
    displayClock_ = menuEntry({QStringLiteral("Clock"), QStringLiteral("Display Clock")});
    displayClock_->setCheckable(true);
    // The options kept between runs, after the menus of the Parts.
    QMenu* options = menuBar()->addMenu(QStringLiteral("O&ptions"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    kwui::AddOptionEntries(options, this);
}

QAction* MainWindow::menuEntry(const QStringList& captions) const {
    QList<QAction*> actions = menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        found = nullptr;
        for (QAction* a : actions) {
            if (QString(a->text()).remove(u'&') == caption) {
                found = a;
                break;
            }
        }
        if (found == nullptr) return nullptr;
        if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
}

void MainWindow::about() {
    kwui::ShowMessage(this, kwui::MessageIcon::Information, QStringLiteral("About Keelwright"),
                      QStringLiteral("Keelwright %1\nA navigation calculator for the navigator of a small or merchant "
                                     "vessel, with its almanac, Skyledger.\n\n"
                                     "Written and maintained by the Keelwright project; questions and "
                                     "reports go to its maintainers.")
                          .arg(kwui::ProgramVersion()));
}

void MainWindow::exitProgram() {
    // Every screen closes; a log with changes not saved asks first, and its Cancel (or a save still
    // to be named) keeps the program running with the screens that are left.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && !w->close()) return;
    }
    close();
    QCoreApplication::quit();
}

void MainWindow::startAlmanac() {
    const std::optional<QString> program =
        AlmanacProgram(QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
    if (!program || !QProcess::startDetached(*program, {})) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                          QStringLiteral("The almanac program skyledger could not be started."));
    }
}

QWidget* MainWindow::openClock() {
    QWidget* screen = kwui::OpenScreen(clock_, [this] {
        auto* clock = new DualTimeClock();
        connect(clock, &DualTimeClock::closing, this, [this] { displayClock_->setChecked(false); });
        return clock;
    });
    return screen;
}

void MainWindow::toggleClock() {
    // The entry's check mark has already changed with the click.
    if (displayClock_->isChecked()) {
        QWidget* clock = openClock();
        clock->move(kwui::TwipsToPixels(3400, clock), kwui::TwipsToPixels(6000, clock));
    } else if (!clock_.isNull()) {
        kwui::CloseScreen(clock_);
    }
}

void MainWindow::clockSettings() {
    QWidget* screen = openClock();
    static_cast<DualTimeClock*>(screen)->enterSettingsMode();
}

void MainWindow::openLog() {
    if (loadLog_ == nullptr) {
        loadLog_ = new LoadLogDialog(this);
        saveLog_ = new SaveLogDialog(this);
        loadLog_->setEditorOpener([this] {
            openLog();
            return qobject_cast<LogEditor*>(log_.data());
        });
    }
    kwui::OpenScreen(log_, [this] { return new LogEditor(loadLog_, saveLog_); });
}

}  // namespace keelwright
