#!/usr/bin/env bash
# Installs every Debian package the project needs (the list lives in apt-packages.txt)
# and the locales the translation tests use. Safe to run again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/apt-packages.txt")

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# As a user rather than root, the installing goes through sudo (which asks for the password).
as_root=()
if [ "$(id -u)" != 0 ]; then
    as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the Debian packages the build needs: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the translation tests and the demo: German, French and Spanish; Russian,
# Japanese, Arabic and Hebrew for the windows in other scripts and right-to-left.
locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 en_US.UTF-8 ru_RU.UTF-8 ja_JP.UTF-8 ar_EG.UTF-8 he_IL.UTF-8)
available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
generate=no
for l in "${locales[@]}"; do
    grep -qx "$(echo "${l%.UTF-8}.utf8" | tr '[:upper:]' '[:lower:]')" <<<"$available" && continue
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    generate=yes
done
if [ "$generate" = yes ]; then
    "${as_root[@]}" locale-gen >/dev/null
fi
