#include "skyledger/gha_dec_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QVBoxLayout>
#include <tuple>

#include "astro/batch.h"
#include "astro/datafile.h"
#include "common/ui/clickable_label.h"
#include "common/ui/controls.h"
#include "common/ui/entry_box.h"
#include "common/ui/error_trap.h"
#include "common/ui/feedback.h"
#include "common/ui/form_grid.h"
#include "common/ui/look.h"
#include "common/ui/stale_outputs.h"
#include "common/ui/texts.h"
#include "common/ui/program_options.h"
#include "common/ui/theme.h"
#include "skyledger/entry_rows_qt.h"
#include "skyledger/gha_dec.h"

namespace skyledger {
GhaDecScreen::GhaDecScreen() {
    PrepareAlmanacScreen(this, "Form21", "Greenwich Hour Angle and Declination");

    kwui::ClickableLabel* now = nullptr;
    date_ = AddDateFields(this, true, DateChecks::YearDateAndTime);
    now = AddFillLabel(this, "lnow", "Now", date_, true);
    bodies_ = kwui::AddBodyOptions(this, false);

    const QFont large = kwui::StandardFont(12);
    // Each result with its unit beside it: the unit shows with the row's title.
    auto row = [this, &large](const QString& titleName, const QString& caption, const QString& resultName,
                              bool big, const QString& unit) {
        QLabel* title = kwui::MakeTitle(this, titleName, caption);
        QLabel* result = kwui::MakeOutput(this, resultName);
        if (big) {
            title->setFont(large);
            result->setFont(large);
        }
        if (!unit.isEmpty()) units_.emplace_back(title, kwui::MakeUnit(this, resultName, unit));
        return std::pair{title, result};
    };
    auto [labelgha, answergha] = row("Labelgha", "GHA", "answergha", true, "deg min");
    auto [labelsha, answersha] = row("Label1", "SHA", "answersha", true, "deg min");
    auto [labeldec, answerdec] = row("Labeldec", "DEC", "answerdec", true, "deg min");
    std::tie(labelsd_, answersd_) = row("Labelsd", "Semidiameter", "answersd", false, "min of arc");
    std::tie(labelhp_, answerhp_) = row("Labelhp", "Horizontal Par", "answerhp", false, "min of arc");
    std::tie(labelma_, answerma_) = row("Labelma", "Moon Age", "answerma", false, "days");
    std::tie(labeleqt_, answereqt_) = row("Labeleqt", "Equation of time", "answereqt", false, "min:s");
    std::tie(labelmag_, magnitude_) = row("LABELMAG", "Magnitude", "MAGNITUDE", false, QString());
    answergha_ = answergha;
    answersha_ = answersha;
    answerdec_ = answerdec;
    labelphase_ = kwui::MakeTitle(this, "Labelphase", "Phase");
    moon_ = new QLabel(this);
    moon_->setObjectName("moon");
    moon_->setFixedSize(40, 40);
    moon_->setAlignment(Qt::AlignCenter);

    QPushButton* compute = kwui::MakeButton(this, "ghacompute", "Calculate GHA and DEC");
    QPushButton* back = AddReturnButton(this, "Command1", "Return to Almanac Menu");
    connect(compute, &QPushButton::clicked, this, &GhaDecScreen::compute);

    // Layout: "Now"; the titled date and time fields; the body options; the star list, the result
    // rows and the two commands side by side.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FillRow(now));
    auto* fields = new QGridLayout;
    AddDateColumns(fields, date_, 0);
    outer->addLayout(fields);
    auto* options = new QHBoxLayout;
    for (QRadioButton* option : bodies_.options) options->addWidget(option);
    outer->addLayout(options);

    auto* lower = new QHBoxLayout;
    bodies_.stars->setFixedWidth(150);
    lower->addWidget(bodies_.stars, 0);
    auto* rows = new QGridLayout;
    const std::pair<QLabel*, QLabel*> ordered[] = {{labelgha, answergha}, {labelsha, answersha}, {labeldec, answerdec},
                                                   {labelsd_, answersd_}, {labelhp_, answerhp_}, {labelma_, answerma_}};
    int r = 0;
    for (const auto& [title, result] : ordered) {
        rows->addWidget(title, r, 0);
        rows->addWidget(result, r, 1);
        if (QLabel* unit = findChild<QLabel*>(QStringLiteral("unit") + result->objectName())) rows->addWidget(unit, r, 2);
        ++r;
    }
    rows->addWidget(labelphase_, r, 0);
    rows->addWidget(moon_, r, 1, Qt::AlignLeft);
    ++r;
    // The equation of time and the magnitude share one place; only one is ever shown.
    rows->addWidget(labeleqt_, r, 0);
    rows->addWidget(answereqt_, r, 1);
    rows->addWidget(findChild<QLabel*>(QStringLiteral("unitanswereqt")), r, 2);
    rows->addWidget(labelmag_, r, 0);
    rows->addWidget(magnitude_, r, 1);
    rows->setRowStretch(r + 1, 1);
    lower->addLayout(rows, 1);
    lower->addLayout(CommandColumn(compute, back));
    outer->addLayout(lower, 1);

    // The window is laid out with every row, so it keeps its size whichever body shows which rows.
    kwui::KeepPlaceWhenHidden({labelsd_, answersd_, labelhp_, answerhp_, labelma_, answerma_, labelphase_, moon_,
                               labeleqt_, answereqt_, labelmag_, magnitude_});
    for (const auto& [title, unit] : units_) kwui::KeepPlaceWhenHidden({unit});
    // At start the GHA, SHA and DEC rows and the empty age, magnitude and picture show.
    for (QLabel* hidden : {labelsd_, answersd_, labelhp_, answerhp_, labelma_, labeleqt_, answereqt_, labelmag_, labelphase_})
        hidden->hide();
    showUnits();
    // The first focus goes to the command, so the fields show their design texts until visited.
    compute->setFocus();
    resize(kwui::TwipsToPixels(9000, this), kwui::TwipsToPixels(4800, this));
}

void GhaDecScreen::compute() {
    for (QWidget* w : std::initializer_list<QWidget*>{labelmag_, magnitude_, answersd_, labelsd_, labelhp_, labelma_,
                                                      answerma_, answerhp_, moon_, labelphase_, labeleqt_, answereqt_})
        w->hide();
    showUnits();
    GhaDecPage page;
    const astro::Body body = bodies_.body();

    // The busy pointer lasts while the library works; a message about a failure shows without it.
    // The results of an earlier instant or body stay beside a failure dimmed, as no longer theirs.
    if (!bodies_.starChosen(this)) {
        kwui::OutputsBefore(this).failed();
        return;
    }
    const bool done = kwui::RunReporting(this, [&] {
        kwui::BusyPointer busy;
        page = ComputeGhaDecPage(astro::DataSnapshot(kwui::ChosenEphemeris()), body, bodies_.starIndex(),
                                 date_.read());
    });
    if (!done) return;
    answergha_->setText(kwui::Q(page.gha));
    answersha_->setText(kwui::Q(page.sha));
    answerdec_->setText(kwui::Q(page.dec));
    magnitude_->setText(kwui::Q(page.magnitude));
    if (body == astro::Body::Sun) {
        answereqt_->setText(kwui::Q(page.equationOfTime));
        answersd_->setText(kwui::Q(page.semidiameter));
        for (QWidget* w : {labeleqt_, answereqt_, labelsd_, answersd_}) w->show();
    } else if (body == astro::Body::Moon) {
        answersd_->setText(kwui::Q(page.semidiameter));
        answerhp_->setText(kwui::Q(page.parallax));
        answerma_->setText(kwui::Q(page.moonAge));
        for (QWidget* w : {moon_, labelphase_, labelma_, labelsd_, labelhp_, answerma_, answersd_, answerhp_}) w->show();
        showPhasePicture(page.pictureFile);
    } else if (body == astro::Body::Star) {
        labelmag_->show();
        magnitude_->show();
    }
    showUnits();
}

void GhaDecScreen::showUnits() {
    for (const auto& [title, unit] : units_) unit->setVisible(!title->isHidden());
}

void GhaDecScreen::showPhasePicture(const std::string& file) {
    // Read from the file each time (no pixmap cache), so the picture on disk is what shows.
    moon_->clear();
    QString fault;
    try {
        QImageReader reader(QString::fromStdString(astro::LocateDataFile(file)));
        const QImage image = reader.read();
        if (image.isNull()) {
            fault = QString::fromStdString(file) + ": " + reader.errorString();
        } else {
            kwui::ShowPicture(moon_, image);
        }
    } catch (const astro::DataFileError& e) {
        fault = QString::fromStdString(e.what());
    }
    if (!fault.isEmpty())
        kwui::ShowMessage(this, kwui::MessageIcon::Exclamation, QString(),
                          QStringLiteral("The phase picture could not be shown: ") + fault);
}

}  // namespace skyledger
