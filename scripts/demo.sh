#!/usr/bin/env bash
# Installs what is missing, builds, and shows Skiffmate at work in a throwaway home:
#  1. an AppImage started just by executing it, through the binfmt_misc interpreter;
#  2. an AppImage with update information integrated (moved under its digest name,
#     desktop entry with Skiffmate's "Delete" and "Update" actions);
#  3. the update helper on it, against a local update server with a newer version, under
#     Xvfb: screenshots of the spinner and the updater pages, then the update itself;
#  4. the stale cleanup after the old AppImage is deleted.
# Screenshots land in ./demo-output (or $DEMO_OUTPUT). Exits 0 only when every step worked.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
out=${DEMO_OUTPUT:-$top/demo-output}
"$top/scripts/build.sh"

work=$(mktemp -d /tmp/skiffmate-demo.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"

step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

step "1. Running an AppImage through the binfmt_misc interpreter"
bash "$top/binfmt-bypass/demo/run-demo.sh" "$build" "$work/binfmt"

step "2. Integrating an AppImage that carries update information"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime" _FORCE_HEADLESS=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/server" && chmod 700 "$XDG_RUNTIME_DIR"
python3 "$top/tests/support/update_server.py" --root "$work/server" --port 0 \
    --port-file "$work/port" --delay 2 > "$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || fail "the local update server did not start"
port=$(cat "$work/port")
update_info="zsync|http://127.0.0.1:$port/Demo-x86_64.AppImage.zsync"
make_appimage() {
    python3 "$top/tests/fixtures/make_appimage.py" --runtime "$build/bin/fixtures/fixture-runtime-dyn64" \
        --name Demo --update-info "$update_info" --payload-size 4000000 "$@"
}
make_appimage --version 1.0 --output "$work/Demo-x86_64.AppImage"
make_appimage --version 2.0 --output "$work/server/Demo-x86_64.AppImage"
(cd "$work/server" && zsyncmake -u Demo-x86_64.AppImage -o Demo-x86_64.AppImage.zsync Demo-x86_64.AppImage >/dev/null 2>&1)
echo "Update server on 127.0.0.1:$port carries version 2.0; the user has version 1.0"

QT_QPA_PLATFORM=offscreen "$build/bin/demo/skiffmate-demo-integrate" integrate "$work/Demo-x86_64.AppImage" \
    > "$work/integrate.log" 2>&1 || { cat "$work/integrate.log"; fail "integration"; }
integrated=$(sed -n 's/^integrated as //p' "$work/integrate.log")
desktop_entry=$(sed -n 's/^desktop entry //p' "$work/integrate.log")
[ -f "$integrated" ] && [ ! -e "$work/Demo-x86_64.AppImage" ] || fail "the AppImage was not moved"
echo "Moved to $integrated"
echo "Desktop entry $desktop_entry:"
grep -E '^(Name|Actions|X-Skiffmate-Version|Exec)=|^\[Desktop Action' "$desktop_entry" | sed 's/^/    /'
grep -q '^Actions=Skiffmate-Remove-AppImage;Skiffmate-Update-AppImage;$' "$desktop_entry" || fail "actions missing"

step "3. Updating it with the update helper"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
update_cmd=$(sed -n 's/^Exec=\(.*\/update\) .*/\1/p' "$desktop_entry" | head -n1)
[ -x "$update_cmd" ] || fail "the update action names no program: $update_cmd"
"$update_cmd" "$integrated" > "$work/update.log" 2>&1 &
update_pid=$!
pids+=($update_pid)
sleep 1
import -window root "$out/1-update-checking.png"
echo "Screenshot of the spinner page: $out/1-update-checking.png"

find_dialog() { xdotool search --name '^Dialog' 2>/dev/null | head -n1; }
press_return() {
    local w; w=$(find_dialog)
    [ -n "$w" ] || fail "the update dialog is not shown"
    eval "$(xdotool getwindowgeometry --shell "$w")"
    # Without a window manager, keyboard focus follows the pointer.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.3
    xdotool key Return
}
sleep 3
import -window root "$out/2-update-available.png"
echo "Screenshot of the updater page: $out/2-update-available.png"
press_return   # "Update" is the default button
new_file="$HOME/Applications/Demo-x86_64.AppImage"
for _ in $(seq 100); do [ -f "$new_file" ] && break; sleep 0.1; done
sleep 1
import -window root "$out/3-update-done.png"
echo "Screenshot of the final page: $out/3-update-done.png"
cmp -s "$new_file" "$work/server/Demo-x86_64.AppImage" || fail "the updated AppImage differs from version 2.0"
echo "Version 2.0 saved as $new_file (verified against the server's file)"
press_return   # "Close"
wait "$update_pid" || true

step "4. Cleaning up after the old version is deleted"
rm -f "$integrated"
"$build/bin/demo/skiffmate-demo-integrate" cleanup
[ ! -e "$desktop_entry" ] || fail "the stale desktop entry is still there"
echo "Stale desktop entry removed: $desktop_entry"

printf '\nDemo finished: every step worked.\n'
