// The keelwright shell: the menu tree, the almanac's program path, the clock toggle and the log book.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QDir>
#include <QPointer>
#include <QTextCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "common/ui/look.h"
#include "keelwright/shell/log_book_screen.h"
#include "keelwright/shell/main_window_screen.h"
#include "support/feedback_recorder.h"
#include "support/qt_print.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "support/ui_events.h"

namespace {

void Settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

void CloseAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    Settle();
}

TEST(MainWindow, HoldsTheWholeMenuTree) {
    keelwright::MainWindow window;
    QStringList tree;
    for (QAction* menu : window.menuBar()->actions()) {
        tree << menu->text();
        for (QAction* entry : menu->menu()->actions()) tree << "  " + (entry->isSeparator() ? "-" : entry->text());
    }
    const QStringList expected = {
        "&File", "  &About the program", "  E&xit Program",
        "The &Sailings", "  Mercator Sailing&1 (Course and Distance)", "  Mercator Sailing&2 (Dead Reckoning)", "  -",
        "  &Great Circle Sailing", "  -", "  Sailing in a &Current",
        "C&oastal Navigation", "  Compass Fix (&Simultaneous Sights)", "  Compass Fix (&Running Fix)", "  -",
        "  C&ourse Made Good (3 Compass Sights)", "  -", "  Distance Off (&Vertical Angle)",
        "  Distance Off (&Horizontal Angle)",
        "C&elestial Navigation", "  &Fix from Simultaneous Sights", "  &Running Fix", "  -",
        "  &Meridian Altitude (Noon Sight)", "  &Polaris Latitude", "  &Compass Check (Azimuth or Amplitude)", "  -",
        "  &Almanac",
        "&Miscellaneous", "  &Unit Conversions", "  Compass &Deviation and Courses", "  Times and Heights of &Tides",
        "  Write or Read &Log", "  &Humidity and Dew Point",
        "&Clock", "  &Display Clock", "  &Set time Zone and Clock Error",
        "O&ptions", "  Precise &Ephemeris", "  &Night (red)",
    };
    EXPECT_EQ(tree, expected);
    EXPECT_EQ(window.objectName(), "Form17");
    EXPECT_EQ(window.windowTitle(), "Keelwright");  // not "for Windows" on this platform
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

TEST(AlmanacProgram, BesideTheProgramThenTheAbsoluteSearchPathNeverTheCurrentFolder) {
    kwtest::ScratchDir dir;
    namespace fs = std::filesystem;
    auto makeProgram = [&](const fs::path& folder, bool executable) {
        fs::create_directories(folder);
        std::ofstream(folder / "skyledger") << "#!/bin/sh\n";
        fs::permissions(folder / "skyledger", executable ? fs::perms::owner_all : fs::perms::owner_read);
    };
    const QString root = QString::fromStdString(dir.path().string());
    makeProgram(dir.path() / "bin", true);
    makeProgram(dir.path() / "plain", false);
    makeProgram(dir.path() / "onpath", true);
    makeProgram(dir.path(), true);  // one in the current folder, which must never start
    fs::create_directories(dir.path() / "empty");

    EXPECT_EQ(keelwright::AlmanacProgram(root + "/bin", ""), root + "/bin/skyledger");
    EXPECT_EQ(keelwright::AlmanacProgram(root + "/plain", root + "/onpath"), root + "/onpath/skyledger");
    EXPECT_EQ(keelwright::AlmanacProgram(root + "/empty", ".::onpath:" + root + "/onpath"), root + "/onpath/skyledger");
    EXPECT_FALSE(keelwright::AlmanacProgram(root + "/empty", ".::plain:" + root + "/plain").has_value());
    EXPECT_FALSE(keelwright::AlmanacProgram("empty", ".").has_value());
}

TEST(MainWindow, DisplayClockTogglesAndFollowsTheWindow) {
    kwtest::ScratchDir dir;
    keelwright::MainWindow window;
    window.show();
    QAction* display = window.menuEntry({"Clock", "Display Clock"});
    QAction* settings = window.menuEntry({"Clock", "Set time Zone and Clock Error"});
    ASSERT_NE(display, nullptr);
    ASSERT_NE(settings, nullptr);
    display->trigger();
    Settle();
    QWidget* clock = TopLevel("Form27");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(display->isChecked());
    EXPECT_EQ(clock->pos(), QPoint(kwui::TwipsToPixels(3400, clock), kwui::TwipsToPixels(6000, clock)));
    EXPECT_FALSE(clock->findChild<QWidget*>("Command1")->isVisibleTo(clock));
    // Settings mode on the shown clock: the same window gains the settings, the tick stays.
    settings->trigger();
    Settle();
    EXPECT_EQ(TopLevel("Form27"), clock);
    EXPECT_TRUE(clock->findChild<QWidget*>("Command1")->isVisible());
    EXPECT_TRUE(display->isChecked());
    QTest::mouseClick(clock->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(TopLevel("Form27"), nullptr);
    EXPECT_FALSE(display->isChecked());
    display->trigger();
    display->trigger();
    Settle();
    EXPECT_EQ(TopLevel("Form27"), nullptr);
    EXPECT_FALSE(display->isChecked());
    CloseAll();
}

// The zone box keeps "00.0" on entry: a click into it and "8" save a zone of 8 hours, not "00.08"
// (4.8 minutes).
TEST(ClockSettings, AClickIntoTheZoneBoxAndADigitSaveTheZoneTyped) {
    kwtest::ScratchDir dir;
    keelwright::MainWindow window;
    window.show();
    window.menuEntry({"Clock", "Set time Zone and Clock Error"})->trigger();
    Settle();
    QWidget* clock = TopLevel("Form27");
    ASSERT_NE(clock, nullptr);
    auto* zone = clock->findChild<QLineEdit*>("zonetd");
    EXPECT_EQ(zone->text(), "00.0");
    kwtest::Click(zone);
    QTest::keyClicks(zone, "8");
    EXPECT_EQ(zone->text(), "8");
    kwtest::Click(clock->findChild<QPushButton*>("Command1"));
    EXPECT_EQ(dir.read("tzone.dat"), " 8             0\r\n");
    CloseAll();
}

struct LogBook {
    kwtest::ScratchDir dir;
    keelwright::LoadLogDialog* load = new keelwright::LoadLogDialog();
    keelwright::SaveLogDialog* save = new keelwright::SaveLogDialog();
    QPointer<keelwright::LogEditor> editor = new keelwright::LogEditor(load, save);
    LogBook() { editor->show(); }
    ~LogBook() {
        // What a test left in the editor is given up without the question.
        if (!editor.isNull()) editor->text()->document()->setModified(false);
        CloseAll();
        delete load;
        delete save;
    }
};

TEST(LogBook, SingleByteTextComesBackByteForByteWithOneMoreLineEnd) {
    const std::string content = "45\xB0" "12' N\r\nna\xEFve caf\xE9\r\n";
    LogBook book;
    book.dir.write("trip.log", content);
    book.dir.write("notes.txt", "not a log");
    book.load->show();
    Settle();
    auto* files = book.load->findChild<QListWidget*>("File1");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "trip.log");
    // A double click on the name opens it.
    const QRect at = files->visualItemRect(files->item(0));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at.center());
    Settle();
    EXPECT_FALSE(book.load->isVisible());
    EXPECT_EQ(book.editor->text()->toPlainText(), QString::fromLatin1("45\xB0" "12' N\nna\xEFve caf\xE9\n"));
    book.save->show();
    auto* name = book.save->findChild<QLineEdit*>("FilenameBox");
    name->setText("trip.log");
    QTest::mouseClick(book.save->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(book.dir.read("trip.log"), content + "\r\n");
}

// No-break spaces, lone LF and lone CR, every byte value: a log opened and saved unchanged is the
// same file with one more line end.
TEST(LogBook, EveryByteOfALogSurvivesOpeningAndSavingUnchanged) {
    std::string content = "12\xA0" "00 UT\r\nunix line\nold mac line\rend\r\n";
    for (int b = 0; b < 256; ++b) content.push_back(static_cast<char>(b));
    LogBook book;
    book.dir.write("bytes.log", content);
    book.load->show();
    Settle();
    auto* files = book.load->findChild<QListWidget*>("File1");
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);
    QTest::mouseClick(book.load->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    Settle();
    book.save->show();
    book.save->findChild<QLineEdit*>("FilenameBox")->setText("bytes.log");
    QTest::mouseClick(book.save->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    const std::string saved = book.dir.read("bytes.log");
    ASSERT_EQ(saved.size(), content.size() + 2);
    EXPECT_EQ(saved, content + "\r\n");
}

// A log of one long line without blanks (a pasted position dump, a damaged file) opens and saves back
// whole; laid out with breaks at blanks only, it used to take minutes.
TEST(LogBook, ALogOfOneLongLineOpensAndSavesWhole) {
    const std::string content(1 << 20, 'x');
    LogBook book;
    book.editor->setLog(QByteArray::fromStdString(content));
    Settle();
    EXPECT_EQ(book.editor->text()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(book.editor->logBytes().toStdString(), content + "\r\n");
    book.editor->setLog("noon position 41 30 N");
    EXPECT_EQ(book.editor->text()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST(LogBook, ALogWhoseNameIsNotUtf8IsListedAndOpens) {
    LogBook book;
    book.dir.write("\xe9t\xe9.log", "summer log\r\n");
    book.load->show();
    Settle();
    auto* files = book.load->findChild<QListWidget*>("File1");
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);
    QTest::mouseClick(book.load->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(book.load->isVisible());
    EXPECT_EQ(book.editor->text()->toPlainText(), "summer log\n");
}

TEST(LogBook, SaveAsPutsTheCaretBeforeTheExtensionSoTypingNamesTheLog) {
    LogBook book;
    book.editor->setLog("noon position");
    book.save->show();
    book.save->activateWindow();
    [[maybe_unused]] bool active = QTest::qWaitForWindowActive(book.save);
    auto* name = book.save->findChild<QLineEdit*>("FilenameBox");
    name->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(name, "passage1");
    EXPECT_EQ(name->text(), "passage1.log");
    QTest::mouseClick(book.save->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(book.dir.read("passage1.log"), "noon position\r\n");
}

TEST(LogBook, ADoubleClickOnAFolderOpensThatFolderOnly) {
    LogBook book;
    std::filesystem::create_directories(book.dir.path() / "voyages" / "inner");
    book.dir.write("voyages/leg1.log", "x");
    keelwright::LoadLogDialog load;  // made now, so its list holds the new folder
    load.show();
    Settle();
    auto* dirs = load.findChild<QListWidget*>("Dir1");
    const QList<QListWidgetItem*> found = dirs->findItems("voyages", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QPoint at = dirs->visualItemRect(found.first()).center();
    // A double click as the window system gives it: a click, then the second press as a double
    // click, then its release.
    QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(dirs->viewport(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_EQ(load.directory(), QString::fromStdString((book.dir.path() / "voyages").string()));
    EXPECT_EQ(load.findChild<QListWidget*>("File1")->count(), 1);
}

TEST(LogBook, CopyToClipboardTakesTheWholeTextAndCutFillsTheBuffer) {
    LogBook book;
    QPlainTextEdit* pad = book.editor->text();
    pad->setFocus();
    QTest::keyClicks(pad, "one two");
    QTest::keyClick(pad, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(pad, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(pad, Qt::Key_Left, Qt::ShiftModifier);
    book.editor->findChild<QAction*>("clip")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "one two");
    book.editor->findChild<QAction*>("CutItem")->trigger();
    EXPECT_EQ(pad->toPlainText(), "one ");
    EXPECT_TRUE(book.editor->findChild<QAction*>("PasteItem")->isEnabled());
    EXPECT_EQ(QApplication::clipboard()->text(), "one two");  // the cut buffer is not the clipboard
    QTest::keyClick(pad, Qt::Key_Home);
    book.editor->findChild<QAction*>("PasteItem")->trigger();
    EXPECT_EQ(pad->toPlainText(), "twoone ");
}

TEST(LogBook, ADriveThatCannotBeReadIsReportedAndTheListsStay) {
    kwtest::FeedbackRecorder feedback;
    LogBook book;
    book.load->show();
    Settle();
    auto* drives = book.load->findChild<QComboBox*>("Drive1");
    const int before = drives->currentIndex();
    const QString directory = book.load->directory();
    drives->addItem("/no/such/drive");
    drives->setFocus();
    QTest::keyClick(drives, Qt::Key_End);  // the keyboard choice of the last drive
    Settle();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.titles[0], "File Error");
    EXPECT_EQ(feedback.messages[0], "Disk Drive is not Ready");
    EXPECT_EQ(feedback.icons[0], kwui::MessageIcon::Exclamation);
    EXPECT_EQ(drives->currentIndex(), before);
    EXPECT_EQ(book.load->directory(), directory);
}

TEST(LogBook, AFailedSaveLeavesTheOldLogWhole) {
    kwtest::FeedbackRecorder feedback;
    LogBook book;
    book.dir.write("old.log", "old\r\n");
    book.editor->setLog("new");
    book.save->show();
    // A folder cannot be replaced by a file: the save fails when the new text is put in place.
    std::filesystem::create_directory(book.dir.path() / "sub.log");
    book.dir.write("sub.log/inner", "x");
    book.save->findChild<QLineEdit*>("FilenameBox")->setText("sub.log");
    QTest::mouseClick(book.save->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    // The same two messages as for a name that cannot be created.
    EXPECT_EQ(feedback.messages, (QStringList{"File Error", "File Error"}));
    EXPECT_EQ(feedback.titles.value(0), "Editor");
    EXPECT_EQ(book.dir.read("sub.log/inner"), "x");
    EXPECT_FALSE(book.save->isVisible());
    EXPECT_EQ(book.dir.read("old.log"), "old\r\n");
}

TEST(LogBook, AWriteCutShortKeepsTheOldLogUnderItsName) {
    kwtest::FeedbackRecorder feedback;
    LogBook book;
    book.dir.write("voyage.log", "old\r\n");
    book.editor->setLog("a new text much longer than the limit below");
    book.save->show();
    book.save->findChild<QLineEdit*>("FilenameBox")->setText("voyage.log");
    // A file-size limit stops the write after a few bytes, for root too.
    {
        const kwtest::FileSizeLimit limit(8);
        QTest::mouseClick(book.save->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    }
    EXPECT_EQ(book.dir.read("voyage.log"), "old\r\n");
    ASSERT_FALSE(feedback.messages.isEmpty());
    EXPECT_EQ(feedback.titles.value(0), "Editor");
    EXPECT_EQ(feedback.messages.value(0), "File Error");
    EXPECT_FALSE(book.save->isVisible());
}

TEST(LogBook, BothDialogsHaveAFixedBorderAndNoMinimiseOrMaximise) {
    LogBook book;
    for (QDialog* dialog : std::initializer_list<QDialog*>{book.load, book.save}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    EXPECT_EQ(book.load->windowTitle(), "Open Log File");
    EXPECT_EQ(book.save->windowTitle(), "Save Log File");
    // The save box says in which folder a bare name is saved.
    book.save->show();
    Settle();
    EXPECT_EQ(book.save->findChild<QLabel*>("FolderLabel")->text(),
              "In the folder " + QDir::toNativeSeparators(QDir::currentPath()));
}

// Closing a log with changes asks; each answer does what it says, by the close box and by "Return
// to Menu" alike, and "Save" writes the file last opened.
TEST(LogBook, ClosingAChangedLogAsksAndEachAnswerDoesWhatItSays) {
    const struct {
        const char* answer;
        bool byCloseBox;
        bool closed;
        const char* file;  // trip.log afterwards
    } cases[] = {
        {"Discard", true, true, "0600 departed\r\n"},
        {"Save", true, true, "0600 departed\r\n0800 fix\r\n"},
        {"Cancel", true, false, "0600 departed\r\n"},
        {"Save", false, true, "0600 departed\r\n0800 fix\r\n"},
        {"Discard", false, true, "0600 departed\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.byCloseBox ? " (close box)" : " (Return to Menu)"));
        kwtest::FeedbackRecorder feedback;
        LogBook book;
        book.dir.write("trip.log", "0600 departed\r\n");
        book.load->show();
        Settle();
        book.load->findChild<QListWidget*>("File1")->setCurrentRow(0);
        kwtest::Click(book.load->findChild<QPushButton*>("OKButton"));
        EXPECT_TRUE(feedback.questions.isEmpty());  // nothing to lose yet
        // Closing unchanged asks nothing.
        QPlainTextEdit* pad = book.editor->text();
        pad->setFocus();
        pad->moveCursor(QTextCursor::End);
        QTest::keyClicks(pad, "0800 fix");
        feedback.answer = c.answer;
        if (c.byCloseBox) {
            book.editor->close();
        } else {
            book.editor->findChild<QAction*>("retomenu")->trigger();
        }
        Settle();
        EXPECT_EQ(feedback.questions, QStringList{"Save changes to the log?"});
        EXPECT_EQ(book.editor.isNull() || !book.editor->isVisible(), c.closed);
        EXPECT_EQ(book.dir.read("trip.log"), c.file);
    }
}

// "Save" (Ctrl+S) writes the file last opened or saved; before either it shows the save box, and a
// close that waited for that box goes on once the log is saved.
TEST(LogBook, SaveWritesTheLastFileAndACloseWaitsForTheSaveBox) {
    kwtest::FeedbackRecorder feedback;
    LogBook book;
    QPlainTextEdit* pad = book.editor->text();
    kwtest::Activate(pad);
    pad->setFocus();
    QTest::keyClicks(pad, "noon 41 30 N");
    QTest::keyClick(pad, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(book.save->isVisible());
    book.save->hide();
    feedback.answer = "Save";
    book.editor->close();
    Settle();
    ASSERT_FALSE(book.editor.isNull());
    EXPECT_TRUE(book.editor->isVisible());  // waits for a name
    EXPECT_TRUE(book.save->isVisible());
    book.save->findChild<QLineEdit*>("FilenameBox")->setText("noon.log");
    kwtest::Click(book.save->findChild<QPushButton*>("OKButton"));
    Settle();
    EXPECT_EQ(book.dir.read("noon.log"), "noon 41 30 N\r\n");
    EXPECT_TRUE(book.editor.isNull() || !book.editor->isVisible());
    EXPECT_EQ(feedback.questions.size(), 1);

    // A new editor: Ctrl+S after an opening writes that file, and closing then asks nothing.
    QPointer<keelwright::LogEditor> editor = new keelwright::LogEditor(book.load, book.save);
    editor->show();
    editor->setLog("0600 departed\r\n", QFile::encodeName(QDir::current().absoluteFilePath("noon.log")));
    pad = editor->text();
    kwtest::Activate(pad);
    pad->setFocus();
    pad->moveCursor(QTextCursor::End);
    QTest::keyClicks(pad, "1200 noon");
    QTest::keyClick(pad, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_FALSE(book.save->isVisible());
    EXPECT_EQ(book.dir.read("noon.log"), "0600 departed\r\n1200 noon\r\n");
    editor->close();
    Settle();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_EQ(feedback.questions.size(), 1);
}

}  // namespace
