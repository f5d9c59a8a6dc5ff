#include "skyledger/menu_window_screen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "common/ui/controls.h"
#include "common/ui/feedback.h"
#include "common/ui/look.h"
#include "common/ui/program_identity.h"
#include "common/ui/program_options.h"
#include "skyledger/almanac_print_screen.h"
#include "skyledger/altaz_screen.h"
#include "skyledger/daily_pages_screen.h"
#include "skyledger/gha_dec_screen.h"
#include "skyledger/identify_body_screen.h"
#include "skyledger/rise_set_screen.h"
#include "skyledger/sight_plan_screen.h"
#include "skyledger/sky_map_screen.h"

namespace skyledger {
namespace {

// One line a screen; `create` is empty for a screen that is not there yet (its entry stays disabled).
struct ScreenItem {
    const char* caption;
    const char* name;
    std::function<QWidget*()> create;
};

const std::vector<ScreenItem>& ScreenItems() {
    static const std::vector<ScreenItem> items = {
        {"&GHA and DEC", "gha", [] { return new GhaDecScreen; }},
        {"&Altitudes and Azimuths", "altaz", [] { return new AltAzScreen; }},
        {"Draw a &Skymap", "smap", [] { return new SkyMapScreen; }},
        {"&Times of Rise and Set", "rst", [] { return new RiseSetScreen; }},
        {"&Print the GHA and DEC", "printgha", [] { return new AlmanacPrintScreen; }},
        {"Print &Daily Pages", "printpages", [] { return new DailyPagesScreen; }},
        {"P&lan the Sights", "plan", [] { return new SightPlanScreen; }},
        {"&Identify a Body", "identify", [] { return new IdentifyBodyScreen; }},
    };
    return items;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}  // namespace

MenuWindow::MenuWindow() {
    setObjectName("Form1");
    setWindowTitle("Skyledger");
    kwui::ApplyLook(this, kwui::Look::SystemWindow);

    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("file");
    connect(AddItem(file, "&About the Program", "about"), &QAction::triggered, this, [this] { ShowAbout(this); });
    connect(AddItem(file, "E&xit", "exitprog"), &QAction::triggered, this, [] { ExitProgram(); });

    QMenu* options = menuBar()->addMenu("&Options");
    options->setObjectName("options");
    for (const ScreenItem& item : ScreenItems()) {
        QAction* action = AddItem(options, item.caption, item.name);
        if (!item.create) {
            action->setEnabled(false);
            continue;
        }
        const QString name = item.name;
        const auto create = item.create;
        connect(action, &QAction::triggered, this, [this, name, create] { kwui::OpenScreen(screens_[name], create); });
    }
    // The options kept between runs, below the screens.
    options->addSeparator();
    kwui::AddOptionEntries(options, this);

    // What the program offers, in a line under the menu bar, instead of an empty strip.
    auto* offers = new QLabel(kMenuWindowOffers, this);
    offers->setObjectName("offers");
    offers->setMargin(6);
    offers->setFont(kwui::StandardFont());
    setCentralWidget(offers);

    // The designed size, widened to the line.
    resize(QSize(kwui::TwipsToPixels(3456, this), kwui::TwipsToPixels(1008, this)).expandedTo(sizeHint()));
}

void ShowAbout(QWidget* parent) {
    kwui::ShowMessage(parent, kwui::MessageIcon::Information, "About the Program",
                      QStringLiteral("Skyledger %1\nThe nautical almanac of Keelwright, for any instant from 1950 to "
                                     "2049 (1900 to 2100 with the Precise Ephemeris of the Options menu).\n\n"
                                     "Written and maintained by the Keelwright project; questions and reports go to "
                                     "its maintainers.")
                          .arg(kwui::ProgramVersion()));
}

void ExitProgram() {
    QApplication::closeAllWindows();
    QApplication::quit();
}

}  // namespace skyledger
