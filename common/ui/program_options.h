#pragma once
// The programs' options, kept between runs: the source of positions (the compact series or the
// precise ephemeris) and the colour theme (standard or night).
//
// Both programs keep them in one file of the user's configuration folder, ProgramOptionsFile(), read
// at the start of a window program and written whenever a choice changes, so the almanac started
// from keelwright's menu opens with the navigator's choices. The console commands never read it: a
// script's output does not depend on a setting (--precise chooses there).
//
// A screen reads ChosenEphemeris() once, when one of its commands is given, and hands the source
// down as a snapshot (astro::DataSnapshot) or a position source; no computation reads it.

#include <QString>

#include "astro/types.h"
#include "common/ui/theme.h"

class QAction;
class QMenu;
class QWidget;

namespace kwui {

/// The choices kept between runs, each with its default.
struct ProgramOptions {
    astro::Ephemeris ephemeris = astro::Ephemeris::Compact;
    Theme theme = Theme::Standard;

    bool operator==(const ProgramOptions&) const = default;
};

/// Where the options are kept: "keelwright/options.conf" in the user's configuration folder
/// ($XDG_CONFIG_HOME, ~/.config when it is not set), looked up afresh at each call.
QString ProgramOptionsFile();

/// The options kept in ProgramOptionsFile(). A file that is missing, unreadable or not in the
/// settings format gives the defaults; so does each value that is not one the programs write
/// ("compact" or "precise", "standard" or "night"). Never throws.
ProgramOptions ReadProgramOptions();

/// Keeps `options` in ProgramOptionsFile() (the folder made when missing, other keys of the file
/// left as they are; a file not in the settings format is replaced). False when the file could not be
/// written.
bool WriteProgramOptions(const ProgramOptions& options);

/// The start of a window program: takes the kept options as the program's own (ReadProgramOptions),
/// shows the theme (SetTheme), and from now on every window's title follows the source of positions.
/// Calling it again reads the file again.
void StartProgramOptions();

/// The options the program runs with now (the defaults until StartProgramOptions).
ProgramOptions CurrentOptions();

/// The source of positions chosen now: what a screen's command reads once and passes down.
astro::Ephemeris ChosenEphemeris();

/// Chooses the source of positions: every window's title follows at once and the choice is kept.
/// When it cannot be kept, a message on `parent` says so; the choice holds for this run.
void ChooseEphemeris(astro::Ephemeris ephemeris, QWidget* parent);

/// Chooses the theme (SetTheme) and keeps it, as ChooseEphemeris.
void ChooseTheme(Theme theme, QWidget* parent);

/// The caption a window shows for its own `caption` under `ephemeris`: "CAPTION [precise]" with the
/// precise ephemeris, the caption itself with the compact series (and an empty caption stays empty).
QString CaptionFor(const QString& caption, astro::Ephemeris ephemeris);

/// A window's own caption, without what CaptionFor added.
QString OwnCaption(const QWidget* window);

/// Adds the check-marked entries "Precise &Ephemeris" (`mnuPrecise`) and "&Night (red)" (`mnuNight`)
/// to `menu`: ticked as the options stand (in every menu that has them), one click turns the option
/// on or off. Their messages go to `parent`.
void AddOptionEntries(QMenu* menu, QWidget* parent);

/// The message when the options could not be kept.
QString OptionsNotKeptMessage();

}  // namespace kwui
