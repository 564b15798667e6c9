#!/usr/bin/env bash
# Installs what is missing, then builds.
#
#   build.sh [CMAKE_ARGS...]            everything, the tests included, into ./build ($BUILD_DIR)
#   build.sh --product [CMAKE_ARGS...]  only what the packages hold: Release, no tests, into
#                                       ./build-product ($BUILD_DIR)
#   build.sh --package [CMAKE_ARGS...]  the product build, then its Debian packages into
#                                       ./build-product/packages
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=all
case "${1:-}" in
    --product) mode=product; shift ;;
    --package) mode=package; shift ;;
esac
SECONDS=0
stage() { echo "== $1 (${SECONDS}s in)"; }

"$top/scripts/install-deps.sh"
if [ "$mode" = all ]; then
    build=${BUILD_DIR:-$top/build}
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build" -j "$(nproc)"
    exit 0
fi

build=${BUILD_DIR:-$top/build-product}
stage "building the programs (Release, no tests) in $build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
if [ "$mode" = package ]; then
    stage "making the Debian packages"
    cmake --build "$build" --target package
    stage "done: packages in $build/packages"
    ls "$build"/packages/*.deb
else
    stage "done"
fi
