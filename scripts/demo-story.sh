#!/usr/bin/env bash
# The demo's story, run by scripts/demo.sh as root of a private system in which the Skiffmate
# package is installed:
#   1. the package installed, the interpreter registered, the daemon enabled;
#   2. a freshly downloaded AppImage executed: the launcher asks, "Integrate and run";
#   3. a second AppImage dropped into ~/Applications appears in the menu by itself;
#   4. version 2.0 on a local server: the update, downloaded as a delta;
#   5. "skiffmate-cli update --all" with its progress bar in a terminal;
#   6. "Delete this AppImage": into the trash, the menu entry gone.
# A step whose program is not in this build yet says so and is left out.
#
#   demo-story.sh <build-dir> <screenshot-dir>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
out=$2
libdir=/usr/lib/x86_64-linux-gnu/skiffmate

work=$(mktemp -d /tmp/skiffmate-story.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
shown=0
left_out=0

step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
worked() { shown=$((shown + 1)); }
not_yet() { echo "Not in this build yet: $1 is not installed."; left_out=$((left_out + 1)); }
shot() {
    import -window root "$out/$1.png"
    echo "Screenshot: $out/$1.png"
}
wait_for_file() {
    for _ in $(seq "${2:-100}"); do [ -s "$1" ] && return 0; sleep 0.1; done
    return 1
}

# terminal_picture LOG PNG: what a terminal shows after the output in LOG (carriage returns
# redraw a line, as progress bars do), drawn as a picture.
terminal_picture() {
    python3 - "$1" "$work/screen.txt" <<'PY'
import re
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8", "replace")
text = re.sub("\x1b\\[[0-9;?]*[A-Za-z]", "", text)  # cursor and erase sequences
lines = [l.rstrip("\r").rsplit("\r", 1)[-1] for l in text.split("\n")]
lines = [l for l in lines if not l.startswith("Script ")]
open(sys.argv[2], "w").write("\n".join(lines[-40:]) + "\n")
PY
    # label: reads "%" as an escape and a leading "@" as a file name: both are kept literal
    local text
    text=$(cat "$work/screen.txt")
    text=${text//%/%%}
    convert -background white -fill black -font DejaVu-Sans-Mono -pointsize 14 -bordercolor white -border 12 \
        label:" ${text//$'\n'/$'\n' }" "$2"
}

# in_terminal NAME COMMAND...: runs COMMAND on a pseudo-terminal of its own (script(1)), shows
# its output here and keeps a picture of the terminal as screenshot NAME.
in_terminal() {
    local name=$1; shift
    local status=0
    script -q -f -e -c "$(printf '%q ' "$@")" "$work/$name.log" > /dev/null 2>&1 < /dev/null || status=$?
    terminal_picture "$work/$name.log" "$out/$name.png"
    echo "Screenshot: $out/$name.png"
    sed "s/^/    /" "$work/screen.txt"
    return "$status"
}

# A user of their own: throwaway home, display and session bus.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME/Downloads" "$HOME/Applications" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
pids+=($!)
wait_for_file "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")

# The local update server and the AppImages of the story.
python3 "$top/tests/support/update_server.py" --root "$work/server" --port 0 --port-file "$work/port" \
    --stats-file "$work/server-stats.json" > "$work/server.log" 2>&1 &
pids+=($!)
mkdir -p "$work/server"
wait_for_file "$work/port" || fail "the local update server did not start"
port=$(cat "$work/port")
make_appimage() {
    python3 "$top/tests/fixtures/make_appimage.py" --runtime "$build/bin/fixtures/fixture-runtime-dyn64" \
        --payload-size 4000000 "$@" > /dev/null
}
make_appimage --name Demo --version 1.0 --output "$HOME/Downloads/Demo-x86_64.AppImage" \
    --update-info "zsync|http://127.0.0.1:$port/Demo-x86_64.AppImage.zsync"
make_appimage --name Demo --version 2.0 --output "$work/server/Demo-x86_64.AppImage" \
    --update-info "zsync|http://127.0.0.1:$port/Demo-x86_64.AppImage.zsync"
make_appimage --name Second --version 1.0 --output "$work/Second-x86_64.AppImage" \
    --update-info "zsync|http://127.0.0.1:$port/Second-x86_64.AppImage.zsync"
make_appimage --name Second --version 2.0 --output "$work/server/Second-x86_64.AppImage" \
    --update-info "zsync|http://127.0.0.1:$port/Second-x86_64.AppImage.zsync"
for name in Demo Second; do
    (cd "$work/server" && zsyncmake -u "$name-x86_64.AppImage" -o "$name-x86_64.AppImage.zsync" \
        "$name-x86_64.AppImage" > /dev/null 2>&1)
done
chmod 644 "$HOME/Downloads/Demo-x86_64.AppImage"
echo "Update server on 127.0.0.1:$port carries Demo 2.0 and Second 2.0;"
echo "the user has downloaded Demo 1.0 (not executable) and has Second 1.0 at hand"

step "1. The package is installed"
{
    dpkg-query -W -f='${Package} ${Version}: ${Status}\n' skiffmate
    echo "binfmt_misc entries:"
    entries=0
    for entry in /proc/sys/fs/binfmt_misc/*; do
        case "${entry##*/}" in register|status) continue ;; esac
        printf '  %s: %s, %s\n' "${entry##*/}" "$(head -n1 "$entry")" "$(grep '^interpreter' "$entry")"
        entries=$((entries + 1))
    done
    [ "$entries" != 0 ] || echo "  none (this build has no /usr/lib/binfmt.d/skiffmate.conf)"
} > "$work/installed.txt"
if [ -x /usr/bin/skiffmate-cli ]; then
    in_terminal 1-package-installed sh -c 'cat "$1"; echo; echo "$ skiffmate-cli status"; skiffmate-cli status' \
        sh "$work/installed.txt" || fail "skiffmate-cli status"
