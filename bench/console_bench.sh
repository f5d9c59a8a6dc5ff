#!/usr/bin/env bash
# Whole console commands beside their yardsticks, measured side by side in one run: each pair in turn
# (A B A B ...), the median wall time of each and the median of the ratios A/B pair by pair, so a
# comparison holds while the shared machine's speed drifts; and the peak memory of the almanac of
# one and of ten years. Console commands run with no display variables set.
#   bench/console_bench.sh [BIN_FOLDER [ROUNDS]]     (default build-rel/bin, 11 rounds)
# Build first: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release &&
#   cmake --build build-rel --target skyledger kw_one_line kw_erfa_almanac_year
# The yardstick of riseset, Astronomy Engine in node, is installed by bench/astronomy_engine/run.sh
# into a scratch folder outside the project.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build-rel/bin}" && pwd)
rounds=${2:-11}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
ae=$("$here/astronomy_engine/run.sh" --command)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$bin"

# Wall seconds of one run of the command line "$@", its output thrown away.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# pair NAME TARGET 'A' 'B': the medians of A and B and of A/B, with the target ratio.
pair() {
  local name=$1 target=$2 a=$3 b=$4 ta tb
  : >"$scratch/a"; : >"$scratch/b"; : >"$scratch/r"
  seconds $a >/dev/null; seconds $b >/dev/null  # warm-up
  for _ in $(seq "$rounds"); do
    ta=$(seconds $a); tb=$(seconds $b)
    echo "$ta" >>"$scratch/a"; echo "$tb" >>"$scratch/b"
    awk -v x="$ta" -v y="$tb" 'BEGIN { printf "%.4f\n", x / y }' >>"$scratch/r"
  done
  printf '%-34s A %8.4f s  B %8.4f s  A/B %6.3f  (target %s)\n' "$name" \
    "$(median <"$scratch/a")" "$(median <"$scratch/b")" "$(median <"$scratch/r")" "$target"
}

# Peak resident set of one run, KiB.
peak() { /usr/bin/time -f '%M' -o "$scratch/m" "$@" >/dev/null 2>&1 || true; cat "$scratch/m"; }

echo "A = the command, B = its yardstick; medians of $rounds runs each, wall time"
pair "position sun / one line" "<= 2" "./skyledger position sun 2025-01-04 05:00:00" "./kw_one_line"
# The precise ephemeris answers one position in under 50 ms (A): the Moon fits its segment of
# ELP2000-82B, a star reads the star table.
pair "position --precise moon / one line" "A < 0.050 s" \
  "./skyledger position moon 2025-01-04 05:00:00 --precise" "./kw_one_line"
pair "position --precise star / one line" "A < 0.050 s" \
  "./skyledger position --precise star sirius 2025-01-04 05:00:00" "./kw_one_line"
pair "riseset --days 365 / Astro. Engine" "<= 0.2" \
  "./skyledger riseset 41:30N 071:15W 2025-01-01 sun --days 365" "$ae"
pair "almanac year --text / ERFA" "<= 0.5" \
  "./skyledger almanac 2024-01-01 365 --stars all --text" "./kw_erfa_almanac_year 2024 365"
pair "almanac year --pdf / ERFA" "<= 1.0" \
  "./skyledger almanac 2024-01-01 365 --stars all --pdf $scratch/year.pdf" "./kw_erfa_almanac_year 2024 365"
# The daily pages of a year with the precise ephemeris in under 5 s (A), beside the compact year.
pair "pages year --precise / compact" "A < 5 s" \
  "./skyledger pages 2025-01-01 366 --precise --pdf $scratch/pages.pdf" \
  "./skyledger pages 2025-01-01 366 --pdf $scratch/pages-compact.pdf"
one=$(peak ./skyledger almanac 2024-01-01 365 --stars all --text)
ten=$(peak ./skyledger almanac 2024-01-01 3653 --stars all --text)
awk -v o="$one" -v t="$ten" 'BEGIN { printf "almanac --text peak memory: a year %d KiB, ten years %d KiB, ratio %.3f (target <= 1.2)\n", o, t, t / o }'
onepdf=$(peak ./skyledger almanac 2024-01-01 365 --stars all --pdf "$scratch/year.pdf")
tenpdf=$(peak ./skyledger almanac 2024-01-01 3653 --stars all --pdf "$scratch/decade.pdf")
awk -v o="$onepdf" -v t="$tenpdf" 'BEGIN { printf "almanac --pdf peak memory: a year %d KiB, ten years %d KiB, ratio %.3f\n", o, t, t / o }'
echo "almanac --pdf of a year: $(stat -c %s "$scratch/year.pdf") bytes"
