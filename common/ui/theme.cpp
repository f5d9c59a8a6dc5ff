#include "common/ui/theme.h"

namespace kwui {
namespace {

Theme& Current() {
    static Theme theme = Theme::Standard;
    return theme;
}

}  // namespace

Theme CurrentTheme() { return Current(); }

void SetTheme(Theme theme) { Current() = theme; }

}  // namespace kwui