else
    in_terminal 1-package-installed cat "$work/installed.txt"
    not_yet "skiffmate-cli (its status)"
fi
dpkg-query -W -f='${Status}' skiffmate | grep -q 'install ok installed' || fail "the package is not installed"
worked

step "2. A downloaded AppImage is opened"
if [ -x /usr/bin/Skiffmate ]; then
    : # the launcher's question, "Integrate and run", the menu entry
else
    not_yet "the launcher /usr/bin/Skiffmate"
fi

step "3. An AppImage dropped into ~/Applications"
if [ -x /usr/bin/skiffmated ]; then
    # As the user unit would start it; a short settle time keeps the demo quick.
    skiffmated --verbose --settle-time 500 > "$work/daemon.log" 2>&1 &
    pids+=($!)
    sleep 1
    cp "$work/Second-x86_64.AppImage" "$HOME/Applications/Second-x86_64.AppImage"
    echo "Copied Second-x86_64.AppImage into ~/Applications; waiting for its menu entry"
    entry=
    for _ in $(seq 300); do
        entry=$(grep -l '^Exec=.*Second-x86_64.AppImage' "$XDG_DATA_HOME"/applications/*.desktop 2>/dev/null | head -n1) || true
        [ -n "$entry" ] && break
        sleep 0.1
    done
    [ -n "$entry" ] || { cat "$work/daemon.log"; fail "the daemon did not integrate the dropped AppImage"; }
    in_terminal 3-dropped-appimage-in-menu sh -c 'echo "$ ls ~/.local/share/applications"; ls "$1";
        echo; echo "$ grep -E \"^(Name|Exec|Actions)=\" ${2##*/}"; grep -E "^(Name|Exec|Actions)=" "$2"' \
        sh "$XDG_DATA_HOME/applications" "$entry"
    worked
else
    not_yet "the daemon /usr/bin/skiffmated"
fi

step "4. Version 2.0 is out: the update, as a delta download"
[ -x /usr/bin/skiffmated ] || not_yet "the daemon's update notification (/usr/bin/skiffmated)"
old="$HOME/Applications/Demo-1.0-x86_64.AppImage"
mv "$HOME/Downloads/Demo-x86_64.AppImage" "$old" && chmod 755 "$old"
bytes_sent() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["bytes_sent"])' "$work/server-stats.json" \
        2>/dev/null || echo 0
}
sent_before=$(bytes_sent)
"$libdir/update" "$old" > "$work/update.log" 2>&1 &
update_pid=$!
pids+=("$update_pid")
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
for _ in $(seq 100); do [ -n "$(find_dialog)" ] && break; sleep 0.1; done
sleep 3
shot 4-update-available
press_return   # "Update" is the default button
new_file="$HOME/Applications/Demo-x86_64.AppImage"
for _ in $(seq 200); do cmp -s "$new_file" "$work/server/Demo-x86_64.AppImage" && break; sleep 0.1; done
sleep 1
shot 4-update-done
cmp -s "$new_file" "$work/server/Demo-x86_64.AppImage" || fail "the updated AppImage differs from version 2.0"
sent=$(($(bytes_sent) - sent_before))
size=$(stat -c %s "$new_file")
echo "Demo 2.0 saved as $new_file: the server sent $sent bytes for a $size-byte AppImage;"
echo "the rest was reused from version 1.0"
[ "$sent" -lt "$size" ] || fail "the update was not a delta download"
press_return   # "Close"
wait "$update_pid" || true
# the user has 2.0 now and throws the old version away
rm -f "$old"
worked

step "5. skiffmate-cli update --all in a terminal"
if [ -x /usr/bin/skiffmate-cli ]; then
    [ -f "$HOME/Applications/Second-x86_64.AppImage" ] \
        || cp "$work/Second-x86_64.AppImage" "$HOME/Applications/Second-x86_64.AppImage"
    skiffmate-cli integrate "$HOME/Applications/Second-x86_64.AppImage" > /dev/null 2>&1 || true
    in_terminal 5-cli-update-all skiffmate-cli update --all || fail "skiffmate-cli update --all"
    grep -q 'Second' "$work/screen.txt" || fail "skiffmate-cli did not update Second"
    updated=no
    for f in "$HOME"/Applications/*.AppImage; do
        cmp -s "$f" "$work/server/Second-x86_64.AppImage" && updated=yes
    done
    [ "$updated" = yes ] || fail "Second 2.0 is not in ~/Applications after the update"
    worked
else
    not_yet "skiffmate-cli"
fi

step "6. Delete this AppImage"
if [ -x "$libdir/remove" ]; then
    :
else
    not_yet "the remove program"
fi

printf '\nDemo finished: %d steps worked' "$shown"
[ "$left_out" = 0 ] || printf ', %d parts not in this build yet' "$left_out"
printf '.\n'
