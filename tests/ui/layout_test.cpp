// Every screen the menus open, laid out at the standard font and at a system font two points larger:
// each control lies inside its window, no two controls overlap, every label and button shows its
// whole text, also at the window's minimum size; the window holds its whole caption and keeps its
// size through every command. The screens are saved as pictures in
// build/screens/ for a reviewer.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/clickable_label.h"
#include "common/ui/look.h"
#include "keelwright/shell/main_window_screen.h"
#include "skyledger/menu_window_screen.h"
#include "support/feedback_recorder.h"
#include "support/menu_screens.h"
#include "support/scratch_dir.h"
#include "support/ui_events.h"

namespace {

// Controls that a screen stacks at one place on purpose; only one of each pair is ever shown.
struct AllowedOverlap {
    const char* form;
    const char* a;
    const char* b;
};
const AllowedOverlap kAllowedOverlaps[] = {
    {"Form21", "Labeleqt", "LABELMAG"},
    {"Form21", "answereqt", "MAGNITUDE"},
};

void SettleScreens() { kwtest::SettleScreens(); }

// A working folder with the data files and the Moon pictures, as the program folder has them.
struct ProgramFolder : kwtest::ScratchDir {
    ProgramFolder() { copyProgramFilesFromProgramDir(); }
};

bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) != nullptr || qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QAbstractItemView*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           (!w->objectName().isEmpty() && w->findChildren<QWidget*>().isEmpty());
}

// The visible controls of a screen, not the inner parts of a control (a list's scroll bars).
void Collect(QWidget* parent, std::vector<QWidget*>& out) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow() || child->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (IsControl(child)) {
            out.push_back(child);
        } else {
            Collect(child, out);
        }
    }
}

bool Allowed(const QString& form, const QWidget* a, const QWidget* b) {
    for (const AllowedOverlap& o : kAllowedOverlaps) {
        if (form != o.form) continue;
        if ((a->objectName() == o.a && b->objectName() == o.b) || (a->objectName() == o.b && b->objectName() == o.a))
            return true;
    }
    return false;
}

std::string Describe(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return QString();
}

void CheckLaidOut(QWidget* screen, const std::string& when) {
    const QString form = screen->objectName();
    std::vector<QWidget*> controls;
    Collect(screen, controls);
    const QRect window = screen->rect();
    std::vector<QRect> rects;
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(screen, QPoint(0, 0)), c->size());
        rects.push_back(r);
        EXPECT_TRUE(window.contains(r)) << when << ": " << Describe(c) << " lies outside its window";
        // Labels and buttons show their whole text.
        const bool wraps = qobject_cast<const QLabel*>(c) != nullptr && static_cast<const QLabel*>(c)->wordWrap();
        if (!TextOf(c).isEmpty() && !wraps) {
            const QSize hint = c->sizeHint();
            EXPECT_GE(c->width() + 1, hint.width()) << when << ": " << Describe(c) << " cuts \"" << TextOf(c).toStdString()
                                                    << "\" (" << c->width() << " of " << hint.width() << " px)";
            EXPECT_GE(c->height() + 1, hint.height()) << when << ": " << Describe(c) << " is too low for its text";
        }
        // A list shows its entries whole (a font list, a star list) without scrolling sideways.
        if (auto* list = qobject_cast<const QListWidget*>(c)) {
            for (int i = 0; i < list->count(); ++i) {
                const int need = list->fontMetrics().horizontalAdvance(list->item(i)->text());
                if (need > list->viewport()->width()) {
                    ADD_FAILURE() << when << ": " << Describe(c) << " cuts \"" << list->item(i)->text().toStdString()
                                  << "\" (" << list->viewport()->width() << " of " << need << " px)";
                    break;
                }
            }
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect both = rects[i].intersected(rects[j]);
            if (both.isEmpty() || Allowed(form, controls[i], controls[j])) continue;
            ADD_FAILURE() << when << ": " << Describe(controls[i]) << " and " << Describe(controls[j]) << " overlap ("
                          << both.width() << " x " << both.height() << " px)";
        }
    }
}

