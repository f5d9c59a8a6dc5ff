// The monkey and the watch over forbidden texts, run against a small window of known controls.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/core/clock.h"
#include "common/ui/clickable_label.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/script/monkey.h"
#include "common/script/parser.h"
#include "common/script/runner.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"

namespace {

struct Result {
    int status;
    std::string out;
};

Result Run(const QString& path) {
    testing::internal::CaptureStdout();
    const int status = kwscript::RunScript(path);
    return {status, testing::internal::GetCapturedStdout()};
}

Result RunText(const QString& script) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(script.toUtf8());
    file.close();
    return Run(file.fileName());
}

Result RunMonkey(const char* seed, const char* steps) {
    const std::optional<QString> run = kwscript::ScriptPathFromArguments({"prog", "--monkey", seed, steps});
    EXPECT_TRUE(run.has_value());
    return Run(run.value_or(QString()));
}

// A main window "Main" whose menu opens "Form9" and also holds the entries the monkey leaves alone;
// Form9 has a box, a check box, a clickable label and buttons that write a label or show a message.
struct Fixture {
    std::unique_ptr<QMainWindow> main = std::make_unique<QMainWindow>();
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    kwui::EntryBox* box;
    QLabel* answer;
    std::set<QString> chosen;  // menu entries triggered

    // With `fault`, the button Command1 writes "-nan" into the label and Command3 says "inf".
    explicit Fixture(bool fault = true) {
        main->setObjectName("Main");
        QMenu* file = main->menuBar()->addMenu("&File");
        auto entry = [this](QMenu* menu, const QString& caption, bool opens) {
            QAction* a = menu->addAction(caption);
            QObject::connect(a, &QAction::triggered, [this, caption, opens] {
                chosen.insert(QString(caption).remove(u'&'));
                if (opens) form->show();
            });
            return a;
        };
        entry(file, "&Open the form", true);
        entry(file, "E&xit", false);
        QMenu* other = main->menuBar()->addMenu("&Other");
        entry(other, "&Almanac", false);
        entry(other, "Open it &again", true);
        entry(other, "&Later", false)->setEnabled(false);

        form->setObjectName("Form9");
        form->resize(300, 200);
        box = new kwui::EntryBox(form.get(), "inputvalue", "1");
        answer = new QLabel(form.get());
        answer->setObjectName("answer");
        answer->setGeometry(0, 30, 200, 20);
        auto* nan = new QPushButton("Fault", form.get());
        nan->setObjectName("Command1");
        nan->move(0, 60);
        QObject::connect(nan, &QPushButton::clicked, [this, fault] { answer->setText(fault ? "-nan" : "0.0"); });
        auto* sound = new QPushButton("Sound", form.get());
        sound->setObjectName("Command2");
        sound->move(100, 60);
        QObject::connect(sound, &QPushButton::clicked, [this] { answer->setText("12.5"); });
        auto* message = new QPushButton("Message", form.get());
        message->setObjectName("Command3");
        message->move(200, 60);
        QObject::connect(message, &QPushButton::clicked, [this, fault] {
            kwui::ShowMessage(form.get(), kwui::MessageIcon::Information, "Note",
                              fault ? "distance inf miles" : "distance 12 miles");
        });
        auto* echo = new QPushButton("Echo", form.get());
        echo->setObjectName("Command4");
        echo->move(0, 160);
        QObject::connect(echo, &QPushButton::clicked, [this] { answer->setText("Saved as " + box->text() + ".png"); });
        auto* check = new QCheckBox("N", form.get());
        check->setObjectName("Checknorth");
        check->move(0, 100);
        (new kwui::ClickableLabel(form.get(), "Label1", "Today"))->move(0, 130);
        main->show();
        QApplication::processEvents();
    }
    ~Fixture() { kw::SetClockSource({}); }
};

