// The print dialog of "Print Almanac" and "Print Daily Pages" driven by real events, as a navigator
// drives it: a page range under Options, the paper and its orientation under Properties, the preview
// of the very pages that print, Save as PDF and Cancel; and a script's answers read as the dialog's
// settings, a wrong one a failed step.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/script/runner.h"
#include "skyledger/almanac_print.h"
#include "skyledger/almanac_print_screen.h"
#include "skyledger/daily_pages_screen.h"
#include "skyledger/print_device_qt.h"
#include "skyledger/print_dialog_qt.h"
#include "support/extracted_text.h"
#include "support/feedback_recorder.h"
#include "support/output_folder.h"
#include "support/qt_print.h"
#include "support/scratch_dir.h"
#include "support/ui_events.h"

namespace {

namespace fs = std::filesystem;
using kwtest::Settle;

struct ProgramFolder : kwtest::ScratchDir {
    ProgramFolder() { copyDataFilesFromProgramDir(); }
    QString full(const char* name) const { return QString::fromStdString((path() / name).string()); }
};

std::string Output(const std::string& command) { return kwtest::CommandOutput(command); }

using kwtest::Squeezed;


// Page `page` (from 1) of a PDF file as lines, and its count and size as pdfinfo gives them.
std::vector<std::string> PdfPage(const QString& pdf, int page) {
    const std::string n = std::to_string(page);
    return kwtest::SqueezedLines(Output("pdftotext -layout -f " + n + " -l " + n + " '" + pdf.toStdString() + "' -"));
}
std::string PdfInfo(const QString& pdf) { return Output("pdfinfo '" + pdf.toStdString() + "'"); }

// The pages of the screen's run as the PDF document lays them out, each as lines.
std::vector<std::vector<std::string>> TextPages(const skyledger::AlmanacChoices& choices) {
    std::vector<std::vector<std::string>> pages;
    auto device = skyledger::OpenTextDocument([&pages](const skyledger::TextPages& laidOut) {
        for (const auto& page : laidOut) {
            std::string text;
            for (const auto& line : page) text += line + "\n";
            pages.push_back(kwtest::SqueezedLines(text));
        }
    });
    EXPECT_EQ(skyledger::PrintAlmanac(choices, *device).ending, skyledger::AlmanacPrintResult::Ending::Printed);
    return pages;
}

// Steps done on the modal windows a command opens, each once the window of its class is up. A step
// may open the next window (a click on Properties) and go on when that one is closed.
class ModalSteps {
public:
    using Step = std::pair<const char*, std::function<void(QWidget*)>>;
    explicit ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (next_ >= steps_.size()) return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible() || !modal->inherits(steps_[next_].first)) return;
            // Run from a timer of its own: a timer does not fire again while its own step waits in
            // the window that step opened, and the poll must go on to find that window.
            const std::size_t step = next_++;
            QTimer::singleShot(0, modal, [this, step, modal] { steps_[step].second(modal); });
        });
        timer_.start(20);
    }
    std::size_t done() const { return next_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

void TypeInto(QWidget* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    kwtest::Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    Settle();
    // A completer's list of names that opened under the typing is closed as a user closes it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        Settle();
    }
}

