#pragma once
// The almanac's menu window (Form1, "Skyledger"): a menu bar from which the screens open.

#include <QMainWindow>
#include <QPointer>
#include <map>

namespace skyledger {

class MenuWindow : public QMainWindow {
    Q_OBJECT
public:
    MenuWindow();

private:
    std::map<QString, QPointer<QWidget>> screens_;  ///< the open screen of each menu item, by item name
};

/// The information box of "&About the Program".
void ShowAbout(QWidget* parent);

/// "E&xit": closes every window and ends the program.
void ExitProgram();

}  // namespace skyledger
