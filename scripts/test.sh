#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest. Then, while the time
# budget allows, the same again with AddressSanitizer and UndefinedBehaviorSanitizer in
# $BUILD_DIR-asan, and a short libFuzzer run of every fuzz target (clang) in $BUILD_DIR-fuzz.
#
#   SKIFFMATE_TIME_BUDGET   seconds the whole run may take (default 4800: CI allows 90 minutes,
#                           installs included, and keeps a margin)
#   SKIFFMATE_SANITIZE_RUN  0 skips the sanitizer run
#   SKIFFMATE_FUZZ_RUN      0 skips the fuzz run; SKIFFMATE_FUZZ_SECONDS per target (default 60)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
budget=${SKIFFMATE_TIME_BUDGET:-4800}
jobs=$(nproc)
SECONDS=0

stage() { echo "== $1 ($(date -u +%H:%M:%S) UTC, ${SECONDS}s in)"; }

status=0
stage "normal build and tests"
"$top/scripts/build.sh" -DBUILD_TESTING=ON
# a failing test does not stop the later stages: one run shows every finding
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 900) || status=1
normal=$SECONDS
echo "normal build and tests took ${normal}s"

# The sanitized run takes about twice as long as the normal one.
if [ "${SKIFFMATE_SANITIZE_RUN:-1}" != 0 ] && [ $((SECONDS + 2 * normal)) -lt "$budget" ]; then
    stage "sanitizer build and tests"
    start=$SECONDS
    BUILD_DIR="$build-asan" "$top/scripts/build.sh" -DBUILD_TESTING=ON -DSKIFFMATE_SANITIZE=ON
    (cd "$build-asan" && ctest --output-on-failure -j "$jobs" --timeout 900) || status=1
    echo "sanitizer build and tests took $((SECONDS - start))s"
else
    echo "sanitizer run skipped (${SECONDS}s used of ${budget}s)"
fi

fuzz_seconds=${SKIFFMATE_FUZZ_SECONDS:-60}
if [ "${SKIFFMATE_FUZZ_RUN:-1}" != 0 ] && [ $((SECONDS + fuzz_seconds * 2 + 300)) -lt "$budget" ]; then
    stage "fuzz targets, ${fuzz_seconds}s each"
    start=$SECONDS
    CC=clang CXX=clang++ cmake -S "$top" -B "$build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DSKIFFMATE_FUZZ=ON -DSKIFFMATE_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
    cmake --build "$build-fuzz" --target fuzzers -j "$jobs"
    (cd "$build-fuzz" && ctest --output-on-failure -L fuzz -j "$jobs") || status=1
    echo "fuzz run took $((SECONDS - start))s"
else
    echo "fuzz run skipped (${SECONDS}s used of ${budget}s)"
fi

echo "all stages took ${SECONDS}s"
exit $status