QPushButton* Button(QWidget* dialog, const QString& caption) {
    for (auto* box : dialog->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == caption) return qobject_cast<QPushButton*>(b);
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// The print dialog's Options, then "Pages from FIRST to LAST".
void ChoosePages(QWidget* dialog, int first, int last) {
    kwtest::Click(Button(dialog, "&Options >>"));
    kwtest::Click(kwtest::Child<QRadioButton>(dialog, "printRange"));
    TypeInto(kwtest::Child<QSpinBox>(dialog, "from"), QString::number(first));
    TypeInto(kwtest::Child<QSpinBox>(dialog, "to"), QString::number(last));
}

struct Form25 {
    Form25() : screen(new skyledger::AlmanacPrintScreen) {
        screen->show();
        kwtest::Activate(screen);
    }
    ~Form25() { delete screen.data(); }
    void type(const char* field, const QString& text) const {
        TypeInto(kwtest::Child<QLineEdit>(screen, field), text);
        kwtest::Child<QWidget>(screen, "Command2")->setFocus(Qt::MouseFocusReason);
    }
    void print() const { kwtest::Click(kwtest::Child<QWidget>(screen, "Command2")); }
    QPointer<skyledger::AlmanacPrintScreen> screen;
};

// Four days and the 57 stars at 7 points: two days a page, the star table on the third.
TEST(PrintDialog, PrintsThePagesOfTheRangeOnThePaperAndOrientationChosen) {
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback(kwtest::FeedbackRecorder::Dialogs::Shown);
    Form25 f;
    f.type("inputnd", "4");
    const QString pdf = dir.full("range.pdf");
    QString offered;
    ModalSteps steps({{"QPrintDialog",
                       [&](QWidget* dialog) {
                           EXPECT_EQ(dialog->windowTitle(), "Print Almanac");
                           auto* file = kwtest::Child<QLineEdit>(dialog, "filename");
                           offered = file->text();
                           TypeInto(file, pdf);
                           ChoosePages(dialog, 2, 3);
                           kwtest::Click(kwtest::Child<QWidget>(dialog, "properties"));  // the next step
                           kwtest::Click(Button(dialog, "&Print"));
                       }},
                      {"QPrintPropertiesDialog", [&](QWidget* properties) {
                           auto* paper = kwtest::Child<QComboBox>(properties, "pageSizeCombo");
                           paper->setFocus(Qt::TabFocusReason);
                           QTest::keyClicks(paper, "A4");
                           EXPECT_EQ(paper->currentText(), "A4");
                           kwtest::Click(kwtest::Child<QRadioButton>(properties, "landscape"));
                           kwtest::Click(Button(properties, "OK"));
                       }}});
    f.print();
    ASSERT_EQ(steps.done(), 2u);
    // Without a printer the dialog offers Qt's PDF file, named after the run in the current folder.
    EXPECT_EQ(offered, dir.full("almanac-2000-01-01-4d.pdf"));
    ASSERT_EQ(feedback.messages, QStringList{"The almanac was saved as " + pdf + "."});

    const std::string info = PdfInfo(pdf);
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +2\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +842 x 595 pts \\(A4\\)"));
    // Pages 2 and 3 of the whole document: the third and fourth days, then the star table.
    const auto pages = TextPages(f.screen->choices());
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(PdfPage(pdf, 1), pages[1]);
    EXPECT_EQ(PdfPage(pdf, 2), pages[2]);
    EXPECT_EQ(pages[1].front(), "Day 3");
    EXPECT_FALSE(fs::exists(dir.path() / "almanac-2000-01-01-4d.pdf"));
}

TEST(PrintDialog, PreviewShowsTheVeryPagesThatPrint) {
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback(kwtest::FeedbackRecorder::Dialogs::Shown);
    Form25 f;
    f.type("inputnd", "4");
    const QString pdf = dir.full("preview.pdf");
    int previewed = -1;
    ModalSteps steps({{"QPrintDialog",
                       [&](QWidget* dialog) {
                           TypeInto(kwtest::Child<QLineEdit>(dialog, "filename"), pdf);
                           ChoosePages(dialog, 1, 2);
                           kwtest::Click(kwtest::Child<QWidget>(dialog, "previewbutton"));
                       }},
                      {"QPrintPreviewDialog", [&](QWidget* preview) {
                           EXPECT_EQ(preview->windowTitle(), "Print Almanac");
                           previewed = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                           // The preview's own Print, its tool button.
                           auto* print = kwtest::Child<QAction>(preview, "printpreviewprint");
                           QToolButton* button = nullptr;
                           for (auto* b : preview->findChildren<QToolButton*>()) {
                               if (b->defaultAction() == print) button = b;
                           }
                           kwtest::Click(button);
                       }}});
    f.print();
    ASSERT_EQ(steps.done(), 2u);
    EXPECT_EQ(previewed, 2);
    ASSERT_EQ(feedback.messages, QStringList{"The almanac was saved as " + pdf + "."});
    EXPECT_THAT(PdfInfo(pdf), testing::ContainsRegex("Pages: +2\n"));
    const auto pages = TextPages(f.screen->choices());
    EXPECT_EQ(PdfPage(pdf, 1), pages[0]);
    EXPECT_EQ(PdfPage(pdf, 2), pages[1]);

    // Every page, closed with Escape: nothing printed, nothing said.
    ModalSteps closed({{"QPrintDialog", [&](QWidget* dialog) { kwtest::Click(kwtest::Child<QWidget>(dialog, "previewbutton")); }},
                       {"QPrintPreviewDialog", [&](QWidget* preview) {
                           previewed = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                           QTest::keyClick(preview, Qt::Key_Escape);
                       }}});
    f.print();
    ASSERT_EQ(closed.done(), 2u);
    EXPECT_EQ(previewed, 3);
    EXPECT_EQ(feedback.messages.size(), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "almanac-2000-01-01-4d.pdf"));
}

