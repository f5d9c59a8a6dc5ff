#pragma once
// The periodic timers of the screens that follow the computer clock (the dual-time clock, the voyage
// timer): each tick reads kw::ClockNow and shows what it says. A scenario script's "wait" under its
// fixed clock ticks them itself, as often as the time waited holds their interval, instead of letting
// the real time pass (common/script/runner.h).

#include <vector>

class QObject;
class QString;
class QTimer;

namespace kwui {

/// A periodic timer of `owner` (which deletes it) named `name`, of `intervalMs`, counted among the
/// clock timers while it lives; not started.
QTimer* MakeClockTimer(QObject* owner, const QString& name, int intervalMs);

/// The clock timers alive now, in the order they were made.
std::vector<QTimer*> ClockTimers();

}  // namespace kwui
