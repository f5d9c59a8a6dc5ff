#!/usr/bin/env bash
# Builds everything and runs every test (screens offscreen).
#   ./test.sh [CTEST OPTION...]             in build/
#   ./test.sh --sanitize [CTEST OPTION...]  in build-asan/, with AddressSanitizer and
#                                           UndefinedBehaviorSanitizer: any report fails its test
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  bash tools/ensure_packages.sh --sanitize
  if [ ! -f build-asan/CMakeCache.txt ]; then
    # clang where it is installed: its libFuzzer then drives the fuzz targets.
    cxx=$(command -v clang++-14 || command -v clang++ || command -v g++)
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_SANITIZE=ON -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
  fi
  cmake --build build-asan -j "${KW_JOBS:-$(nproc)}"
  export QT_QPA_PLATFORM=offscreen
  # Qt leaves its own allocations to the end of the process: leaks are not looked for.
  export ASAN_OPTIONS=detect_leaks=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  cd build-asan
  exec ctest --output-on-failure -j "${KW_JOBS:-$(nproc)}" "$@"
fi
bash tools/build.sh  # everything: the programs, the tests, the benchmarks
export QT_QPA_PLATFORM=offscreen
cd build
# The library's accuracy against ERFA, and the precise instant's segments against ERFA, measured
# afresh, for the log.
ctest -R '^Accuracy\.' -V 2>/dev/null |
  sed -n -e '/^[0-9]*: Library against ERFA/,/GHA of Aries/p' -e '/^[0-9]*: The instant.s terms/,/equation of the origins/p' |
  sed 's/^[0-9]*: //' || true
ctest --output-on-failure -j "${KW_JOBS:-$(nproc)}" "$@"
