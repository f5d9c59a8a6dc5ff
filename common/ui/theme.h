#pragma once
// The programs' colour themes: the standard colours of the screens, or the night theme, dim reds on
// black that keep the navigator's eyes adapted to the dark.

namespace kwui {

enum class Theme {
    Standard,  ///< the screens' own colours
    Night,     ///< dim reds on black: no white and no other bright colour anywhere
};

/// The theme every window of the program shows now.
Theme CurrentTheme();

/// Shows every window of the program, open now or opened later, in `theme`.
void SetTheme(Theme theme);

}  // namespace kwui
