#!/usr/bin/env bash
# Installs what is missing, builds, and shows Skiffmate at work in a throwaway home.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/scripts/build.sh"

work=$(mktemp -d /tmp/skiffmate-demo.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== Running an AppImage through the binfmt_misc interpreter"
bash "$top/binfmt-bypass/demo/run-demo.sh" "$build" "$work/binfmt"