TEST(PrintDialog, SaveAsPdfWritesEveryPageAndCancelNothing) {
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback(kwtest::FeedbackRecorder::Dialogs::Shown);
    Form25 f;
    f.type("inputnd", "4");
    feedback.saveAs = "every";
    ModalSteps steps({{"QPrintDialog", [&](QWidget* dialog) {
                           ChoosePages(dialog, 2, 2);
                           kwtest::Click(kwtest::Child<QWidget>(dialog, "savepdfbutton"));
                       }}});
    f.print();
    ASSERT_EQ(steps.done(), 1u);
    ASSERT_EQ(feedback.fileDialogs, QStringList{dir.full("almanac-2000-01-01-4d.pdf")});
    const QString pdf = dir.full("every.pdf");
    ASSERT_EQ(feedback.messages,
              QStringList{"The almanac was saved as " + pdf + ". Every page is in it: the page range is for printing."});
    // The program's own writer, on the dialog's sheet (Letter without a printer), every page.
    const std::string info = PdfInfo(pdf);
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +3\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +612 x 792 pts \\(letter\\)"));
    const auto pages = TextPages(f.screen->choices());
    for (int p = 0; p < 3; ++p) EXPECT_EQ(PdfPage(pdf, p + 1), pages[static_cast<std::size_t>(p)]);

    // Cancel, and Escape, print and save nothing.
    ModalSteps cancelled({{"QPrintDialog", [&](QWidget* dialog) { kwtest::Click(Button(dialog, "Cancel")); }}});
    f.print();
    ModalSteps escaped({{"QPrintDialog", [&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }}});
    f.print();
    EXPECT_EQ(cancelled.done() + escaped.done(), 2u);
    EXPECT_EQ(feedback.messages.size(), 1);
    EXPECT_EQ(feedback.fileDialogs.size(), 1);
    EXPECT_FALSE(fs::exists(dir.path() / "almanac-2000-01-01-4d.pdf"));
}

TEST(PrintDialog, DailyPagesPrintOnThePaperOfTheScreenWithoutAPrinter) {
    if (!skyledger::DefaultPrinterName().empty()) GTEST_SKIP() << "this machine has a default printer";
    ProgramFolder dir;
    kwtest::FeedbackRecorder feedback(kwtest::FeedbackRecorder::Dialogs::Shown);
    QPointer<QWidget> screen = new skyledger::DailyPagesScreen;
    screen->show();
    kwtest::Activate(screen);
    kwtest::Click(kwtest::Child<QWidget>(screen, "picka4"));
    QString title, offered;
    ModalSteps steps({{"QPrintDialog", [&](QWidget* dialog) {
                           title = dialog->windowTitle();
                           offered = kwtest::Child<QLineEdit>(dialog, "filename")->text();
                           kwtest::Click(Button(dialog, "&Print"));
                       }}});
    kwtest::Click(kwtest::Child<QWidget>(screen, "Command2"));
    ASSERT_EQ(steps.done(), 1u);
    EXPECT_EQ(title, "Print Daily Pages");
    const QString pdf = dir.full("pages-2000-01-01-3d.pdf");
    EXPECT_EQ(offered, pdf);
    ASSERT_EQ(feedback.messages, QStringList{"The daily pages were saved as " + pdf + "."});
    const std::string info = PdfInfo(pdf);
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +2\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +595 x 842 pts \\(A4\\)"));
    EXPECT_THAT(Output("pdftotext -layout '" + pdf.toStdString() + "' -"), testing::HasSubstr("Saturday 2000-01-01"));
    delete screen.data();
}

