// Every save of both programs against the faults of a real disk: a read-only folder, a folder where
// the file should be, and a disk that fills up part way through the write. Each save says that it
// failed, and what was there before is byte for byte what it was, with no file left beside it.
// The saves go through the screens with real events, or through the console commands.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "keelwright/celestial/astro_fix_state.h"
#include "keelwright/celestial/fix_plot_screen.h"
#include "keelwright/celestial/sight_book.h"
#include "keelwright/celestial/sight_entry_screen.h"
#include "keelwright/shell/main_window_screen.h"
#include "keelwright/utilities/deviation_screen.h"
#include "skyledger/almanac_print_console.h"
#include "skyledger/almanac_print_screen.h"
#include "skyledger/daily_pages_screen.h"
#include "skyledger/console.h"
#include "skyledger/print_device_qt.h"
#include "skyledger/sky_map_console_qt.h"
#include "support/feedback_recorder.h"
#include "support/file_size_limit.h"
#include "support/qt_print.h"
#include "support/read_only_folder.h"
#include "support/scratch_dir.h"
#include "support/screens.h"
#include "support/ui_events.h"

namespace {

using kwtest::Activate;
using kwtest::Click;
using kwtest::Settle;

namespace fs = std::filesystem;

QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

void CloseAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->close();
    }
    Settle();
}

void Trigger(QMenuBar* bar, const QStringList& captions) {
    QList<QAction*> actions = bar->actions();
    for (const QString& caption : captions) {
        QAction* found = nullptr;
        for (QAction* a : actions) {
            if (QString(a->text()).remove(u'&') == caption) found = a;
        }
        ASSERT_NE(found, nullptr) << caption.toStdString();
        if (found->menu() != nullptr) {
            actions = found->menu()->actions();
        } else {
            found->trigger();
        }
    }
    Settle();
}

using kwtest::Type;

