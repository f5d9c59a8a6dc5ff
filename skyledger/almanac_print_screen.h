#pragma once
// "Print Hourly GHA and DEC  (SHA for stars)" (Form25): the hourly almanac of a run of days through
// the print dialog: on a printer, into a PDF file, or first in the print preview.

#include <QWidget>

#include "skyledger/almanac_entry_screen.h"
#include "skyledger/almanac_print.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace kwui {
class EntryBox;
class ExclusiveChecks;
}  // namespace kwui

namespace skyledger {

class AlmanacPrintScreen : public QWidget {
    Q_OBJECT
public:
    AlmanacPrintScreen();

    /// "Print Almanac": a run the layout refuses (the header too wide for the font) is said at once;
    /// else the print dialog (RunPrintJob) on the default printer, or without one on Qt's PDF file
    /// "almanac-YYYY-MM-DD-Nd.pdf" in the current folder, Letter; "Save as PDF" suggests the same name.
    void print();

    /// The screen's choices as the run takes them (field texts as typed, the chosen font).
    AlmanacChoices choices() const;

private:
    DateFields date_;
    kwui::EntryBox* inputnd_;
    QCheckBox* checksun_;
    QCheckBox* checkmoon_;
    QCheckBox* checkvenus_;
    QCheckBox* checkmars_;
    QCheckBox* checkjupiter_;
    QCheckBox* checksaturn_;
    QCheckBox* checkstars_;
    QCheckBox* checkallstars_;
    kwui::ExclusiveChecks* stars_;
    QListWidget* fontlist_;
    kwui::EntryBox* inputfontsize_;
};

}  // namespace skyledger