TEST(ForbiddenWords, WordsInAnyCaseAndTheLowestInteger) {
    const std::pair<const char*, QStringList> cases[] = {
        {"12.5", {}},
        {"nan", {"nan"}},
        {"-NaN", {"NaN"}},
        {"-inf", {"inf"}},
        {"1.#INF", {"INF"}},
        {"Inf deg", {"Inf"}},
        {"Infinity", {"Infinity"}},
        {"inf3 and nan(ind)", {"inf", "nan"}},
        {"Info", {}},
        {"banana", {}},
        {"nano infer", {}},
        {"-2147483648", {"-2147483648"}},
        {"lat -2147483648 deg", {"-2147483648"}},
        {"-21474836480", {}},
        {"2147483648", {}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(kwscript::ForbiddenWords(text), words) << text;
}

TEST(ForbiddenWords, WhatTheUserTypedMayShowAnywhereButNoValueOfTheProgramsOwn) {
    const struct {
        const char* text;
        QStringList user;  // texts the user left in boxes
        const char* unexplained;
    } cases[] = {
        {"Saved as nan.png", {"nan"}, ""},
        {"Saved as NaN.png and nan", {"NaN"}, "nan"},
        {"Saved as nan.png", {"NaN"}, "nan"},  // letter case counts: the program wrote this one
        {"nan", {"12", "inf"}, "nan"},
        {"inf and nan", {"inf"}, "nan"},
        {"lat nan", {"x nan"}, "nan"},
        {"-inf", {"inf"}, ""},
        {"Infinity", {"inf"}, "Infinity"},
        {"-2147483648", {"2147483648"}, "-2147483648"},
        {"12.5", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kwscript::UnexplainedForbiddenWord(c.text, c.user), QString(c.unexplained)) << c.text;
    }
}

TEST(ScriptParsing, PasteWatchAndEscapedControlCharacters) {
    const std::vector<kwscript::Step> steps = kwscript::ParseScript(
        "paste Form9.inputvalue 3 ab \n"
        "watch texts\n"
        "type Form9.inputvalue a\\x01\\x7f\\x41\\\\x01\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].op, kwscript::Op::Paste);
    EXPECT_EQ(steps[0].count, 3);
    EXPECT_EQ(steps[0].text, QString("ab "));
    EXPECT_EQ(steps[1].op, kwscript::Op::WatchTexts);
    // Only control characters have a \x form; \x41 stays as written, and an escaped backslash too.
    EXPECT_EQ(steps[2].text, QString("a\x01\x7f\\x41\\x01"));
    EXPECT_EQ(kwscript::Unescape(kwscript::Escape(QString("\x01\x1b\x7f\\x01\n"))), QString("\x01\x1b\x7f\\x01\n"));
    EXPECT_EQ(kwscript::Escape(QString("\x1b")), QString("\\x1b"));

    for (const char* bad : {"paste Form9.inputvalue", "paste Form9.inputvalue 0 a", "paste Form9.inputvalue x a",
                            "paste Form9.inputvalue 1000001 a", "watch", "watch everything"}) {
        EXPECT_THROW(kwscript::ParseScript(bad), kwscript::ParseError) << bad;
    }
}

TEST(ScriptRunner, PasteFillsABoxWithALongTextAtOnce) {
    Fixture f;
    f.form->show();
    const Result r = RunText("paste Form9.inputvalue 1000 1234567890\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(f.box->text(), QString("1234567890").repeated(1000));
}

TEST(ScriptRunner, WatchTextsFailsOnAForbiddenValueShownOrSaidButNotOnWhatWasTyped) {
    Fixture f;
    f.form->show();
    const Result r = RunText(
        "click Form9.Command1\n"
        "watch texts\n"
        "type Form9.inputvalue NaN\n"
        "click Form9.Command1\n"
        "click Form9.Checknorth\n"
        "click Form9.Command2\n"
        "click Form9.Command1\n"
        "click Form9.Command3\n");
    EXPECT_EQ(r.status, 1);
    // Once for as long as it shows; again when it comes back.
    EXPECT_EQ(r.out,
              "FAIL line 2: watch texts: forbidden text \"nan\" in Form9.answer: \"-nan\"\n"
              "FAIL line 7: click Form9.Command1: forbidden text \"nan\" in Form9.answer: \"-nan\"\n"
              "message Note: distance inf miles\n"
              "FAIL line 8: click Form9.Command3: forbidden text \"inf\" in a message: \"distance inf miles\"\n");
    EXPECT_EQ(f.box->text(), QString("NaN"));
}

TEST(ScriptRunner, WatchTextsLetsTheProgramShowWhatTheUserTyped) {
    Fixture f;
    f.form->show();
    auto* clear = new QPushButton("Clear", f.form.get());
    clear->setObjectName("Command5");
    clear->move(100, 160);
    clear->show();
    QObject::connect(clear, &QPushButton::clicked, [&] { f.box->setText("12"); });
    const Result r = RunText(
        "watch texts\n"
        "type Form9.inputvalue na\n"
        "keys Form9.inputvalue n\n"
        "click Form9.Command4\n"
        "click Form9.Command5\n"
        "type Form9.inputvalue NaN5\n"
        "click Form9.Command4\n"
        "click Form9.Command5\n");
    EXPECT_EQ(r.status, 1);
    // A copy of the user's "nan" while the box holds it; once the box holds another text, "nan"
    // alone may as well be the program's own. "NaN5" the program does not write.
    EXPECT_EQ(r.out,
              "FAIL line 5: click Form9.Command5: forbidden text \"nan\" in Form9.answer: \"Saved as nan.png\"\n");
    EXPECT_EQ(f.answer->text(), QString("Saved as NaN5.png"));
}

TEST(ScriptRunner, WatchTextsReadsTheTextASurfaceDeclares) {
    // A surface that paints its texts (a plot's legend) declares them in its text property.
    Fixture f;
    f.form->show();
    auto* legend = new QWidget(f.form.get());
    legend->setObjectName("legend");
    legend->setGeometry(150, 100, 50, 50);
    legend->setProperty("text", "Sun  1.2\nMoon  -nan");
    legend->show();
    const Result r = RunText("watch texts\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "FAIL line 1: watch texts: forbidden text \"nan\" in Form9.legend: \"Sun  1.2\\nMoon  -nan\"\n");
}

TEST(ScriptRunner, WhatTheProgramWritesIntoABoxIsWatchedToo) {
    Fixture f;
    f.form->show();
    QObject::connect(f.form->findChild<QPushButton*>("Command2"), &QPushButton::clicked,
                     [&] { f.box->setText("inf"); });
    const Result r = RunText(
        "watch texts\n"
        "type Form9.inputvalue nan\n"
        "click Form9.Command2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "FAIL line 3: click Form9.Command2: forbidden text \"inf\" in Form9.inputvalue: \"inf\"\n");
}

// The messages and beeps of a run, as a script prints them.
std::string Feedback(const std::string& out, bool monkey) {
    std::string kept;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(at, end - at);
        if (monkey && line.rfind("# ", 0) == 0) line = line.substr(2);
        if (line.rfind("message ", 0) == 0 || line == "beep") kept += line + "\n";
        at = end + 1;
    }
    return kept;
}

Result RunFile(const std::string& script) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(script.c_str());
    file.close();
    return Run(file.fileName());
}

TEST(ScriptRunner, AProgressDialogIsCancelledAsItsCancelButtonDoes) {
    // A long piece of work that a modal progress dialog lets the user stop (the printed almanac of
    // 32767 days): a script's answer to the dialog must stop it, not only hide the dialog.
    Fixture f(false);
    f.form->show();
    bool cancelled = false;
    QElapsedTimer took;
    QObject::connect(f.form->findChild<QPushButton*>("Command2"), &QPushButton::clicked, [&] {
        QProgressDialog progress("Working...", "Cancel", 0, 1000000, f.form.get());
        progress.setObjectName("progress");
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        took.start();
        for (int i = 0; i < 1000000 && took.elapsed() < 10000; ++i) {
            progress.setValue(i);
            if (progress.wasCanceled()) {
                cancelled = true;
                break;
            }
            QThread::msleep(1);
        }
    });
    const Result r = RunText("click Form9.Command2\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "dialog progress: cancelled\n");
    EXPECT_TRUE(cancelled);
    EXPECT_LT(took.elapsed(), 5000);
}

TEST(Monkey, OpensEveryMenuEntryButThoseLeftAloneAndItsOutputDoesTheSameAgain) {
    kwtest::ScratchDir dir;
    std::string first;
    {
        Fixture f(false);
        const Result r = RunMonkey("3", "150");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(f.chosen, (std::set<QString>{"Open the form", "Open it again"}));
        first = r.out;
    }
    const QString out = QString::fromStdString(first);
    EXPECT_TRUE(out.startsWith("# monkey 3 150: ")) << first;
    EXPECT_TRUE(out.contains("\nclock ") && out.contains("\nwatch texts\n")) << first;
    for (const char* kind : {"\ntype Form9.inputvalue ", "\npaste Form9.inputvalue ", "\nclick Form9.Command1\n",
                             "\nclick Form9.Checknorth\n", "\nclick Form9.Label1\n", "\nmessage Note: distance"}) {
        EXPECT_TRUE(out.contains(kind) || out.contains(QString(kind).replace("\n", "\n# "))) << kind;
    }
    // Step lines and comments only: the output is a script.
    EXPECT_NO_THROW(kwscript::ParseScript(out));
    EXPECT_FALSE(out.contains("FAIL")) << first;

    // The same seed gives the same run; run as a script, it gives the same messages and beeps.
    {
        Fixture f(false);
        EXPECT_EQ(RunMonkey("3", "150").out, first);
    }
    {
        Fixture f(false);
        const Result replay = RunFile(first);
        EXPECT_EQ(replay.status, 0) << replay.out;
        EXPECT_EQ(Feedback(replay.out, false), Feedback(first, true));
    }
}

TEST(Monkey, StopsAtTheFirstForbiddenTextAndItsScriptFailsAlike) {
    kwtest::ScratchDir dir;
    std::string out;
    {
        Fixture f;
        const Result r = RunMonkey("7", "500");
        EXPECT_EQ(r.status, 1);
        out = r.out;
    }
    const std::string fail = "# FAIL step ";
    const std::size_t at = out.find(fail);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find("forbidden text \"nan\" in Form9.answer: \"-nan\"", at), std::string::npos) << out;
    // The last step printed is the one that showed it; nothing runs after it.
    const std::size_t lastStep = out.rfind("\nclick Form9.Command1\n", at);
    ASSERT_NE(lastStep, std::string::npos);
    EXPECT_EQ(out.find_first_not_of('#', lastStep + 1), lastStep + 1);
    EXPECT_EQ(out.find("\n", out.find("\n", at) + 1), std::string::npos) << "a step after the failure";
    Fixture f;
    const Result replay = RunFile(out);
    EXPECT_EQ(replay.status, 1);
    EXPECT_NE(replay.out.find("forbidden text \"nan\" in Form9.answer"), std::string::npos) << replay.out;
}

TEST(Monkey, AnotherSeedAnotherRunAndBadArgumentsAreRefused) {
    kwtest::ScratchDir dir;
    std::string one;
    std::string two;
    {
        Fixture f;
        one = RunMonkey("1", "40").out;
    }
    {
        Fixture f;
        two = RunMonkey("2", "40").out;
    }
    EXPECT_NE(one, two);
    Fixture f;
    for (const auto& [seed, steps] : {std::pair{"x", "10"}, {"1", "0"}, {"1", "many"}, {"-1", "10"}, {"1", ""}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunMonkey(seed, steps).status, 2) << seed << " " << steps;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("--monkey: expected SEED"), std::string::npos);
    }
}

}  // namespace
