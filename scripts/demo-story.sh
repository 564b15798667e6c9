#!/usr/bin/env bash
# The demo's story, run by scripts/demo.sh as root of a private system in which the Skiffmate
# package is installed:
#   1. the package installed, the interpreter registered, the daemon enabled;
#   2. a freshly downloaded AppImage executed: the launcher asks, "Integrate and run";
#   3. a second AppImage dropped into ~/Applications appears in the menu by itself;
#   4. version 2.0 on a local server: the daemon's notification, its action starts the
#      update, downloaded as a delta;
#   5. "skiffmate-cli update --all" with its progress bar in a terminal;
#   6. "Delete this AppImage": into the trash, the menu entry gone.
# Each step checks its outcome; the story ends with status 1 at the first that fails.
#
#   demo-story.sh <build-dir> <screenshot-dir> [<home>]
# An empty screenshot directory leaves the pictures out (the acceptance test); <home> keeps
# the user's home where the caller can look at it afterwards.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
out=$2
libdir=/usr/lib/x86_64-linux-gnu/skiffmate

# A session bus of the story's own, on which our notification recorder plays the desktop's
# notification server.
if [ -z "${SKIFFMATE_STORY_BUS:-}" ]; then
    SKIFFMATE_STORY_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d /tmp/skiffmate-story.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
shown=0

