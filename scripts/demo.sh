#!/usr/bin/env bash
# Installs what is missing, builds Skiffmate and its Debian package, then shows the product the
# way a user lives it, in a private system where the package is installed over an overlay of
# this machine's (tests/support/package_sandbox.py: own binfmt_misc instance, Xvfb, own
# session bus with a notification recorder, throwaway home), so that nothing on the machine
# changes. The story itself is scripts/demo-story.sh, which the acceptance test package.deb
# runs too. Screenshots land in ./demo-output (or $DEMO_OUTPUT).
# Exits 0 only when every step shown worked.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
out=$(mkdir -p "${DEMO_OUTPUT:-$top/demo-output}" && cd "${DEMO_OUTPUT:-$top/demo-output}" && pwd)

"$top/scripts/build.sh" -DCMAKE_INSTALL_PREFIX=/usr
echo "Building the Debian packages"
cmake --build "$build" --target package > "$build/package.log" 2>&1 || { cat "$build/package.log"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/packages/skiffmate_${version}_amd64.deb"
ls -l "$deb" "$build/packages/skiffmate-dev_${version}_amd64.deb"

echo "Entering a private system with the package installed"
status=0
python3 "$top/tests/support/package_sandbox.py" --install "$deb" -- \
    bash "$top/scripts/demo-story.sh" "$build" "$out" || status=$?
if [ "$status" = 77 ]; then
    echo "This machine refuses the private system the demo needs (see above)." >&2
fi
exit "$status"
