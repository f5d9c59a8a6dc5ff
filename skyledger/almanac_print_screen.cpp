#include "skyledger/almanac_print_screen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include <filesystem>
#include <memory>

#include "astro/batch.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/exclusive_checks.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/program_options.h"
#include "skyledger/print_device_qt.h"
#include "skyledger/print_job_qt.h"

namespace skyledger {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A row of controls side by side, on the window's own background.
QWidget* Row(QWidget* screen, std::initializer_list<QWidget*> controls, bool vertical = false) {
    auto* row = new QWidget(screen);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controls) layout->addWidget(c);
    layout->addStretch();
    return row;
}

// The PDF's place: the current folder, as a full path for the message (the bare name when the
// folder cannot be told).
std::string PdfPathFor(const AlmanacChoices& choices) {
    const std::string name = AlmanacPdfName(choices);
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name : full.string();
}

}  // namespace

AlmanacPrintScreen::AlmanacPrintScreen() {
    PrepareAlmanacScreen(this, "Form25", "Print Hourly GHA and DEC  (SHA for stars)");

    kwui::ClickableLabel* today = nullptr;
    date_ = AddDateFields(this, false, DateChecks::YearOnly);
    today = AddFillLabel(this, "Label2", "Today", date_, false);
    QLabel* labeldays = kwui::MakeTitle(this, "labeldays", "Number of days to print");
    inputnd_ = new kwui::EntryBox(this, "inputnd", "03");

    checksun_ = kwui::MakeCheck(this, "Checksun", "Sun");
    checkmoon_ = kwui::MakeCheck(this, "Checkmoon", "Moon");
    checkvenus_ = kwui::MakeCheck(this, "Checkvenus", "Venus");
    checkmars_ = kwui::MakeCheck(this, "Checkmars", "Mars");
    checkjupiter_ = kwui::MakeCheck(this, "Checkjupiter", "Jupiter");
    checksaturn_ = kwui::MakeCheck(this, "Checksaturn", "Saturn");
    for (QCheckBox* body : {checksun_, checkmoon_, checkvenus_, checkmars_, checkjupiter_, checksaturn_}) {
        body->setChecked(true);
    }
    checkstars_ = kwui::MakeCheck(this, "Checkstars", "Selected Stars");
    checkallstars_ = kwui::MakeCheck(this, "Checkallstars", "All 173 Stars");
    checkstars_->setChecked(true);
    // At most one star table: checking one box unchecks the other; passing through them with Tab
    // changes neither, so the table printed is always the one the navigator last chose.
    stars_ = new kwui::ExclusiveChecks({checkstars_, checkallstars_});

    QLabel* label1 = kwui::MakeTitle(this, "Label1", "Printer Fonts choose   a proportional font");
    fontlist_ = kwui::MakeList(this, "fontlist");
    fontlist_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The printing layer's fonts in the device's own order. The fixed-pitch family is chosen at
    // start, so the columns stand under their titles; any other font may be chosen.
    const std::vector<std::string> fonts = OfferedFontNames();
    const std::string fixedPitch = FixedPitchFontFamily();
    int chosen = 0;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fontlist_->addItem(Q(fonts[i]));
        if (fonts[i] == fixedPitch) chosen = static_cast<int>(i);
    }
    if (fontlist_->count() > 0) fontlist_->setCurrentRow(chosen);

    QPushButton* command3 = kwui::MakeButton(this, "Command3", "Change Scalable Font Size");
    inputfontsize_ = new kwui::EntryBox(this, "inputfontsize", "7");
    QPushButton* command2 = kwui::MakeButton(this, "Command2", "Print Almanac");
    kwui::ApplyColours(command2, kwui::Look::Proceed);
    command2->setAutoFillBackground(true);
    QPushButton* command1 = AddReturnButton(this, "Command1", "Return to the Almanac Menu");

    connect(command3, &QPushButton::clicked, inputfontsize_, [this] { inputfontsize_->setVisible(true); });
    connect(command2, &QPushButton::clicked, this, &AlmanacPrintScreen::print);

    // Layout: "Today"; the titles over the date fields and the number of days; the body boxes; the
    // font list's title with the star boxes; the font list, the size and the two commands.
    kwui::FormGrid grid(this);
    grid.addWide(Row(this, {today}));
    grid.addRow(nullptr, {date_.titles[0], date_.titles[1], date_.titles[2], labeldays});
    grid.addRow(nullptr, {date_.year, date_.month, date_.day, inputnd_});
    grid.addWide(Row(this, {checksun_, checkmoon_, checkvenus_, checkmars_, checkjupiter_, checksaturn_}));
    grid.addWide(Row(this, {label1, checkstars_, checkallstars_}));
    // As wide as the longest font name in the list's own font (at any font size), with its scroll bar.
    int longest = 0;
    for (int i = 0; i < fontlist_->count(); ++i) {
        longest = std::max(longest, fontlist_->fontMetrics().horizontalAdvance(fontlist_->item(i)->text()));
    }
    const int scrollBar = fontlist_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fontlist_);
    fontlist_->setMinimumWidth(std::max(kwui::TwipsToPixels(2400, this), longest + scrollBar + 4 * fontlist_->frameWidth() + 12));
    fontlist_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.addWide(Row(this, {fontlist_, Row(this, {command3, inputfontsize_}, true),
                            Row(this, {command2, command1}, true)}));

    // The first focus goes to the command, so the fields show their design texts until visited.
    command2->setFocus();
}

