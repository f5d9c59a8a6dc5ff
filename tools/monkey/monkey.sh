#!/usr/bin/env bash
# Runs a program's monkey (PROGRAM --monkey SEED STEPS) in a fresh working folder and, when the run
# fails, shrinks the script it printed to a minimal one that still fails the same way, and prints it.
#
#   tools/monkey/monkey.sh [OPTION...] PROGRAM SEED STEPS
#     --timeout S       seconds a run may take before it counts as hung (30)
#     --work DIR        working folder, emptied first (a new temporary folder)
#     --no-shrink       print the whole failing script, not a minimal one
#     --shrink-budget S stop shrinking after S seconds with the smallest script so far (900)
#     --check-replay    a clean run's script is run again with --script: it must say the same
#
# A run fails when the program crashes, hangs, prints a sanitizer report on standard error, shows a
# forbidden text ("nan", "inf", "-2147483648") or exits with a status other than 0. Each run starts
# in a copy of tools/monkey/files/ (a log, tzone.dat, dev.dat). Exit status: 0 clean, 1 failed
# (the script goes to WORK/minimal.script), 2 wrong use.
# Each run gets the seconds of --timeout; a long run needs more: --timeout 600 for 20,000 steps.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
timeout_s=30
work=
shrink=1
budget=900
replay=0
while [ $# -gt 0 ]; do
  case "$1" in
    --timeout) timeout_s=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --no-shrink) shrink=0; shift ;;
    --shrink-budget) budget=$2; shift 2 ;;
    --check-replay) replay=1; shift ;;
    -*) echo "monkey.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 3 ]; then
  sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
seed=$2
steps=$3
[ -x "$program" ] || { echo "monkey.sh: $1 is not a program" >&2; exit 2; }
[ -n "$work" ] || work=$(mktemp -d "${TMPDIR:-/tmp}/monkey.XXXXXX")
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

# Screens offscreen, system texts in one language, no print server (the almanac then saves a PDF),
# and the sanitizers' settings of the sanitizer suite unless given.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_ALL=C
export CUPS_SERVER=/nonexistent/cups.sock
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# run ARGS...: runs the program in a fresh copy of the files; leaves rc, $work/out, $work/err.
runs=0
run() {
  local dir=$work/run
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -R "$here/files/." "$dir/"
  runs=$((runs + 1))
  # The options start from their defaults at every run, never the user's own.
  rm -rf "$work/config"
  (cd "$dir" && XDG_CONFIG_HOME="$work/config" timeout -k 5 "$timeout_s" "$program" "$@" >"$work/out" 2>"$work/err")
  rc=$?
}

# What went wrong in the last run, one line that two runs share when they fail alike; empty when
# nothing did. A failed step of a replayed script (a control missing because a line was left out)
# is not a failure of the program.
verdict() {
  local mode=$1 line
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "hang: no end within ${timeout_s} s"
    return
  fi
  line=$(grep -m1 -E '^SUMMARY: [A-Za-z]+Sanitizer' "$work/err" ||
         grep -m1 -E 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$work/err")
  if [ -n "$line" ]; then
    echo "sanitizer: $(echo "$line" | sed -E 's/0x[0-9a-f]+/ADDR/g; s/==[0-9]+==//g')"
    return
  fi
  if [ "$rc" -gt 128 ]; then
    echo "crash: signal $((rc - 128))"
    return
  fi
  line=$(grep -m1 -oE 'FAIL (step|line) [0-9]+: .*forbidden text "[^"]*" in [^:]*' "$work/out" |
         sed -E 's/^FAIL (step|line) [0-9]+: (.*: )?(forbidden)/\3/')
  if [ -n "$line" ]; then
    echo "$line"
    return
  fi
  if [ "$mode" = monkey ] && [ "$rc" -ne 0 ]; then
    echo "exit status $rc"
  elif [ "$mode" = script ] && [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; then
    echo "exit status $rc"
  fi
}

name=$(basename "$program")
run --monkey "$seed" "$steps"
cp "$work/out" "$work/monkey.script"
cp "$work/err" "$work/monkey.err"
failure=$(verdict monkey)
# The messages, beeps and dialogs of a run, as a script prints them.
feedback() { sed -n -E "s/^${2:-}((message|dialog) .*|beep)$/\1/p" "$1"; }

if [ -z "$failure" ]; then
  if [ "$replay" -eq 1 ]; then
    run --script "$work/monkey.script"
    if [ -n "$(verdict script)" ] || ! cmp -s <(feedback "$work/monkey.script" '# ') <(feedback "$work/out"); then
      echo "monkey $name $seed $steps: FAILED: its script, run again with --script, does not do the same:"
      diff <(feedback "$work/monkey.script" '# ') <(feedback "$work/out") | head -20
      grep '^FAIL' "$work/out" | head -5
      exit 1
    fi
  fi
  echo "monkey $name $seed $steps: clean ($(grep -cv '^#' "$work/monkey.script") lines)"
  exit 0
fi
echo "monkey $name $seed $steps: FAILED: $failure"
grep -E 'Sanitizer|runtime error' "$work/monkey.err" | head -20

# The script: every line that is not a comment (the step that failed is the last).
mapfile -t lines < <(grep -v '^#' "$work/monkey.script" | grep -v '^$')
candidate=$work/candidate.script

# fails LINE...: whether the script of these lines fails as the monkey's run did.
fails() {
  printf '%s\n' "$@" >"$candidate"
  run --script "$candidate"
  [ "$(verdict script)" = "$failure" ]
}

if ! fails "${lines[@]}"; then
  echo "the script does not fail again with --script (it gave: $(verdict script)); the whole script:"
  shrink=0
fi

# Delta debugging over the lines: leave out ever smaller parts while the script still fails.
if [ "$shrink" -eq 1 ]; then
  n=2
  started=$SECONDS
  while [ "${#lines[@]}" -ge 2 ] && [ $((SECONDS - started)) -lt "$budget" ]; do
    size=${#lines[@]}
    chunk=$(((size + n - 1) / n))
    reduced=0
    for ((start = 0; start < size; start += chunk)); do
      rest=("${lines[@]:0:start}" "${lines[@]:start+chunk}")
      [ $((SECONDS - started)) -ge "$budget" ] && break
      if [ "${#rest[@]}" -gt 0 ] && fails "${rest[@]}"; then
        lines=("${rest[@]}")
        [ "$n" -gt 2 ] && n=$((n - 1))
        reduced=1
        break
      fi
    done
    if [ "$reduced" -eq 0 ]; then
      [ "$n" -ge "$size" ] && break
      n=$((n * 2 > size ? size : n * 2))
    fi
  done
  label="minimal script"
  [ $((SECONDS - started)) -ge "$budget" ] && label="shrinking stopped after ${budget} s; the smallest failing script so far"
  echo "$label (${#lines[@]} lines, $runs runs; reproduce with $name --script $work/minimal.script):"
fi
printf '%s\n' "${lines[@]}" >"$work/minimal.script"
cat "$work/minimal.script"
exit 1
