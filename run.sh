#!/usr/bin/env bash
# Builds and starts keelwright, or skyledger with "./run.sh skyledger", from the program directory.
set -euo pipefail
cd "$(dirname "$0")"
program=keelwright
if [ "${1:-}" = "skyledger" ]; then
  program=skyledger
  shift
fi
bash tools/build.sh
cd build/bin
exec "./$program" "$@"