void CheckScreen(QWidget* screen, const std::string& size) {
    SettleScreens();
    const std::string name = screen->objectName().toStdString();
    const QString pictures = QStringLiteral(KW_BUILD_DIR "/screens");
    QDir().mkpath(pictures);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString suffix = scale.isEmpty() ? QString() : QStringLiteral("-x") + scale;
    screen->grab().save(pictures + QString::fromStdString("/" + name + "-" + size) + suffix + QStringLiteral(".png"));
    CheckLaidOut(screen, name + " (" + size + ")");
    if (screen->minimumSize() == screen->maximumSize()) {
        EXPECT_FALSE(screen->windowFlags() & Qt::WindowMaximizeButtonHint) << name << ": a fixed window offers to maximise";
    }
    // The smallest the window can be made keeps every control whole too.
    if (screen->minimumSize() != screen->maximumSize()) {
        screen->resize(screen->minimumSizeHint().expandedTo(screen->minimumSize()));
        SettleScreens();
        CheckLaidOut(screen, name + " (" + size + ", smallest)");
    }
}

// A screen keeps the size it opened with through every command (it is laid out for its largest
// state), and that size holds its whole caption.
void CheckKeepsItsSize(QWidget* screen, const std::string& size) {
    SettleScreens();
    const std::string name = screen->objectName().toStdString() + " (" + size + ")";
    const QPointer<QWidget> guard(screen);
    const QSize opened = screen->size();
    EXPECT_GE(opened.width(), kwui::CaptionWidth(screen)) << name << " cuts its caption \""
                                                          << screen->windowTitle().toStdString() << "\"";
    for (const QPointer<QWidget>& command : kwtest::ScreenCommands(screen)) {
        if (guard.isNull() || !screen->isVisible()) return;
        if (command.isNull() || !command->isVisible() || !command->isEnabled()) continue;
        const std::string what = command->objectName().toStdString();
        kwtest::Click(command);
        SettleScreens();
        if (guard.isNull() || !screen->isVisible()) return;  // the command closed its screen
        const QSize now = screen->size();
        EXPECT_EQ(now, opened) << name << " changed its size after " << what << ": " << opened.width() << " x "
                               << opened.height() << " to " << now.width() << " x " << now.height();
    }
}

class Layout : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        feedback.saveAs = QString();  // a save dialog is cancelled
        feedback.answer = QStringLiteral("Discard");
        original_ = QApplication::font();
        QFont larger = original_;
        larger.setPointSizeF(original_.pointSizeF() + GetParam());
        QApplication::setFont(larger);
    }
    void TearDown() override { QApplication::setFont(original_); }
    std::string size() const { return GetParam() == 0 ? "standard" : "larger"; }

    // The commands save their files (tzone.dat, dev.dat, a plot) here, beside copies of the data.
    ProgramFolder folder;
    kwtest::FeedbackRecorder feedback;
    QFont original_;
};

TEST_P(Layout, EveryKeelwrightScreenShowsEveryControlWhole) {
    keelwright::MainWindow window;
    window.show();
    SettleScreens();
    const std::string s = size();
    const int screens = kwtest::ForEachMenuScreen(window.menuBar(), {"Exit Program", "About the program", "Almanac"},
                                                  [&](QWidget* w) {
                                                      CheckScreen(w, s);
                                                      CheckKeepsItsSize(w, s);
                                                  });
    EXPECT_GE(screens, 5);
    CheckScreen(&window, s);
}

TEST_P(Layout, EverySkyledgerScreenShowsEveryControlWhole) {
    skyledger::MenuWindow menu;
    menu.show();
    SettleScreens();
    const std::string s = size();
    const int screens =
        kwtest::ForEachMenuScreen(menu.menuBar(), {"Exit", "About the Program"}, [&](QWidget* w) {
            CheckScreen(w, s);
            CheckKeepsItsSize(w, s);
        });
    EXPECT_GE(screens, 1);
    CheckScreen(&menu, s);
}

INSTANTIATE_TEST_SUITE_P(Fonts, Layout, ::testing::Values(0.0, 2.0), [](const auto& info) {
    return info.param == 0 ? std::string("StandardFont") : std::string("TwoPointsLarger");
});

}  // namespace
