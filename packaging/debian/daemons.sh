# --- the users' daemons (shared by postinst and prerm) ---
# Found through /proc: a daemon is a process running $daemon (or its replaced file, which the
# kernel names "... (deleted)"); a user's desktop session is a process of theirs that holds a
# session bus, a display and a runtime directory of their own. Regular users only (root and
# uid 1000-59999): display managers' greeters run as system users and get no daemon.

daemon="@SKIFFMATE_DEB_DAEMON@"
unit=skiffmated.service

process_uid() {
    sed -n 's/^Uid:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$1/status" 2>/dev/null
}

process_variable() {
    tr '\0' '\n' < "/proc/$1/environ" 2>/dev/null | sed -n "s/^$2=//p" | head -n 1
}

regular_user() {
    [ "$1" = 0 ] || { [ "$1" -ge 1000 ] && [ "$1" -lt 60000 ]; }
}

is_daemon() {
    case "$(readlink "/proc/$1/exe" 2>/dev/null)" in
        "$daemon" | "$daemon (deleted)") return 0 ;;
    esac
    return 1
}

daemon_pids() {
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        is_daemon "$pid" && echo "$pid"
    done
    return 0
}

# This script and the programs that started it (dpkg, apt, sudo, a shell) carry the
# installing user's variables, but are no session.
ancestors() {
    pid=$$
    while [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
        echo "$pid"
        pid=$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
    done
}

# session_processes: "UID PID" for one process of each regular user's desktop session, found
# in one pass over the processes.
session_processes() {
    skip=" $(ancestors | tr '\n' ' ') "
    seen=" "
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        case "$skip" in *" $pid "*) continue ;; esac
        uid=$(process_uid "$pid")
        [ -n "$uid" ] && regular_user "$uid" || continue
        case "$seen" in *" $uid "*) continue ;; esac
        [ -n "$(process_variable "$pid" DBUS_SESSION_BUS_ADDRESS)" ] || continue
        [ -n "$(process_variable "$pid" DISPLAY)$(process_variable "$pid" WAYLAND_DISPLAY)" ] || continue
        runtime=$(process_variable "$pid" XDG_RUNTIME_DIR)
        [ -n "$runtime" ] && [ -d "$runtime" ] && [ "$(stat -c %u "$runtime")" = "$uid" ] || continue
        seen="$seen$uid "
        echo "$uid $pid"
    done
}

# as_user UID ENVIRONMENT-FILE COMMAND...: COMMAND as the user, with exactly the environment
# in the file (NUL-separated, as /proc/PID/environ), detached from this script.
as_user() {
    uid=$1 environment=$2
    shift 2
    if [ "$uid" = "$(id -u)" ]; then
        switch=
    else
        gid=$(getent passwd "$uid" | cut -d: -f4)
        [ -n "$gid" ] || return 1
        switch="setpriv --reuid=$uid --regid=$gid --init-groups --"
    fi
    # shellcheck disable=SC2016
    xargs -0 -a "$environment" sh -c '
        switch=$1 command=$2; shift 2
        exec $switch env -i "$@" sh -c "$command"' as-user "$switch" "$*" \
        < /dev/null > /dev/null 2>&1
}

# A user manager is there when its socket is: the daemon then runs as its unit.
has_user_manager() {
    [ -S "$(process_variable "$1" XDG_RUNTIME_DIR)/systemd/private" ]
}

# start_daemon UID PID: starts the daemon for the user in the environment of their process
# PID, through the user manager when there is one (as at login), or as the autostart entry
# does, unless the user or the administrator turned it off.
start_daemon() {
    environment=$(mktemp)
    cp "/proc/$2/environ" "$environment" 2>/dev/null || { rm -f "$environment"; return 0; }
    if has_user_manager "$2"; then
        as_user "$1" "$environment" "systemctl --user --quiet is-enabled $unit && systemctl --user start $unit" || true
    else
        config=$(process_variable "$2" XDG_CONFIG_HOME)
        [ -n "$config" ] || config=$(process_variable "$2" HOME)/.config
        if ! grep -qs '^Hidden=true' "$config/autostart/skiffmated.desktop"; then
            as_user "$1" "$environment" "setsid -f $daemon" || true
        fi
    fi
    rm -f "$environment"
}