// A script's answer set as the dialog sets it, or refused whole with the reason.
TEST(PrintDialog, ScriptAnswersAreTheDialogsSettings) {
    kwtest::ScratchDir dir;
    const QString start = "printer=Print to File (PDF) file=" + QString::fromStdString((dir.path() / "a.pdf").string()) +
                          " copies=1 pages=all paper=Letter orientation=portrait";
    struct Row {
        const char* answer;
        const char* settings;  // after it, the changes from `start` only; empty: as at the start
        const char* wrong;     // the reason it is refused, or empty
    };
    const Row rows[] = {
        {"", "", ""},
        {"pages=2-3 copies=2", "copies=2 pages=2-3", ""},
        {"pages=4", "pages=4", ""},
        {"paper=a4 orientation=Landscape", "paper=A4 orientation=landscape", ""},
        {"paper=Legal pages=all", "paper=Legal", ""},
        {"file=b.pdf", "file=b.pdf", ""},
        {"pages=3-2", "", "the print dialog takes the pages all, N or N-M (1 to 9999), not \"3-2\""},
        {"pages=0", "", "the print dialog takes the pages all, N or N-M (1 to 9999), not \"0\""},
        {"copies=3 pages=x", "", "the print dialog takes the pages all, N or N-M (1 to 9999), not \"x\""},
        {"copies=1000", "", "the print dialog takes 1 to 999 copies, not \"1000\""},
        {"paper=B99", "", "the print dialog has no paper \"B99\""},
        {"orientation=upright", "", "the print dialog takes the orientation portrait or landscape, not \"upright\""},
        {"colour=grey", "", "the print dialog has no setting \"colour\""},
        {"landscape", "", "the print dialog has no setting \"landscape\""},
        {"printer=No Such Printer", "", "the print dialog has no printer \"No Such Printer\""},
        {"file=", "", "the print dialog needs the name of the file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((dir.path() / "a.pdf").string()));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        ASSERT_EQ(skyledger::PrintSettingsText(printer), start);
        EXPECT_EQ(skyledger::ApplyPrintSettings(printer, row.answer), row.wrong);
        QString expected = start;
        for (const QString& change : QString(row.settings).split(u' ', Qt::SkipEmptyParts)) {
            const QString key = change.section(u'=', 0, 0) + u'=';
            const qsizetype at = expected.indexOf(u' ' + key) + 1;
            const qsizetype end = expected.indexOf(u' ', at);
            QString value = change.section(u'=', 1);
            if (key == "file=") value = QString::fromStdString((dir.path() / value.toStdString()).string());
            expected.replace(at, (end < 0 ? expected.size() : end) - at, key + value);
        }
        EXPECT_EQ(skyledger::PrintSettingsText(printer), expected);
    }
}

// Through a script: a wrong answer is a failed step and prints nothing; the script goes on.
TEST(PrintDialog, AWrongAnswerIsAFailedStepAndPrintsNothing) {
    ProgramFolder dir;
    QMainWindow main;
    main.setObjectName("Main");
    main.show();
    Form25 f;
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    script.write("answer Print pages=x\nclick Form25.Command2\nanswer Printt\nclick Form25.Command2\n"
                 "answer Preview pages=2\nanswer Print\nclick Form25.Command2\n");
    script.close();
    testing::internal::CaptureStdout();
    const int status = kwscript::RunScript(script.fileName());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    const std::string settings = "printer=Print to File (PDF) file=" + dir.full("almanac-2000-01-01-3d.pdf").toStdString() +
                                 " copies=1 pages=all paper=Letter orientation=portrait";
    EXPECT_EQ(out, "print dialog Print Almanac: " + settings + " -> Print pages=x\n"
                   "FAIL line 2: click Form25.Command2: the print dialog takes the pages all, N or N-M (1 to 9999), not \"x\"\n"
                   "print dialog Print Almanac: " + settings + " -> Printt\n"
                   "FAIL line 4: click Form25.Command2: the print dialog has no button \"Printt\" (Print, Preview, Save as PDF, Cancel)\n"
                   "print dialog Print Almanac: " + settings + " -> Preview pages=2\n"
                   "print preview Print Almanac: pages=1 paper=Letter orientation=portrait -> Print\n"
                   "message " + QCoreApplication::applicationName().toStdString() + ": The almanac was saved as " + dir.full("almanac-2000-01-01-3d.pdf").toStdString() + ".\n");
    EXPECT_THAT(PdfInfo(dir.full("almanac-2000-01-01-3d.pdf")), testing::ContainsRegex("Pages: +1\n"));
}

}  // namespace
