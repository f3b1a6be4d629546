#!/usr/bin/env bash
# Builds with ThreadSanitizer into build-tsan and runs the sampling, recording,
# trigger and PEBB tests under it. Not part of CI. Usage: tsan.sh [ctest -R regex among them]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-tsan"
jobs="${VELKOR_JOBS:-2}"
tests="tst_oscsampling tst_oscpebb tst_oscpebbsampling tst_osctrigger tst_osctrigger_live
  tst_scoperecord tst_scopelive tst_scope_trigger tst_scope_trigger_live tst_savedata tst_e2e_scope"
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/velkor-ccache}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKOR_TESTS=ON -DVELKOR_TSAN=ON >/dev/null
# Only what these tests need (the simulator and data come along).
targets="velkor-sim velkor_data"
regex=""
for t in $tests; do
  targets="$targets $t"; regex="$regex${regex:+|}^$t\$"
done
cmake --build "$dir" --parallel "$jobs" --target $targets
cd "$dir"
# Qt's own mutexes are not instrumented; report every race, stop at none.
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=0 second_deadlock_stack=1 history_size=4}"
ctest --output-on-failure --parallel "$jobs" --timeout 900 --no-tests=error -R "${1:-$regex}"
