#!/bin/bash
# Shows the binfmt_misc interpreter at work on a freshly built AppImage:
#
#   run-demo.sh <build-dir> <work-dir>
#
# The AppImage (a dynamically linked 64-bit test runtime with a squashfs payload) is built in
# <work-dir>. The interpreter is registered for type-2 AppImages in a private binfmt_misc
# instance (own user and mount namespace), and the AppImage is executed directly. Where the
# machine refuses that, the interpreter is called with the AppImage's path instead.
# Exits 0 only when the AppImage ran, saw its own path behind /proc/self/exe and its exit
# code came back through the interpreter.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 <build-dir> <work-dir>" >&2
    exit 2
fi

build_dir=$(realpath "$1")
work_dir=$(realpath "$2")
source_dir=$(realpath "$(dirname "$0")/../..")
interpreter="$build_dir/bin/binfmt-bypass/binfmt-bypass-interpreter"
runtime="$build_dir/bin/fixtures/fixture-runtime-dyn64"
appimage="$work_dir/Demo.AppImage"
expected_exit=7

# step run inside the private namespace: register, then execute the AppImage itself
if [[ "${3:-}" == "--inside-namespace" ]]; then
    if ! mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null; then
        echo "binfmt_misc cannot be mounted in a user namespace on this machine"
        exit 100
    fi
    if ! printf ':skiffmate-demo:M:8:AI\\x02::%s:' "$interpreter" > /proc/sys/fs/binfmt_misc/register; then
        echo "the private binfmt_misc instance refused the registration"
        exit 100
    fi
    echo "Registered $interpreter for \"AI\\x02\" at offset 8 in a private binfmt_misc instance"
    echo "Executing $appimage directly"
    set +e
    "$appimage" demo-argument "--exit=$expected_exit" > "$work_dir/report.txt"
    echo $? > "$work_dir/status.txt"
    exit 0
fi

for needed in "$interpreter" "$runtime"; do
    if [[ ! -x "$needed" ]]; then
        echo "missing $needed: build the project first" >&2
        exit 1
    fi
done

mkdir -p "$work_dir"
rm -f "$appimage" "$work_dir/report.txt" "$work_dir/status.txt"
python3 "$source_dir/tests/fixtures/make_appimage.py" --runtime "$runtime" --output "$appimage" \
    --name Demo --payload-size 1048576
chmod 755 "$appimage"
echo "Built $appimage ($(stat -c %s "$appimage") bytes, runtime $(stat -c %s "$runtime") bytes)"

# a Skiffmate launcher installed here would take the AppImage over; the demo is about the bypass
if [[ -x /usr/bin/Skiffmate ]]; then
    export SKIFFMATE_DISABLE=1
    echo "SKIFFMATE_DISABLE=1: /usr/bin/Skiffmate is installed, but the interpreter is to run the AppImage itself"
fi

set +e
namespace_output=$(unshare --user --map-root-user --mount "$0" "$build_dir" "$work_dir" --inside-namespace 2>&1)
namespace_status=$?
set -e
if [[ $namespace_status -eq 0 ]]; then
    echo "$namespace_output"
else
    reason=${namespace_output:-"unshare failed with status $namespace_status"}
    echo "No private binfmt_misc here ($reason);"
    echo "calling the interpreter with the AppImage's path instead: $interpreter $appimage"
    set +e
    "$interpreter" "$appimage" demo-argument "--exit=$expected_exit" > "$work_dir/report.txt"
    echo $? > "$work_dir/status.txt"
    set -e
fi

status=$(cat "$work_dir/status.txt")
report_value() {
    sed -n "s/^$1=//p" "$work_dir/report.txt" | head -n 1
}
readlink_seen=$(report_value readlink)
echo "Inside the runtime:"
echo "  argv[0]                    = $(report_value 'argv\[0\]')"
echo "  LD_PRELOAD (at start)      = $(report_value LD_PRELOAD)"
echo "  TARGET_APPIMAGE            = $(report_value TARGET_APPIMAGE)"
echo "  readlink(\"/proc/self/exe\") = $readlink_seen"
echo "  realpath(\"/proc/self/exe\") = $(report_value realpath)"
echo "Exit code through the interpreter: $status (the AppImage was asked for $expected_exit)"

if [[ "$readlink_seen" == "$appimage" && "$status" == "$expected_exit" ]]; then
    echo "OK: /proc/self/exe was redirected to the AppImage and its exit code came back"
    exit 0
fi
echo "FAILED: expected /proc/self/exe -> $appimage and exit code $expected_exit" >&2
exit 1
