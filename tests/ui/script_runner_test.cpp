// Scenario scripts run against a small window of known controls.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSizeF>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

#include "common/core/clock.h"
#include "common/core/dates.h"
#include "common/ui/clickable_label.h"
#include "common/ui/clock_timer.h"
#include "common/ui/drawing_surface.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/script/controls.h"
#include "common/script/runner.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"

namespace {

struct Result {
    int status;
    std::string out;
};

Result RunText(const QString& script) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(script.toUtf8());
    file.close();
    testing::internal::CaptureStdout();
    const int status = kwscript::RunScript(file.fileName());
    return {status, testing::internal::GetCapturedStdout()};
}

// A main window "Main" with a menu, and a form "Form9" with one control of each kind.
struct Fixture {
    std::unique_ptr<QMainWindow> main = std::make_unique<QMainWindow>();
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    kwui::EntryBox* month;
    kwui::EntryBox* other;
    QCheckBox* check;
    QPushButton* button;
    QPushButton* disabled;
    QListWidget* list;
    QComboBox* combo;
    QLabel* output;
    QAction* toggle;
    int clicks = 0;
    int triggered = 0;

    Fixture() {
        main->setObjectName("Main");
        QMenu* tools = main->menuBar()->addMenu("&Tools");
        QMenu* sub = tools->addMenu("&More");
        QAction* run = sub->addAction("&Run it");
        QObject::connect(run, &QAction::triggered, [this] { ++triggered; });
        toggle = tools->addAction("&Toggle");
        toggle->setCheckable(true);
        tools->addAction("&Off")->setEnabled(false);

        form->setObjectName("Form9");
        form->resize(400, 400);
        month = new kwui::EntryBox(form.get(), "inputmonth", "01");
        month->setLeaveCheck(kwui::RangeCheck(1, 12));
        other = new kwui::EntryBox(form.get(), "other", "keep", false);
        other->move(0, 30);
        check = new QCheckBox("N", form.get());
        check->setObjectName("cnorth");
        check->move(0, 60);
        button = new QPushButton("Go", form.get());
        button->setObjectName("Command1");
        button->move(0, 90);
        QObject::connect(button, &QPushButton::clicked, [this] {
            ++clicks;
            kwui::ShowMessage(form.get(), kwui::MessageIcon::Information, "Title", "line 1\nline 2");
        });
        disabled = new QPushButton("No", form.get());
        disabled->setObjectName("Command2");
        disabled->move(100, 90);
        disabled->setEnabled(false);
        list = new QListWidget(form.get());
        list->setObjectName("List1");
        list->addItems({"Sun", "Moon", "Venus"});
        list->setGeometry(0, 120, 100, 80);
        combo = new QComboBox(form.get());
        combo->setObjectName("Combo1");
        combo->addItems({"a", "b", "c"});
        combo->move(0, 210);
        output = new QLabel(form.get());
        output->setObjectName("answer");
        output->setGeometry(0, 250, 200, 20);
        main->show();
        form->show();
        QApplication::processEvents();
    }
    ~Fixture() { kw::SetClockSource({}); }
};

TEST(ScriptArguments, TheFileAfterScript) {
    EXPECT_EQ(kwscript::ScriptPathFromArguments({"keelwright", "--script", "a.script"}), QString("a.script"));
    EXPECT_EQ(kwscript::ScriptPathFromArguments({"keelwright", "--script", "-"}), QString("-"));
    EXPECT_FALSE(kwscript::ScriptPathFromArguments({"keelwright", "--script"}).has_value());
    EXPECT_FALSE(kwscript::ScriptPathFromArguments({"keelwright"}).has_value());
}

TEST(ScriptParsing, ABadLineStopsTheScriptBeforeItRuns) {
    Fixture f;
    const char* bad[] = {"frobnicate Form9", "type Form9 x", "click Form9 1", "clock 13-01-2026 00:00:00",
                         "wait soon", "menu Tools >", "expect beep now", "select Form9.List1",
                         "clickunits Form9 90", "clickunits Form9 x 9", "clickunits Form9 nan 9",
                         "clickunits Form9 1 2 3", "saveclipboard  "};
    for (const char* line : bad) {
        const Result r = RunText(QString("click Form9.Command1\n# fine\n\n%1\n").arg(line));
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.out, "") << line;
    }
    EXPECT_EQ(f.clicks, 0);
}

TEST(ScriptRunner, TypeEmptiesTheBoxAndTheLeaveCheckRunsBeforeTheNextLine) {
    Fixture f;
    const Result r = RunText(
        "type Form9.inputmonth 13\n"
        "focus Form9.other\n"
        "expect beep\n"
        "show Form9.inputmonth\n"
        "type Form9.other new\n"
        "show Form9.other\n"
        "type Form9.inputmonth 1\n"
        "keys Form9.inputmonth 2\n"
        "expect Form9.inputmonth 12\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out,
              "beep\n"
              "Form9.inputmonth text=\"\" checked=- enabled=yes visible=yes\n"
              "Form9.other text=\"new\" checked=- enabled=yes visible=yes\n");
}

