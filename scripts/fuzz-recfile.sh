#!/bin/sh
# Builds the libFuzzer target for the recording loader with clang (tree
# build-fuzz), then runs it for SECONDS seconds (default 300) on at most JOBS
# workers (default 1), starting from tests/fuzz/recfile_seeds. Not part of CI.
#   scripts/fuzz-recfile.sh [SECONDS] [JOBS]
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-300}
JOBS=${2:-1}
BUILD=build-fuzz
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKOR_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" --parallel 2 --target velkor_scope

QT="Qt5Core Qt5Gui Qt5Widgets Qt5Network Qt5PrintSupport"
# shellcheck disable=SC2046
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iscope -Iparams -Icomm $(pkg-config --cflags $QT) \
  tests/fuzz/fuzz_recfile.cpp "$BUILD/scope/libvelkor_scope.a" "$BUILD/params/libvelkor_params.a" \
  "$BUILD/comm/libvelkor_comm.a" $(pkg-config --libs $QT) -o "$BUILD/fuzz_recfile"

CORPUS="$BUILD/corpus_recfile"
mkdir -p "$CORPUS"
cp tests/fuzz/recfile_seeds/* "$CORPUS"/
PARALLEL=""
if [ "$JOBS" -gt 1 ]; then
  PARALLEL="-jobs=$JOBS -workers=$JOBS"
fi
cd "$BUILD"
# shellcheck disable=SC2086
./fuzz_recfile -max_total_time="$SECONDS_TO_RUN" $PARALLEL -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=./recfile_ corpus_recfile