void Click(QWidget* screen, const char* name) {
    auto* button = kwtest::Child<QAbstractButton>(screen, name);
    if (button == nullptr) return;
    Activate(button);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

// What a save said: the messages of a screen, or the exit status and standard error of a command.
struct Said {
    QStringList messages;
    int status = 0;
    std::string err;
};

Said Console(const std::vector<std::string>& args) {
    std::vector<skyledger::ConsoleCommand> commands = skyledger::PlainConsoleCommands();
    commands.push_back(skyledger::AlmanacConsoleCommand());
    commands.push_back(skyledger::SkyMapConsoleCommand());
    std::ostringstream out, err;
    Said said;
    said.status = skyledger::RunConsole(args, out, err, commands);
    said.err = err.str();
    return said;
}

// The windows of one case.
struct Windows {
    std::unique_ptr<QWidget> owner;  // holds a window that lives inside another's life (the fix's plot)
    std::unique_ptr<keelwright::MainWindow> menu;
    QPointer<QWidget> screen;
    ~Windows() { CloseAll(); }
};

struct Save {
    const char* name;
    const char* file;  // what the save writes, in the working folder
    std::string old;   // what a file of that name held before
    std::function<void(Windows&)> open;  // everything up to the save itself (before the fault)
    std::function<void(Windows&, Said&)> save;
    std::function<bool(const Said&)> saidItFailed;
    QStringList dialogAnswers = {};  // how the print dialog is answered
};

bool MessageSays(const Said& s, const QString& what) {
    for (const QString& m : s.messages) {
        if (m.contains(what)) return true;
    }
    return false;
}

void OpenKeelwright(Windows& w, const QStringList& entry) {
    w.menu = std::make_unique<keelwright::MainWindow>();
    w.menu->show();
    Trigger(w.menu->menuBar(), entry);
}

void OpenAlmanacScreen(Windows& w) {
    w.screen = new skyledger::AlmanacPrintScreen;
    w.screen->setAttribute(Qt::WA_DeleteOnClose);
    w.screen->show();
    Type(w.screen, "inputnd", "1");
}

void OpenPagesScreen(Windows& w) {
    w.screen = new skyledger::DailyPagesScreen;
    w.screen->setAttribute(Qt::WA_DeleteOnClose);
    w.screen->show();
}

std::vector<Save> Saves() {
    return {
        {"tzone.dat from the clock screen", "tzone.dat", " 5             0\r\n",
         [](Windows& w) {
             OpenKeelwright(w, {"Clock", "Set time Zone and Clock Error"});
             w.screen = TopLevel("Form27");
             Type(w.screen, "zonetd", "7");
         },
         [](Windows& w, Said&) { Click(w.screen, "Command1"); },
         [](const Said& s) { return MessageSays(s, "The time zone and clock error could not be saved."); }},

        {"dev.dat from the deviation screen", "dev.dat", " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n",
         [](Windows& w) {
             w.screen = keelwright::OpenCompassDeviation();
             Click(w.screen, "Option1");
             Type(w.screen, "inputn", "2");
             Type(w.screen, "inputs", "-1");
         },
         [](Windows& w, Said&) { Click(w.screen, "Command1"); },
         [](const Said& s) { return MessageSays(s, "dev.dat"); }},

        {"a log from the log book", "voyage.log", "0600 departed\r\n",
         [](Windows& w) {
             OpenKeelwright(w, {"Miscellaneous", "Write or Read Log"});
             QWidget* editor = TopLevel("Form15");
             ASSERT_NE(editor, nullptr);
             Type(editor, "PadText", "0800 fix 50 12.3 N 004 05.6 W");
             Trigger(editor->findChild<QMenuBar*>(), {"File", "Save File As..."});
             w.screen = TopLevel("SaveForm");
             Type(w.screen, "FilenameBox", "voyage.log");
         },
         [](Windows& w, Said&) { Click(w.screen, "OKButton"); },
         [](const Said& s) { return s.messages == QStringList{"File Error", "File Error"}; }},

        {"the almanac PDF printed to a file from the print dialog", "almanac-2000-01-01-1d.pdf",
         "%PDF-1.4 old almanac\n", OpenAlmanacScreen, [](Windows& w, Said&) { Click(w.screen, "Command2"); },
         [](const Said& s) { return MessageSays(s, "The almanac could not be saved as "); },
         {"Print printer=Print to File (PDF) file=almanac-2000-01-01-1d.pdf"}},

        {"the almanac PDF from skyledger almanac --pdf", "old.pdf", "%PDF-1.4 old almanac\n", [](Windows&) {},
         [](Windows&, Said& s) { s = Console({"skyledger", "almanac", "2000-01-01", "1", "--pdf", "old.pdf"}); },
         [](const Said& s) { return s.status == 1 && s.err.find("old.pdf") != std::string::npos; }},

        {"the fix's plot PNG from the plot window", "fix.png", "\x89PNG old plot",
         [](Windows& w) {
             w.owner = std::make_unique<QWidget>();
             auto* plot = new keelwright::FixPlotWindow(w.owner.get());
             plot->showPlot(keelwright::FixPlot{});
             plot->show();
             w.screen = plot;
         },
         [](Windows& w, Said&) { Click(w.screen, "Command2"); },
         [](const Said& s) {
             return MessageSays(s, "The plot could not be saved as " + QString::fromStdString(fs::absolute("fix.png").string()));
         }},
        {"a sight into the sight book", "sights.csv", keelwright::SightBookHeader() + "\r\n",
         [](Windows& w) {
             keelwright::BeginAstroFix(keelwright::TheAstroFixState(), {1, 0, 40, -60, 0, 0, 0});
             w.screen = keelwright::OpenSightEntry();
             Type(w.screen, "inputyear", "2026");
             Type(w.screen, "inputmonth", "6");
             Type(w.screen, "inputday", "21");
             Type(w.screen, "inputhour", "12");
             Type(w.screen, "inputsexd", "66");
             Type(w.screen, "inputsexm", "30");
             Type(w.screen, "inputheye", "3");
         },
         [](Windows& w, Said&) {
             Click(w.screen, "computesight");
             // The fix goes on without the book.
             EXPECT_NE(TopLevel("Form3"), nullptr);
         },
         [](const Said& s) { return MessageSays(s, "The sight was not added to the sight book "); }},
        {"the sky map PNG from skyledger skymap --png", "sky.png", "\x89PNG old map", [](Windows&) {},
         [](Windows&, Said& s) {
             s = Console({"skyledger", "skymap", "50N", "5W", "2024-01-15", "20:00:00", "--png", "sky.png"});
         },
         [](const Said& s) { return s.status == 1 && s.err.find("sky.png") != std::string::npos; }},
        {"the daily pages PDF printed to a file from the print dialog", "pages-2000-01-01-3d.pdf",
         "%PDF-1.4 old pages\n", OpenPagesScreen, [](Windows& w, Said&) { Click(w.screen, "Command2"); },
         [](const Said& s) { return MessageSays(s, "could not be saved as "); },
         {"Print printer=Print to File (PDF) file=pages-2000-01-01-3d.pdf"}},
        {"the daily pages PDF from skyledger pages --pdf", "old.pdf", "%PDF-1.4 old pages\n", [](Windows&) {},
         [](Windows&, Said& s) { s = Console({"skyledger", "pages", "2000-01-01", "1", "--pdf", "old.pdf"}); },
         [](const Said& s) { return s.status == 1 && s.err.find("old.pdf") != std::string::npos; }},
        {"the almanac PDF from the print dialog's Save as PDF", "almanac-2000-01-01-1d.pdf", "%PDF-1.4 old almanac\n",
         OpenAlmanacScreen, [](Windows& w, Said&) { Click(w.screen, "Command2"); },
         [](const Said& s) { return MessageSays(s, "The almanac could not be saved as "); }, {"Save as PDF"}},
        {"the daily pages PDF from the print dialog's Save as PDF", "pages-2000-01-01-3d.pdf", "%PDF-1.4 old pages\n",
         OpenPagesScreen, [](Windows& w, Said&) { Click(w.screen, "Command2"); },
         [](const Said& s) { return MessageSays(s, "could not be saved as "); }, {"Save as PDF"}},
    };
}

// A working folder with the data files, as the program folder has them.
struct ProgramFolder : kwtest::ProgramFolder {
    // Every name in the folder and below it, with each file's bytes.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(path())) {
            const std::string name = fs::relative(e.path(), path()).string();
            all[name] = e.is_regular_file() ? read(name) : std::string("<folder>");
        }
        return all;
    }
};