# stop_daemon PID [ENVIRONMENT-FILE]: ends a daemon (SIGTERM ends it cleanly; its unit does
# not restart it for that), keeping its environment in the file first.
stop_daemon() {
    [ -z "${2:-}" ] || cp "/proc/$1/environ" "$2" 2>/dev/null || true
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        [ -d "/proc/$1" ] && is_daemon "$1" || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}

# After an upgrade or a reinstallation: every daemon still running the old file is restarted
# into the new one, by its unit or in its own environment again.
restart_daemons() {
    for pid in $(daemon_pids); do
        uid=$(process_uid "$pid")
        environment=$(mktemp)
        if grep -qs "/$unit\$" "/proc/$pid/cgroup"; then
            cp "/proc/$pid/environ" "$environment" 2>/dev/null || true
            as_user "$uid" "$environment" "systemctl --user restart $unit" || true
        else
            stop_daemon "$pid" "$environment"
            [ -s "$environment" ] && as_user "$uid" "$environment" "setsid -f $daemon" || true
        fi
        rm -f "$environment"
    done
}

# After the first installation: the daemon runs at once for every user in a desktop session
# (the one who installed it among them), not only from their next login.
start_daemons_in_sessions() {
    running=" "
    for pid in $(daemon_pids); do
        running="$running$(process_uid "$pid") "
    done
    session_processes | while read -r uid pid; do
        case "$running" in *" $uid "*) continue ;; esac
        start_daemon "$uid" "$pid"
    done
}

stop_daemons() {
    for pid in $(daemon_pids); do
        stop_daemon "$pid"
    done
}

# Before removal: Skiffmate's actions in the users' menu entries would start programs that
# are gone. They are taken out, as each user, leaving the entries starting their AppImages;
# the entry's time is set back to 1970, so that the daemon of a later installation finds it
# older than its AppImage and writes it anew, actions included.
strip_menu_actions() {
    script=$(mktemp)
    environment=$(mktemp)
    strip_script > "$script"
    chmod 644 "$script"
    getent passwd | while IFS=: read -r _ _ uid _ _ home _; do
        regular_user "$uid" && [ -d "$home/.local/share/applications" ] || continue
        printf 'HOME=%s\0PATH=/usr/bin:/bin\0' "$home" > "$environment"
        as_user "$uid" "$environment" "sh $script" || true
    done
    rm -f "$script" "$environment"
}

# The action groups' names are those the integration library writes.
strip_script() {
    cat <<'SCRIPT'
applications="$HOME/.local/share/applications"
for entry in "$applications"/appimagekit_*.desktop; do
    grep -Eqs '^\[Desktop Action Skiffmate-(Remove|Update)-AppImage\]' "$entry" || continue
    kept=$(mktemp "$applications/.skiffmate-XXXXXX") || continue
    if awk '
        /^\[/ { skipping = ($0 ~ /^\[Desktop Action Skiffmate-(Remove|Update)-AppImage\]$/) }
        skipping { next }
        /^Actions=/ && !done {
            n = split(substr($0, 9), names, ";")
            line = ""
            for (i = 1; i <= n; i++)
                if (names[i] != "" && names[i] !~ /^Skiffmate-(Remove|Update)-AppImage$/)
                    line = line names[i] ";"
            done = 1
            if (line != "") print "Actions=" line
            next
        }
        { print }' "$entry" > "$kept" && chmod --reference="$entry" "$kept" && touch -d @1 "$kept" \
            && mv -f "$kept" "$entry"; then
        :
    else
        rm -f "$kept"
    fi
done
SCRIPT
}