TEST(ScriptRunner, ClicksMessagesAndFailedStepsCountButTheScriptGoesOn) {
    Fixture f;
    const Result r = RunText(
        "click Form9.Command1\n"
        "expect message line 1\\nline 2\n"
        "click Form9.cnorth\n"
        "show Form9.cnorth\n"
        "click Form9.Command2\n"
        "click Form8.Command1\n"
        "show Form8\n"
        "expect Form9.other wrong\n"
        "expect message line 1\\nline 2\n"
        "show Form9\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(r.out,
              "message Title: line 1\\nline 2\n"
              "Form9.cnorth text=\"N\" checked=yes enabled=yes visible=yes\n"
              "FAIL line 5: click Form9.Command2: Form9.Command2 is not enabled\n"
              "FAIL line 6: click Form8.Command1: Form8 is not open\n"
              "Form8 open=no visible=no\n"
              "FAIL line 8: expect Form9.other wrong: got \"keep\", expected \"wrong\"\n"
              "FAIL line 9: expect message line 1\\nline 2: no message came, expected \"line 1\\nline 2\"\n"
              "Form9 open=yes visible=yes\n");
}

TEST(ScriptRunner, SelectsListAndDropDownEntriesByTextOrIndex) {
    Fixture f;
    int comboChanges = 0;
    QObject::connect(f.combo, &QComboBox::activated, [&] { ++comboChanges; });
    const Result r = RunText(
        "select Form9.List1 Moon\n"
        "show Form9.List1\n"
        "select Form9.List1 2\n"
        "expect Form9.List1 Venus\n"
        "select Form9.Combo1 c\n"
        "expect Form9.Combo1 c\n"
        "select Form9.Combo1 0\n"
        "expect Form9.Combo1 a\n"
        "select Form9.List1 Mars\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "Form9.List1 text=\"Moon\" checked=- enabled=yes visible=yes\n"
              "FAIL line 9: select Form9.List1 Mars: no entry \"Mars\"\n");
    EXPECT_EQ(comboChanges, 2);  // one change per choice, not one per entry passed over
}

TEST(ScriptRunner, MenusByCaptionWithoutAmpersands) {
    Fixture f;
    const Result r = RunText(
        "menu Tools > More > Run it\n"
        "menu Tools > Toggle\n"
        "show menu Tools > Toggle\n"
        "show menu Tools > Off\n"
        "menu Tools > Off\n"
        "menu Tools > Nothing\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(f.triggered, 1);
    EXPECT_TRUE(f.toggle->isChecked());
    EXPECT_EQ(r.out,
              "menu Tools > Toggle checked=yes enabled=yes\n"
              "menu Tools > Off checked=no enabled=no\n"
              "FAIL line 5: menu Tools > Off: the entry is not enabled\n"
              "FAIL line 6: menu Tools > Nothing: no menu entry \"Nothing\"\n");
}

TEST(ScriptRunner, TheFixedClockAdvancesWithWaitAndTimersRun) {
    Fixture f;
    QTimer* timer = kwui::MakeClockTimer(f.form.get(), "Timer1", 100);
    QObject::connect(timer, &QTimer::timeout, [&] {
        f.output->setText(QString::fromStdString(kw::FormatDateTime(kw::ClockNow(), "hh:mm:ss")));
    });
    timer->start();
    // A timer of a minute, which the real time of the test never reaches: its ticks are the wait's.
    QTimer* minutes = kwui::MakeClockTimer(f.form.get(), "Timer2", 60000);
    int ticks = 0;
    QObject::connect(minutes, &QTimer::timeout, [&] { ++ticks; });
    minutes->start();
    const Result r = RunText(
        "clock 12-31-2026 23:59:59\n"
        "wait 250\n"
        "show Form9.answer\n"
        "wait 1000\n"
        "expect Form9.answer 00:00:00\n"
        "wait 150000\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "Form9.answer text=\"23:59:59\" checked=- enabled=yes visible=yes\n");
    // Under the fixed clock a wait ticks the clock timers as often as it holds their interval, at no
    // cost in real time: two minutes in 150 s, and sixty in an hour.
    EXPECT_EQ(ticks, 2);
    ticks = 0;
    const Result hour = RunText(
        "clock 12-31-2026 23:00:00\n"
        "wait 3600000\n"
        "expect Form9.answer 00:00:00\n");
    EXPECT_EQ(hour.status, 0) << hour.out;
    EXPECT_EQ(ticks, 60);
}

TEST(ScriptRunner, AWaitWithoutAFixedClockIsRealTimeAndAStoppedClockTimerDoesNotTick) {
    Fixture f;
    QTimer* timer = kwui::MakeClockTimer(f.form.get(), "Timer1", 100);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (++ticks == 3) timer->stop();
    });
    timer->start();
    QElapsedTimer real;
    real.start();
    EXPECT_EQ(RunText("wait 600\n").status, 0);
    EXPECT_GE(real.elapsed(), 600);
    EXPECT_EQ(ticks, 3);
    // Under a fixed clock too, the tick that stops the timer is its last.
    ticks = 0;
    timer->start();
    EXPECT_EQ(RunText("clock 12-31-2026 23:00:00\nwait 10000\n").status, 0);
    EXPECT_EQ(ticks, 3);
}

