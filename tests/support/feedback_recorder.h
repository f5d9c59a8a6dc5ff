#pragma once
// Records the messages, questions, file dialogs and beeps a widget test causes instead of showing
// them; the program's own dialogs (the print dialog, its preview) are answered as a script answers
// them, or shown, for a test that drives them with real events.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/ui/feedback.h"

namespace kwtest {

class FeedbackRecorder {
public:
    enum class Dialogs { Answered, Shown };

    explicit FeedbackRecorder(Dialogs mode = Dialogs::Answered) {
        kwui::FeedbackSink sink{[this](kwui::MessageIcon icon, const QString& title, const QString& text) {
                                   icons.push_back(icon);
                                   titles.push_back(title);
                                   messages.push_back(text);
                               },
                               [this] { ++beeps; },
                               [this](const QString&, const QString& text, const QStringList& offered) {
                                   questions.push_back(text);
                                   const qsizetype i = offered.indexOf(answer);
                                   return i >= 0 ? static_cast<int>(i) : 0;
                               },
                               [this](const QString&, const QString& suggested) {
                                   fileDialogs.push_back(suggested);
                                   return saveAs.has_value() ? *saveAs : suggested;
                               },
                               {}};  // the program's own dialogs shown, unless answered below
        if (mode == Dialogs::Answered) {
            sink.dialog = [this](const QString& what, const QString& shown, const QString& defaultAnswer,
                                 const std::function<QString(const QString&)>& take) {
                const QString answer = dialogAnswers.isEmpty() ? defaultAnswer : dialogAnswers.takeFirst();
                dialogs.push_back(what + ": " + shown + " -> " + answer);
                if (const QString wrong = take(answer); !wrong.isEmpty()) dialogs.push_back("wrong: " + wrong);
            };
        }
        kwui::SetFeedbackSink(std::move(sink));
    }
    ~FeedbackRecorder() { kwui::SetFeedbackSink({}); }
    FeedbackRecorder(const FeedbackRecorder&) = delete;
    FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

    QStringList messages;
    QStringList titles;
    std::vector<kwui::MessageIcon> icons;
    int beeps = 0;
    QStringList questions;  ///< the questions asked
    QString answer;         ///< the caption every question is answered with (the default: the first)
    QStringList fileDialogs;        ///< the names each save dialog suggested
    std::optional<QString> saveAs;  ///< the name every save dialog takes (empty: Cancel); else the suggested
    QStringList dialogAnswers;  ///< the answers of the next print dialogs and previews, in turn; then their defaults
    QStringList dialogs;        ///< each answered "WHAT: SHOWN -> ANSWER", and "wrong: WHY" after an answer refused
};

}  // namespace kwtest
