#include "keelwright/utilities/deviation_card_qt.h"

#include "common/ui/error_trap.h"
#include "common/ui/hemisphere_pair.h"
#include "keelwright/utilities/deviation.h"

namespace keelwright {

bool ApplyLoadDeviation(QWidget* screen, const LoadDeviationResult& result, kwui::HemispherePair& deviationPair) {
    if (!kwui::ApplyCommandWrites(screen, result.writes)) return false;
    if (result.east) deviationPair.setNegative(*result.east);
    return true;
}

}  // namespace keelwright