step() { printf '\n== %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
worked() { shown=$((shown + 1)); }
shot() {
    [ -n "$out" ] || return 0
    sleep 1 # let the window draw itself
    import -window root "$out/$1.png"
    echo "Screenshot: $out/$1.png"
}
wait_for_file() {
    for _ in $(seq "${2:-100}"); do [ -s "$1" ] && return 0; sleep 0.1; done
    return 1
}

# terminal_text LOG: what a 120-column terminal shows after the output in LOG (carriage
# returns redraw a line, as progress bars do; long lines wrap), into $work/screen.txt.
terminal_text() {
    python3 - "$1" "$work/screen.txt" <<'PY'
import re
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8", "replace")
text = re.sub("\x1b\\[[0-9;?]*[A-Za-z]", "", text)  # cursor and erase sequences
lines = [l.rstrip("\r").rsplit("\r", 1)[-1] for l in text.split("\n")]
lines = [l for l in lines if not l.startswith("Script ")]
lines = [l[i:i + 120] for l in lines for i in range(0, max(len(l), 1), 120)]
open(sys.argv[2], "w").write("\n".join(lines[-40:]) + "\n")
PY
}

# text_picture FILE NAME: the text in FILE drawn as screenshot NAME.
text_picture() {
    [ -n "$out" ] || return 0
    # label: reads "%" as an escape and a leading "@" as a file name: both are kept literal
    local text
    text=$(cat "$1")
    text=${text//%/%%}
    convert -background white -fill black -font DejaVu-Sans-Mono -pointsize 14 -bordercolor white -border 12 \
        label:" ${text//$'\n'/$'\n' }" "$out/$2.png"
    echo "Screenshot: $out/$2.png"
}

# in_terminal NAME COMMAND...: runs COMMAND on a pseudo-terminal of its own (script(1)), shows
# its output here and keeps a picture of the terminal as screenshot NAME.
in_terminal() {
    local name=$1; shift
    local status=0
    # script(1) hands the command to $SHELL, and printf %q quotes for bash ($'...' for newlines)
    SHELL=$BASH script -q -f -e -c "$(printf '%q ' "$@")" "$work/$name.log" > /dev/null 2>&1 < /dev/null || status=$?
    terminal_text "$work/$name.log"
    text_picture "$work/screen.txt" "$name"
    sed "s/^/    /" "$work/screen.txt"
    return "$status"
}

# Windows, found by their title; without a window manager, keyboard focus follows the pointer.
find_window() { xdotool search --name "$1" 2>/dev/null | head -n1; }
wait_for_window() {
    for _ in $(seq "${2:-150}"); do [ -n "$(find_window "$1")" ] && return 0; sleep 0.1; done
    return 1
}
wait_for_window_gone() {
    for _ in $(seq "${2:-150}"); do [ -z "$(find_window "$1")" ] && return 0; sleep 0.1; done
    return 1
}
press_return() {
    local w; w=$(find_window "$1")
    [ -n "$w" ] || fail "no window \"$1\" is shown"
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    sleep 0.3
    xdotool key Return
}
# menu_entry PATTERN: the user's menu entry whose Exec line matches PATTERN, once it exists.
menu_entry() {
    local entry
    for _ in $(seq "${2:-300}"); do
        entry=$(grep -l "^Exec=.*$1" "$XDG_DATA_HOME"/applications/*.desktop 2>/dev/null | head -n1) || true
        [ -n "$entry" ] && { echo "$entry"; return 0; }
        sleep 0.1
    done
    return 1
}

# A user of their own: throwaway home and display.
home=${3:-$work/home}
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME/Downloads" "$HOME/Applications" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The private system has X sockets of its own (package_sandbox.py): a display number of the
# story's own, and no lock file in the machine's /tmp, which other namespaces share.
Xvfb :20 -displayfd 3 -nolock -noreset -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
pids+=($!)
wait_for_file "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
"$build/bin/tests/notification-recorder" "$work/notifications.jsonl" > "$work/recorder.out" 2>&1 &
pids+=($!)
wait_for_file "$work/recorder.out" || fail "the notification recorder did not start"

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
# publish FILE NAME: the server offers FILE as NAME, with its zsync control file.
publish() {
    cp "$1" "$work/server/$2"
    (cd "$work/server" && zsyncmake -u "$2" -o "$2.zsync" "$2" > /dev/null 2>&1)
}
for name in Demo Second; do
    for version in 1.0 2.0; do
        make_appimage --name "$name" --version "$version" --output "$work/$name-$version.AppImage" \
            --update-info "zsync|http://127.0.0.1:$port/$name-x86_64.AppImage.zsync"
    done
done
publish "$work/Demo-2.0.AppImage" Demo-x86_64.AppImage
cp "$work/Demo-1.0.AppImage" "$HOME/Downloads/Demo-x86_64.AppImage"
chmod 644 "$HOME/Downloads/Demo-x86_64.AppImage"
echo "Update server on 127.0.0.1:$port carries Demo 2.0;"
echo "the user has downloaded Demo 1.0 (not executable) and has Second 1.0 at hand"

step "1. The package is installed"
{
    dpkg-query -W -f='${Package} ${Version}: ${Status}\n' skiffmate
    echo "binfmt_misc entries:"
    for entry in /proc/sys/fs/binfmt_misc/*; do
        case "${entry##*/}" in register|status) continue ;; esac
        printf '  %s: %s, %s\n' "${entry##*/}" "$(head -n1 "$entry")" "$(grep '^interpreter' "$entry")"
    done
} > "$work/installed.txt"
in_terminal 1-package-installed sh -c 'cat "$1"; echo; echo "$ skiffmate-cli status"; skiffmate-cli status' \
    sh "$work/installed.txt" || fail "skiffmate-cli status"
dpkg-query -W -f='${Status}' skiffmate | grep -q 'install ok installed' || fail "the package is not installed"
grep -q "^  skiffmate-appimage-type2: enabled" "$work/installed.txt" || fail "the interpreter is not registered"
worked

step "2. A downloaded AppImage is opened"
downloaded="$HOME/Downloads/Demo-x86_64.AppImage"
echo "$ gio mime application/vnd.appimage"
gio mime application/vnd.appimage | sed "s/^/    /"
echo "$ gio open ~/Downloads/Demo-x86_64.AppImage    (what a double click in a file manager does)"
# the fixture AppImage reports its run into this file
FIXTURE_REPORT="$work/demo-ran" gio open "$downloaded" > "$work/launcher.log" 2>&1 || fail "gio open"
wait_for_window "Run AppImage" || fail "the launcher did not ask"
shot 2-launcher-asks
press_return "Run AppImage"   # "Integrate and run" is the default
wait_for_file "$work/demo-ran" 150 || fail "Demo did not run"
wait_for_window_gone "Run AppImage" || fail "the launcher's question stayed open"
integrated=$(ls "$HOME"/Applications/Demo-x86_64*.AppImage 2>/dev/null | head -n1) || true
[ -n "$integrated" ] && [ -x "$integrated" ] || fail "Demo was not moved into ~/Applications"
[ ! -e "$downloaded" ] || fail "Demo is still in ~/Downloads"
ran_as=$(sed -n 's/^TARGET_APPIMAGE=//p' "$work/demo-ran")
[ "$ran_as" = "$integrated" ] || fail "Demo ran as $ran_as, not as $integrated"
entry=$(menu_entry "$integrated" 1) || fail "Demo has no menu entry"
echo "\"Integrate and run\": Demo was moved to $integrated, made executable and ran from there"
in_terminal 2-integrated-in-menu sh -c 'echo "$ ls ~/Downloads ~/Applications"; ls "$1" "$2";
    echo; echo "$ grep -E \"^(Name|Exec|Actions)=\" ${3##*/}"; grep -E "^(Name|Exec|Actions)=" "$3"' \
    sh "$HOME/Downloads" "$HOME/Applications" "$entry"
worked

step "3. An AppImage dropped into ~/Applications"
# As the user unit would start it at login; a short settle time keeps the demo quick. Its
# first round of update checks runs at once.
skiffmated --verbose --settle-time 500 > "$work/daemon.log" 2>&1 &
pids+=($!)
sleep 1
cp "$work/Second-1.0.AppImage" "$HOME/Applications/Second-x86_64.AppImage"
echo "Copied Second-x86_64.AppImage into ~/Applications; waiting for its menu entry"
entry=$(menu_entry "Second-x86_64.AppImage") || { cat "$work/daemon.log"; fail "the daemon did not integrate the dropped AppImage"; }
in_terminal 3-dropped-appimage-in-menu sh -c 'echo "$ ls ~/.local/share/applications"; ls "$1";
    echo; echo "$ grep -E \"^(Name|Exec|Actions)=\" ${2##*/}"; grep -E "^(Name|Exec|Actions)=" "$2"' \
    sh "$XDG_DATA_HOME/applications" "$entry"
worked

step "4. Version 2.0 is out: the daemon tells, the update downloads a delta"
wait_for_file "$work/notifications.jsonl" 300 || { cat "$work/daemon.log"; fail "the daemon showed no notification"; }
python3 - "$work/notifications.jsonl" > "$work/notification.txt" <<'PY' || fail "the notification is not about Demo"
import json, sys
shown = [json.loads(line) for line in open(sys.argv[1])][-1]
actions = dict(zip(shown["actions"][::2], shown["actions"][1::2]))
assert shown["summary"] == "Update available" and "Demo" in shown["body"] and "update" in actions, shown
print("Notification from %s (id %d):" % (shown["app_name"], shown["id"]))
print("  %s" % shown["summary"])
print("  %s" % shown["body"])
print("  [%s]" % actions["update"])
PY
sed "s/^/    /" "$work/notification.txt"
text_picture "$work/notification.txt" 4-notification
id=$(sed -n 's/.*(id \([0-9]*\)).*/\1/p' "$work/notification.txt")
echo "The user clicks \"$(sed -n 's/^  \[\(.*\)\]$/\1/p' "$work/notification.txt")\""
bytes_sent() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["bytes_sent"])' "$work/server-stats.json" \
        2>/dev/null || echo 0
}
sent_before=$(bytes_sent)
gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
    --method org.skiffmate.test.NotificationRecorder.InvokeAction "$id" update > /dev/null \
    || fail "the notification's action"
