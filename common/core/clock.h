#pragma once
// The computer clock behind every "Now", "Today" and timer, replaceable so that tests and scenario
// scripts fix the time.

#include <functional>

namespace kw {

/// The present local date and time of the computer clock as a date serial (see dates.h).
double ClockNow();

/// Replaces the clock for the rest of the run (a fixed or stepping clock); an empty function
/// restores the computer clock.
void SetClockSource(std::function<double()> source);

}  // namespace kw
