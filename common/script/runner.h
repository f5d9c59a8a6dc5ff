#pragma once
// Scenario scripts: a program started with "--script FILE" runs the script's lines on its own windows
// through the same mouse and keyboard events a user produces, prints what the script asks for on
// standard output, and exits with the script's result.
//
// One command a line; a line starting with "#" is a comment. In TEXT, \n, \r, \t, \b and \\ stand
// for line feed (typed as Return), carriage return, tab, Backspace and backslash; "show" prints texts
// with the same escapes. The parsing is in parser.h, the finding of forms, controls and menu
// entries in controls.h.
//   menu [FORM:] CAPTION > CAPTION ...     choose a menu entry (captions without the ampersands)
//   focus FORM.CONTROL
//   type FORM.CONTROL TEXT                 focus as a click would, select what is left, type TEXT
//   keys FORM.CONTROL TEXT                 type TEXT at the caret (in a box it enters, at the end
//                                          of the text the box keeps)
//   click FORM.CONTROL                     click a button, clickable label, check or option button:
//                                          the press, the events it causes, then the release
//   click FORM X Y                         mouse click at pixel X, Y of FORM (from its top-left)
//   clickunits FORM X Y                    mouse click on FORM's drawing surface at X, Y in the
//                                          surface's own units (decimals allowed): the surface is
//                                          the widget carrying the property kDrawingUnitsProperty
//                                          (controls.h), the pixel the one whose area holds
//                                          the position; what lies there (a label) takes the click
//   select FORM.CONTROL ITEM               pick a list or drop-down entry by 0-based index or text
//   close FORM                             the window's close box
//   show FORM.CONTROL | show FORM | show menu [FORM:] CAPTION > CAPTION ...
//                                          (an output dimmed after a failed command: "dimmed=yes")
//   expect FORM.CONTROL TEXT | expect message TEXT | expect beep
//                                          (a message's TEXT may be its first line, without the
//                                          detail line that follows it)
//   clock MM-DD-YYYY HH:MM:SS              fix the computer clock (kw::ClockNow) at that instant
//   wait MS                                MS ms pass. Under a fixed clock the clock moves on by MS
//                                          at once and the screens' clock timers (clock_timer.h in
//                                          common/ui) tick as often as MS holds their interval, each
//                                          seeing the end time, at no cost in real time; without
//                                          one, the events and timers run for MS ms of real time
//   saveclipboard FILE                     write the clipboard's picture to FILE (relative to the
//                                          working folder) as PNG; no picture there is a failed step
//   paste FORM.CONTROL COUNT TEXT          focus as a click would, select what is left, put COUNT
//                                          copies of TEXT on the clipboard and paste them (Ctrl+V):
//                                          a long text without a keystroke for each character
//   answer CAPTION | answer FILE           the next question is answered with its button CAPTION,
//                                          the next file dialog with FILE (relative to the working
//                                          folder) or cancelled with "Cancel"; without an answer a
//                                          question takes its default button and a file dialog the
//                                          name it suggests
//   answer BUTTON [SETTING=VALUE ...]      the next print dialog: its settings as a user sets them,
//                                          then its button (Print, Preview, Save as PDF, Cancel);
//                                          SETTING is printer, file (of "Print to File (PDF)"),
//                                          copies, pages (all, N or N-M), paper (A4, Letter, ...) or
//                                          orientation (portrait, landscape). The next print preview
//                                          takes Print or Close. Unanswered, the dialog prints as it
//                                          stands (the default printer, one copy, every page) and the
//                                          preview closes
//   watch texts                            from here on, after every step, every visible text of
//                                          every window and every message is checked for "nan",
//                                          "inf" (as words, in any letter case) and "-2147483648";
//                                          each such text is a failed step (a box the user can edit
//                                          may hold what was typed into it: monkey.h)
// Message boxes, questions, file dialogs, print dialogs and beeps are printed ("message TITLE: TEXT",
// "question TITLE: TEXT [ANSWER|ANSWER] -> ANSWER", "file dialog TITLE: SUGGESTED -> CHOSEN",
// "print dialog TITLE: SETTINGS -> ANSWER", "print preview TITLE: PAGES -> ANSWER", "beep") instead
// of shown; a box or
// dialog that a screen opens modally by itself is printed too and answered with its default button
// (a dialog is cancelled). A CONTROL may also name a form's menu entry (its QAction objectName).
// A step that cannot be done (a form not open, a control missing, hidden or disabled, a menu entry
// disabled) prints "FAIL line N: ..." and counts as a failed expect.
//
// A program started with "--monkey SEED STEPS" writes a script of STEPS steps as it runs it
// (monkey.h): each step is printed as its line before it is done, everything else as a
// comment ("# message ...", "# beep"), so its output run with "--script" does the same again. It
// stops at the first forbidden text ("# FAIL step N: ...") and exits with 1; a clean run exits with 0.

#include <QString>
#include <QStringList>
#include <optional>

namespace kwscript {

/// The most steps of one monkey run.
inline constexpr int kMaxMonkeySteps = 10000000;

/// The FILE after "--script" among the program's arguments ("-" stands for standard input), or for
/// "--monkey SEED STEPS" a text that stands for that run (no file name can be that text); nothing
/// when the program was started without either.
std::optional<QString> ScriptPathFromArguments(const QStringList& args);

/// Runs the script at `path` ("-" = standard input), or the monkey run that `path` stands for, on the
/// running application, whose main window is already shown. Returns the exit status: 0 when every
/// step and every expect held, 1 when one failed (a script runs on to its end), 2 when the script
/// does not parse or cannot be read, or the monkey's SEED or STEPS is not a number (a message goes to
/// standard error and nothing is run).
int RunScript(const QString& path);

}  // namespace kwscript