wait_for_window '^Dialog' 300 || { cat "$work/daemon.log"; fail "the action did not start the update program"; }
sleep 2 # the check for the update
shot 4-update-available
press_return '^Dialog'   # "Update" is the default button
version_2_in_applications() {
    local file
    for file in "$HOME"/Applications/Demo-x86_64*.AppImage; do
        cmp -s "$file" "$work/Demo-2.0.AppImage" && { echo "$file"; return 0; }
    done
    return 1
}
new_file=
for _ in $(seq 200); do
    new_file=$(version_2_in_applications) && break
    sleep 0.1
done
shot 4-update-done
[ -n "$new_file" ] || fail "no AppImage in ~/Applications is version 2.0"
press_return '^Dialog'   # "Close"
wait_for_window_gone '^Dialog' || fail "the update dialog did not close"
# The new version takes the old one's place under its own integrated name; the name the
# download had is seen only until the update program has placed it.
new_file=$(version_2_in_applications) || fail "version 2.0 left ~/Applications"
sent=$(($(bytes_sent) - sent_before))
size=$(stat -c %s "$new_file")
echo "Demo 2.0 saved as $new_file: the server sent $sent bytes for a $size-byte AppImage;"
echo "the rest was reused from version 1.0"
[ "$sent" -lt "$size" ] || fail "the update was not a delta download"
# One version in ~/Applications; the previous one is kept out of sight for a rollback.
[ ! -e "$integrated" ] || fail "the old version is still in ~/Applications"
worked

