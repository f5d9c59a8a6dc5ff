#include "skyledger/entry_rows_qt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "common/ui/entry_box.h"
#include "common/ui/form_grid.h"
#include "skyledger/almanac_entry_screen.h"

namespace skyledger {

QLayout* FillRow(QWidget* fill) {
    auto* row = new QHBoxLayout;
    row->addWidget(fill);
    row->addStretch();
    return row;
}

int AddDateColumns(QGridLayout* grid, const DateFields& date, int column, std::size_t from, std::size_t to) {
    const std::vector<kwui::EntryBox*> boxes = date.boxes();
    for (std::size_t i = from; i < std::min(to, boxes.size()); ++i, ++column) {
        grid->addWidget(date.titles[i], 0, column);
        grid->addWidget(boxes[i], 1, column);
    }
    return column;
}

void AddPositionColumns(QGridLayout* grid, QWidget* screen, const PositionFields& p, int column) {
    const auto add = [screen, grid](int at, QLabel* title, kwui::EntryBox* degrees, kwui::EntryBox* minutes,
                                    QWidget* positive, QWidget* negative) {
        grid->addWidget(title, 0, at, 1, 5);
        grid->addWidget(degrees, 1, at);
        grid->addWidget(kwui::MakeUnit(screen, degrees->objectName(), "deg"), 1, at + 1);
        grid->addWidget(minutes, 1, at + 2);
        grid->addWidget(kwui::MakeUnit(screen, minutes->objectName(), "min"), 1, at + 3);
        grid->addLayout(Stacked(positive, negative), 1, at + 4);
    };
    add(column, p.latitudeTitle, p.latd, p.latm, p.checkn, p.checks);
    add(column + 5, p.longitudeTitle, p.lond, p.lonm, p.checkw, p.checke);
}

QGridLayout* PositionRows(QWidget* screen, const PositionFields& p) {
    auto* grid = new QGridLayout;
    AddPositionColumns(grid, screen, p, 0);
    return grid;
}

QLayout* CommandColumn(QWidget* command, QWidget* back) {
    auto* column = new QVBoxLayout;
    column->addWidget(command);
    column->addWidget(back);
    column->addStretch();
    return column;
}

QLayout* Stacked(QWidget* upper, QWidget* lower) {
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(upper);
    pair->addWidget(lower);
    return pair;
}

QLayout* LeftAligned(QLayout* fields) {
    auto* line = new QHBoxLayout;
    line->addLayout(fields);
    line->addStretch(1);
    return line;
}

}  // namespace skyledger