AlmanacChoices AlmanacPrintScreen::choices() const {
    AlmanacChoices c;
    c.year = date_.year->text().toStdString();
    c.month = date_.month->text().toStdString();
    c.day = date_.day->text().toStdString();
    c.days = inputnd_->text().toStdString();
    c.sun = checksun_->isChecked();
    c.moon = checkmoon_->isChecked();
    c.venus = checkvenus_->isChecked();
    c.mars = checkmars_->isChecked();
    c.jupiter = checkjupiter_->isChecked();
    c.saturn = checksaturn_->isChecked();
    c.selectedStars = checkstars_->isChecked();
    c.allStars = checkallstars_->isChecked();
    const QList<QListWidgetItem*> font = fontlist_->selectedItems();
    c.fontName = font.isEmpty() ? std::string() : font.front()->text().toStdString();
    c.fontSize = inputfontsize_->text().toStdString();
    return c;
}

void AlmanacPrintScreen::print() {
    const AlmanacChoices c = choices();
    // The source of positions chosen now prints the whole run, and its heading says which.
    const astro::Ephemeris ephemeris = kwui::ChosenEphemeris();
    if (c.fontName.empty()) {
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(), QStringLiteral("Choose a font in the list."));
        return;
    }
    // What the run refuses before it prints (the header too wide, the size, the date) is said at once,
    // not after the dialogs: a run of no days, the header measured as the PDF document measures it
    // (the Aries column is there with either star box; one table of 57 stars is the least run).
    {
        AlmanacChoices header = c;
        header.days = "0";
        header.selectedStars = c.selectedStars || c.allStars;
        header.allStars = false;
        const std::unique_ptr<PrintDevice> check = OpenTextDocument({});
        const AlmanacPrintResult refused = PrintAlmanac(astro::DataSnapshot(ephemeris), header, *check);
        if (refused.ending == AlmanacPrintResult::Ending::Refused) {
            kwui::ShowMessage(this, kwui::MessageIcon::None, QString(), Q(refused.message));
            return;
        }
    }

    PrintJob job;
    job.title = QStringLiteral("Print Almanac");
    job.documentName = QStringLiteral("Hourly almanac");
    job.pdfTitle = QStringLiteral("Save the Almanac as PDF");
    job.pdfPath = PdfPathFor(c);
    job.pdfPaper = kLetterPaper;
    job.savedAs = QStringLiteral("The almanac was saved as ");
    job.wentTo = QStringLiteral("The almanac went to the printer ");
    job.progressText = QStringLiteral("Printing the almanac...");
    job.run = [c, ephemeris](PrintDevice& device, const PaperSize&, const PrintRunProgress& progress) {
        const AlmanacPrintResult result =
            PrintAlmanac(astro::DataSnapshot(ephemeris), c, device,
                         [&progress](const AlmanacProgress& p) { return progress(p.done, p.total); });
        PrintRunEnd end;
        switch (result.ending) {
            case AlmanacPrintResult::Ending::Printed: end.ending = PrintRunEnd::Ending::Printed; break;
            case AlmanacPrintResult::Ending::Refused: end.ending = PrintRunEnd::Ending::Refused; break;
            case AlmanacPrintResult::Ending::Cancelled: end.ending = PrintRunEnd::Ending::Cancelled; break;
            case AlmanacPrintResult::Ending::DeviceFailed: end.ending = PrintRunEnd::Ending::DeviceFailed; break;
        }
        end.message = result.message;
        end.warning = FailedValuesWarning(result);
        return end;
    };
    RunPrintJob(this, job);
}

}  // namespace skyledger