enum class Fault { ReadOnlyFolder, ReadOnlyFolderNoFile, FolderInPlace, FullDisk };

const char* Name(Fault f) {
    switch (f) {
        case Fault::ReadOnlyFolder: return "a read-only folder";
        case Fault::ReadOnlyFolderNoFile: return "a read-only folder without the file";
        case Fault::FolderInPlace: return "a folder in place of the file";
        case Fault::FullDisk: return "a full disk";
    }
    return "";
}

class SaveFaults : public testing::TestWithParam<std::tuple<int, Fault>> {};

TEST_P(SaveFaults, SaysItFailedAndKeepsWhatWasThere) {
    const auto [index, fault] = GetParam();
    const Save save = Saves().at(static_cast<std::size_t>(index));
    SCOPED_TRACE(std::string(save.name) + ", " + Name(fault));
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback;
    feedback.dialogAnswers = save.dialogAnswers;
    if (fault == Fault::FolderInPlace) {
        fs::create_directory(dir.path() / save.file);
        dir.write(std::string(save.file) + "/inside", "kept");
    } else if (fault != Fault::ReadOnlyFolderNoFile) {
        dir.write(save.file, save.old);
    }
    Windows windows;
    save.open(windows);
    ASSERT_TRUE(feedback.messages.isEmpty()) << feedback.messages.join("|").toStdString();
    const std::map<std::string, std::string> before = dir.contents();
    Said said;
    {
        std::optional<kwtest::ReadOnlyFolder> readOnly;
        std::optional<kwtest::FileSizeLimit> full;
        if (fault == Fault::ReadOnlyFolder || fault == Fault::ReadOnlyFolderNoFile) {
            readOnly.emplace(dir.path());
            if (!readOnly->available()) {
                GTEST_SKIP() << readOnly->why() << "; the full disk (a file-size limit) stops root too";
            }
        } else if (fault == Fault::FullDisk) {
            full.emplace(4);  // the disk fills up after four bytes
        }
        save.save(windows, said);
    }
    said.messages = feedback.messages;
    EXPECT_TRUE(save.saidItFailed(said)) << "messages: " << said.messages.join("|").toStdString() << "\nstatus "
                                         << said.status << ", stderr: " << said.err;
    EXPECT_EQ(dir.contents(), before);
    if (fault == Fault::FolderInPlace) {
        EXPECT_EQ(dir.read(std::string(save.file) + "/inside"), "kept");
    } else if (fault != Fault::ReadOnlyFolderNoFile) {
        EXPECT_EQ(dir.read(save.file), save.old);
    }
}

std::string CaseName(const testing::TestParamInfo<SaveFaults::ParamType>& info) {
    static const char* const saves[] = {"Tzone",         "Deviation",   "Log",         "AlmanacScreen",
                                        "AlmanacConsole", "FixPlot",    "SightBook",   "SkyMapConsole",
                                        "PagesScreen",   "PagesConsole", "AlmanacSavePdf", "PagesSavePdf"};
    static const char* const faults[] = {"ReadOnlyFolder", "ReadOnlyFolderNoFile", "FolderInPlace", "FullDisk"};
    return std::string(saves[std::get<0>(info.param)]) + "_" + faults[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveFaults,
                         testing::Combine(testing::Range(0, 12),
                                          testing::Values(Fault::ReadOnlyFolder, Fault::ReadOnlyFolderNoFile,
                                                          Fault::FolderInPlace, Fault::FullDisk)),
                         CaseName);

}  // namespace