step "5. skiffmate-cli update --all in a terminal"
publish "$work/Second-2.0.AppImage" Second-x86_64.AppImage
echo "Second 2.0 is released on the server too"
in_terminal 5-cli-update-all skiffmate-cli update --all || fail "skiffmate-cli update --all"
grep -q 'Second' "$work/screen.txt" || fail "skiffmate-cli did not update Second"
second=$(ls "$HOME"/Applications/Second-x86_64_*.AppImage 2>/dev/null | head -n1) || true
cmp -s "$second" "$work/Second-2.0.AppImage" || fail "Second 2.0 is not in ~/Applications after the update"
worked

step "6. Delete this AppImage"
entry=$(menu_entry "${new_file##*/}") || fail "Demo 2.0 has no menu entry"
action=$(sed -n '/^\[Desktop Action Skiffmate-Remove-AppImage\]/,/^\[/ s/^Exec=//p' "$entry")
[ -n "$action" ] || fail "the menu entry has no \"Delete this AppImage\" action"
echo "The menu entry's action \"Delete this AppImage\": Exec=$action"
# its words, by the Exec quoting rules (a double-quoted word keeps its blanks)
mapfile -t words < <(python3 -c 'import shlex, sys; print("\n".join(shlex.split(sys.argv[1])))' "$action")
# the window probe answers the question "Delete" and keeps a picture of it
LD_PRELOAD="$build/bin/tests/libwindow-probe.so" WINDOW_PROBE_ANSWERS=Delete \
    WINDOW_PROBE_SCREENSHOTS="$work/remove-" WINDOW_PROBE_REPORT="$work/remove-windows.jsonl" \
    "${words[@]}" || fail "the remove program failed"
grep -q '"text":"Delete this AppImage?' "$work/remove-windows.jsonl" || fail "the remove program did not ask"
if [ -n "$out" ]; then
    cp "$work"/remove-0-*.png "$out/6-remove-asks.png"
    echo "Screenshot: $out/6-remove-asks.png"
fi
trash="$XDG_DATA_HOME/Trash"
[ ! -e "$new_file" ] || fail "Demo is still in ~/Applications"
trashed=${new_file##*/}
[ -f "$trash/files/$trashed" ] || fail "Demo is not in the trash"
grep -qx "Path=$new_file" "$trash/info/$trashed.trashinfo" || fail "the trash does not know where Demo was"
[ ! -e "$entry" ] || fail "Demo's menu entry is still there"
in_terminal 6-deleted-into-trash sh -c 'echo "$ ls ~/.local/share/Trash/files"; ls "$1/files";
    echo; echo "$ cat ~/.local/share/Trash/info/$3.trashinfo";
    cat "$1/info/$3.trashinfo"; echo; echo "$ ls ~/.local/share/applications"; ls "$2"' \
    sh "$trash" "$XDG_DATA_HOME/applications" "$trashed"
worked

printf '\nDemo finished: all %d steps worked.\n' "$shown"
