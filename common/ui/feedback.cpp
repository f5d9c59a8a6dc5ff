#include "common/ui/feedback.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "common/ui/look.h"
#include "common/ui/theme.h"

namespace kwui {
namespace {

FeedbackSink& Sink() {
    static FeedbackSink sink;
    return sink;
}

// The style's icons are coloured pictures: at night the box shows them in red.
void SuitTheme(QMessageBox& box) {
    if (CurrentTheme() != Theme::Night || box.iconPixmap().isNull()) return;
    box.setIconPixmap(QPixmap::fromImage(NightLight(box.iconPixmap().toImage())));
}

}  // namespace

void ShowMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) {
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    if (Sink().message) {
        Sink().message(icon, caption, text);
        return;
    }
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
        case MessageIcon::Information: boxIcon = QMessageBox::Information; break;
        case MessageIcon::Exclamation: boxIcon = QMessageBox::Warning; break;
        case MessageIcon::Critical: boxIcon = QMessageBox::Critical; break;
        case MessageIcon::None: break;
    }
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
    SuitTheme(box);
    box.exec();
}

void ShowMessageLater(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) {
    QPointer<QWidget> guard(parent);
    QTimer::singleShot(0, qApp, [guard, parent, icon, title, text] {
        if (parent != nullptr && guard.isNull()) return;
        ShowMessage(guard, icon, title, text);
    });
}

int AskQuestion(QWidget* parent, const QString& title, const QString& text, const QStringList& answers) {
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    if (Sink().question) return Sink().question(caption, text, answers);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    SuitTheme(box);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const auto role = i == 0 ? QMessageBox::AcceptRole
                                 : i + 1 == answers.size() ? QMessageBox::RejectRole : QMessageBox::DestructiveRole;
        buttons << box.addButton(answers[i], role);
    }
    if (!buttons.isEmpty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(answers.size()) - 1;
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                        const QString& suffix) {
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    QString chosen;
    if (Sink().saveFile) {
        chosen = Sink().saveFile(caption, suggested);
        if (chosen.isEmpty()) return {};
        chosen = QFileInfo(chosen).absoluteFilePath();
        if (!suffix.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) chosen += u'.' + suffix;
        return chosen;
    }
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
}

bool AnswerByScript(const QString& what, const std::function<QString()>& shown, const QString& defaultAnswer,
                    const std::function<QString(const QString& answer)>& take) {
    if (!Sink().dialog) return false;
    const QString showing = shown();
    if (!showing.isNull()) Sink().dialog(what, showing, defaultAnswer, take);
    return true;
}

void Beep() {
    if (Sink().beep) {
        Sink().beep();
        return;
    }
    QApplication::beep();
}

namespace {

// A frame over a field, blinking, then gone. It takes no mouse and no focus, so the field stays
// usable while it shows.
class FieldFlash : public QWidget {
public:
    explicit FieldFlash(QWidget* field) : QWidget(field) {
        setObjectName(QStringLiteral("fieldflash"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(field->rect());
        show();
        raise();
        auto* blink = new QTimer(this);
        blink->setInterval(kFieldFlashMs / 6);
        connect(blink, &QTimer::timeout, this, [this] {
            if (++ticks_ >= 6) {
                deleteLater();
                return;
            }
            on_ = !on_;
            update();
        });
        blink->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!on_) return;
        QPainter painter(this);
        QPen pen(ReadWarningColour());
        pen.setWidth(3);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    bool on_ = true;
    int ticks_ = 0;
};

}  // namespace

void Beep(QWidget* field) {
    Beep();
    if (field == nullptr) return;
    // One flash at a time on a field: a new beep starts it again.
    delete field->findChild<QWidget*>(QStringLiteral("fieldflash"), Qt::FindDirectChildrenOnly);
    new FieldFlash(field);
}

void SetFeedbackSink(FeedbackSink sink) { Sink() = std::move(sink); }

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace kwui
