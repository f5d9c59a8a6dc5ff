#include "skyledger/daily_pages_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "common/core/errors.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/option_group.h"
#include "common/ui/program_options.h"
#include "skyledger/print_job_qt.h"

namespace skyledger {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QWidget* Row(QWidget* screen, std::initializer_list<QWidget*> controls) {
    auto* row = new QWidget(screen);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controls) layout->addWidget(c);
    layout->addStretch();
    return row;
}

std::string FullPath(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name : full.string();
}

}  // namespace

DailyPagesScreen::DailyPagesScreen() {
    PrepareAlmanacScreen(this, "Form29", "Print Daily Pages");

    date_ = AddDateFields(this, false, DateChecks::YearOnly);
    // The years depend on the source of positions (1900-2100 with the precise ephemeris): the date is
    // checked when the pages are printed, with a message naming the source's years.
    date_.year->setLeaveCheck({});
    kwui::ClickableLabel* today = AddFillLabel(this, "Label2", "Today", date_, false);
    QLabel* labeldays = kwui::MakeTitle(this, "labeldays", "Number of days to print");
    inputnd_ = new kwui::EntryBox(this, "inputnd", "03");
    FitToValues({date_.year, date_.month, date_.day, inputnd_});

    QLabel* labelsource = kwui::MakeTitle(this, "labelsource", "Positions");
    QRadioButton* compact = kwui::MakeOption(this, "pickcompact", "Compact series (1950-2049)");
    QRadioButton* precise = kwui::MakeOption(this, "pickprecise", "Precise ephemeris (1900-2100)");
    // The source chosen for the program when the screen opens; the pages may still take the other.
    source_ = new kwui::OptionGroup({compact, precise},
                                    kwui::ChosenEphemeris() == astro::Ephemeris::Precise ? 1 : 0);
    QLabel* labelpaper = kwui::MakeTitle(this, "labelpaper", "Paper of the PDF");
    QRadioButton* letter = kwui::MakeOption(this, "pickletter", "Letter");
    QRadioButton* a4 = kwui::MakeOption(this, "picka4", "A4");
    paper_ = new kwui::OptionGroup({letter, a4}, 0);
    checkincrements_ = kwui::MakeCheck(this, "Checkincrements", "Increments and Corrections at the end");

    QPushButton* command2 = kwui::MakeButton(this, "Command2", "Print Daily Pages");
    kwui::ApplyColours(command2, kwui::Look::Proceed);
    command2->setAutoFillBackground(true);
    QPushButton* command1 = AddReturnButton(this, "Command1", "Return to Almanac Menu");
    connect(command2, &QPushButton::clicked, this, &DailyPagesScreen::print);

    // Layout: "Today"; the titles over the date fields and the number of days; the source of
    // positions; the paper; the increments; the two commands.
    kwui::FormGrid grid(this);
    grid.addWide(Row(this, {today}));
    grid.addRow(nullptr, {date_.titles[0], date_.titles[1], date_.titles[2], labeldays});
    grid.addRow(nullptr, {date_.year, date_.month, date_.day, inputnd_});
    grid.addWide(Row(this, {labelsource, compact, precise}));
    grid.addWide(Row(this, {labelpaper, letter, a4}));
    grid.addWide(Row(this, {checkincrements_}));
    grid.addButtons({command2, command1});

    // The first focus goes to the command, so the fields show their design texts until visited.
    command2->setFocus();
}

DailyPagesTexts DailyPagesScreen::texts() const {
    return {date_.year->text().toStdString(), date_.month->text().toStdString(), date_.day->text().toStdString(),
            inputnd_->text().toStdString()};
}

void DailyPagesScreen::print() {
    DailyPagesChoices choices;
    try {
        const bool precise = source_->chosen() == 1;
        choices = ReadDailyPagesEntry(texts(), precise ? astro::Ephemeris::Precise : astro::Ephemeris::Compact);
    } catch (const kw::ComputationError& e) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), Q(e.what()));
        return;
    }
    choices.increments = checkincrements_->isChecked();

    PrintJob job;
    job.title = QStringLiteral("Print Daily Pages");
    job.documentName = QStringLiteral("Daily pages");
    job.pdfTitle = QStringLiteral("Save the Daily Pages as PDF");
    job.pdfPath = FullPath(DailyPagesPdfName(choices));
    job.pdfPaper = paper_->chosen() == 1 ? kA4Paper : kLetterPaper;
    job.savedAs = QStringLiteral("The daily pages were saved as ");
    job.wentTo = QStringLiteral("The daily pages went to the printer ");
    job.progressText = QStringLiteral("Printing the daily pages...");
    job.run = [choices](PrintDevice& device, const PaperSize& area, const PrintRunProgress& progress) {
        // The pages are scaled to the area they are printed on.
        DailyPagesChoices onArea = choices;
        onArea.paper = area;
        const DailyPagesResult result = PrintDailyPages(
            onArea, device, [&progress](const DailyPagesProgress& p) { return progress(p.done, p.total); });
        PrintRunEnd end;
        switch (result.ending) {
            case DailyPagesResult::Ending::Printed: end.ending = PrintRunEnd::Ending::Printed; break;
            case DailyPagesResult::Ending::Cancelled: end.ending = PrintRunEnd::Ending::Cancelled; break;
            case DailyPagesResult::Ending::DeviceFailed: end.ending = PrintRunEnd::Ending::DeviceFailed; break;
        }
        end.message = result.message;
        end.warning = DailyPagesWarning(result);
        return end;
    };
    RunPrintJob(this, job);
}

}  // namespace skyledger
