#!/bin/sh
# Builds one libFuzzer target with clang (tree build-fuzz) and runs it for
# SECONDS seconds (default 300) on at most JOBS workers (default 1). Not part of CI.
#   scripts/fuzz.sh params  [SECONDS] [JOBS]   description-file loader and ".dat" reader
#   scripts/fuzz.sh recfile [SECONDS] [JOBS]   recording loader
set -eu
cd "$(dirname "$0")/.."
TARGET=${1:-params}
SECONDS_TO_RUN=${2:-300}
JOBS=${3:-1}
BUILD=build-fuzz
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
QT="Qt5Core Qt5Gui Qt5Widgets Qt5Network Qt5PrintSupport"

case "$TARGET" in
  params)
    LIB_TARGET=velkor_params
    INCLUDES="-Iparams -Icomm"
    LIBS="$BUILD/params/libvelkor_params.a $BUILD/comm/libvelkor_comm.a"
    DEFINES="-DVELKOR_FIXTURE=\"$PWD/tests/fixtures/params/VXD_V1.05.csv\""
    SEEDS="tests/fixtures/params/*.csv tests/fuzz/seeds/*"
    MAX_LEN=65536 ;;
  recfile)
    LIB_TARGET=velkor_scope
    INCLUDES="-Iscope -Iparams -Icomm"
    LIBS="$BUILD/scope/libvelkor_scope.a $BUILD/params/libvelkor_params.a $BUILD/comm/libvelkor_comm.a"
    DEFINES=""
    SEEDS="tests/fuzz/recfile_seeds/*"
    MAX_LEN=262144 ;;
  *)
    echo "usage: $0 params|recfile [SECONDS] [JOBS]" >&2
    exit 2 ;;
esac

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKOR_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" --parallel 2 --target "$LIB_TARGET"

# shellcheck disable=SC2046,SC2086
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  $DEFINES $INCLUDES $(pkg-config --cflags $QT) \
  "tests/fuzz/fuzz_$TARGET.cpp" $LIBS $(pkg-config --libs $QT) -o "$BUILD/fuzz_$TARGET"

CORPUS="$BUILD/corpus_$TARGET"
mkdir -p "$CORPUS"
# shellcheck disable=SC2086
for f in $SEEDS; do [ -f "$f" ] && cp "$f" "$CORPUS"/; done
PARALLEL=""
if [ "$JOBS" -gt 1 ]; then
  PARALLEL="-jobs=$JOBS -workers=$JOBS"
fi
cd "$BUILD"
# shellcheck disable=SC2086
QT_QPA_PLATFORM=offscreen "./fuzz_$TARGET" -max_total_time="$SECONDS_TO_RUN" $PARALLEL \
  -max_len=$MAX_LEN -timeout=10 -rss_limit_mb=2048 -artifact_prefix="./${TARGET}_" "corpus_$TARGET"
