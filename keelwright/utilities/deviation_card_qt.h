#pragma once
// How a "Load Deviation " result reaches the compass-bearing screens that share dev.dat with the
// deviation card.

namespace kwui {
class HemispherePair;
}

class QWidget;

namespace keelwright {

struct LoadDeviationResult;

/// A "Load Deviation " of the compass-bearing screens: on completion writes the deviation text and
/// sets the deviation pair ("E" when easterly, "W" when westerly, as it was for exactly 0).
/// Returns true when it completed; otherwise nothing changed but the message shown.
bool ApplyLoadDeviation(QWidget* screen, const LoadDeviationResult& result, kwui::HemispherePair& deviationPair);

}  // namespace keelwright
