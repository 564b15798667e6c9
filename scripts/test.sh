#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/scripts/build.sh" -DBUILD_TESTING=ON
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 900
