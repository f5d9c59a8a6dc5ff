#pragma once
// A user who cancels a long run: the Cancel of its progress dialog clicked as soon as the dialog shows.

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kwtest {

/// While it lives, watches `screen` for its progress dialog `name` and clicks its Cancel button once
/// the dialog is visible.
class CancelProgressWhenShown {
public:
    CancelProgressWhenShown(QWidget* screen, const char* name) {
        QObject::connect(&watcher_, &QTimer::timeout, [this, screen, name] {
            auto* dialog = screen->findChild<QProgressDialog*>(name);
            if (dialog == nullptr || !dialog->isVisible() || shown_) return;
            shown_ = true;
            auto* cancel = dialog->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        watcher_.start(5);
    }
    CancelProgressWhenShown(const CancelProgressWhenShown&) = delete;
    CancelProgressWhenShown& operator=(const CancelProgressWhenShown&) = delete;

    /// Whether the dialog showed (and was cancelled).
    bool shown() const { return shown_; }

private:
    QTimer watcher_;
    bool shown_ = false;
};

}  // namespace kwtest