TEST(ScriptRunner, ClosingAFormAndEscapesInShow) {
    Fixture f;
    f.form->setAttribute(Qt::WA_DeleteOnClose);
    f.output->setText("a\\b\tc");
    QPointer<QWidget> form = f.form.release();
    const Result r = RunText(
        "show Form9.answer\n"
        "close Form9\n"
        "show Form9\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Form9.answer text=\"a\\\\b\\tc\" checked=- enabled=yes visible=yes\n"
              "Form9 open=no visible=no\n");
    EXPECT_TRUE(form.isNull());
}

}  // namespace

namespace {

TEST(ScriptRunner, AModalBoxIsPrintedAndAnsweredAndMenuEntriesShowByName) {
    Fixture f;
    QObject::connect(f.button, &QPushButton::clicked, [&] {
        QMessageBox::warning(f.form.get(), "Direct", "shown modally");
        f.output->setText("after");
    });
    QAction* named = f.main->menuBar()->actions().first()->menu()->actions().last();
    named->setObjectName("offItem");
    const Result r = RunText(
        "click Form9.Command1\n"
        "expect message shown modally\n"
        "expect Form9.answer after\n"
        "show Main.offItem\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out,
              "message Title: line 1\\nline 2\n"
              "message Direct: shown modally\n"
              "Main.offItem text=\"Off\" checked=- enabled=no visible=yes\n");
}

}  // namespace

namespace {

TEST(ScriptRunner, KeysGoToTheCaretOfABoxThatKeepsItsText) {
    Fixture f;
    const Result r = RunText(
        "keys Form9.other er\n"
        "expect Form9.other keeper\n"
        "keys Form9.inputmonth 7\n"
        "expect Form9.inputmonth 7\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

}  // namespace

namespace {

// A drawing surface of 180 by 100 units over 360 by 200 pixels (two pixels a unit), with a button
// lying over its top-left corner.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent) : QWidget(parent) {
        setObjectName("surface");
        setProperty(kwui::kDrawingUnitsProperty, QSizeF(180, 100));
        setGeometry(20, 180, 360, 200);
        mark = new QPushButton("M", this);
        mark->setGeometry(0, 0, 30, 20);
    }
    QList<QPoint> presses;
    QPushButton* mark;

protected:
    void mousePressEvent(QMouseEvent* e) override { presses << e->position().toPoint(); }
};

TEST(ScriptRunner, ClickUnitsHitsThePixelOfTheSurfaceThatHoldsThePosition) {
    Fixture f;
    f.list->hide();  // the surface lies where the list was
    f.combo->hide();
    f.output->hide();
    auto* surface = new Surface(f.form.get());
    surface->show();
    int marks = 0;
    QObject::connect(surface->mark, &QPushButton::clicked, [&] { ++marks; });
    const Result r = RunText(
        "clickunits Form9 45.2 20.7\n"
        "clickunits Form9 179.9 99.9\n"
        "clickunits Form9 180 50\n"
        "clickunits Form9 -0.1 50\n"
        "clickunits Form9 3 3\n"
        "clickunits Main 1 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(surface->presses, (QList<QPoint>{{90, 41}, {359, 199}}));
    EXPECT_EQ(marks, 1);  // the button over the corner took its click
    EXPECT_EQ(r.out,
              "FAIL line 3: clickunits Form9 180 50: (180, 50) lies outside the drawing surface\n"
              "FAIL line 4: clickunits Form9 -0.1 50: (-0.1, 50) lies outside the drawing surface\n"
              "FAIL line 6: clickunits Main 1 1: Main has no drawing surface\n");
}

TEST(ScriptRunner, SaveClipboardWritesItsPictureAsPng) {
    Fixture f;
    kwtest::ScratchDir dir;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 0));
    picture.setPixelColor(2, 1, QColor(255, 255, 0));
    QGuiApplication::clipboard()->setImage(picture);
    dir.write("old.png", "kept");
    const Result saved = RunText("saveclipboard map.png\nsaveclipboard no/such/folder/map.png\n");
    EXPECT_EQ(saved.status, 1);
    EXPECT_NE(saved.out.find("FAIL line 2: saveclipboard no/such/folder/map.png: cannot write no/such/folder/map.png"),
              std::string::npos)
        << saved.out;
    const QImage back((dir.path() / "map.png").c_str(), "PNG");
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.pixelColor(2, 1), QColor(255, 255, 0));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(0, 0, 0));

    QGuiApplication::clipboard()->setText("words");
    const Result text = RunText("saveclipboard old.png\n");
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "FAIL line 1: saveclipboard old.png: the clipboard holds no picture\n");
    EXPECT_EQ(dir.read("old.png"), "kept");
}

}  // namespace
