#pragma once
// Records the messages and beeps a widget test causes instead of showing them.

#include <QString>
#include <QStringList>

#include "common/ui/feedback.h"

namespace kwtest {

class FeedbackRecorder {
public:
    FeedbackRecorder() {
        kwui::SetFeedbackSink({[this](kwui::MessageIcon icon, const QString& title, const QString& text) {
                                   icons.push_back(icon);
                                   titles.push_back(title);
                                   messages.push_back(text);
                               },
                               [this] { ++beeps; }});
    }
    ~FeedbackRecorder() { kwui::SetFeedbackSink({}); }
    FeedbackRecorder(const FeedbackRecorder&) = delete;
    FeedbackRecorder& operator=(const FeedbackRecorder&) = delete;

    QStringList messages;
    QStringList titles;
    std::vector<kwui::MessageIcon> icons;
    int beeps = 0;
};

}  // namespace kwtest
