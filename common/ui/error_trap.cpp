#include "common/ui/error_trap.h"

#include <exception>

#include "common/core/errors.h"
#include "common/ui/feedback.h"

namespace kwui {

bool RunTrapped(QWidget* screen, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const kw::ComputationError&) {
        ShowMessage(screen, MessageIcon::None, QString(), kComputationErrorText);
    } catch (const std::exception& e) {
        // Not the input's fault (a data file is missing or damaged): say what failed as well.
        ShowMessage(screen, MessageIcon::None, QString(),
                    kComputationErrorText + QStringLiteral("\n") + QString::fromStdString(e.what()));
    }
    return false;
}

bool RunReporting(QWidget* screen, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        ShowMessage(screen, MessageIcon::Exclamation, QString(),
                    QStringLiteral("The computation could not be completed: ") + QString::fromStdString(e.what()));
    }
    return false;
}

}  // namespace kwui
