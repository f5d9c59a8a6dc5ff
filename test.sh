#!/usr/bin/env bash
# Builds everything and runs every test (screens offscreen).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# The library's accuracy against ERFA, measured afresh, for the log.
ctest -R '^Accuracy\.' -V 2>/dev/null | sed -n '/^[0-9]*: Library against ERFA/,/GHA of Aries/p' | sed 's/^[0-9]*: //' || true
ctest --output-on-failure -j "$(nproc)" "$@"
