#include "common/ui/clock_timer.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <algorithm>

namespace kwui {
namespace {

std::vector<QPointer<QTimer>>& Made() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

void ForgetDeleted() {
    auto& timers = Made();
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const QPointer<QTimer>& t) { return t.isNull(); }),
                 timers.end());
}

}  // namespace

QTimer* MakeClockTimer(QObject* owner, const QString& name, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    ForgetDeleted();
    Made().emplace_back(timer);
    return timer;
}

std::vector<QTimer*> ClockTimers() {
    ForgetDeleted();
    std::vector<QTimer*> alive;
    for (const QPointer<QTimer>& t : Made()) alive.push_back(t.data());
    return alive;
}

}  // namespace kwui
