#pragma once
// "Print Daily Pages" (Form29): the almanac's daily pages of a run of days, from the compact series or
// the precise ephemeris, through the print dialog as the printed almanac's screen prints: on a
// printer, into a PDF file, or first in the print preview.

#include <QWidget>

#include "skyledger/almanac_entry_screen.h"
#include "skyledger/daily_pages.h"

class QCheckBox;

namespace kwui {
class EntryBox;
class OptionGroup;
}  // namespace kwui

namespace skyledger {

class DailyPagesScreen : public QWidget {
    Q_OBJECT
public:
    DailyPagesScreen();

    /// "Print Daily Pages": reads the fields (a message says what is wrong with them), then the print
    /// dialog (RunPrintJob) on the default printer, or without one on Qt's PDF file
    /// "pages-YYYY-MM-DD-Nd.pdf" in the current folder on the paper chosen; the pages are scaled to
    /// the printable area of the sheet they go on.
    void print();

    /// The fields as typed.
    DailyPagesTexts texts() const;

private:
    DateFields date_;
    kwui::EntryBox* inputnd_;
    kwui::OptionGroup* source_;
    kwui::OptionGroup* paper_;
    QCheckBox* checkincrements_;
};

}  // namespace skyledger
