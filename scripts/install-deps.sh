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
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the translation tests and the demo: German, French and Spanish; Russian,
# Japanese, Arabic and Hebrew for the windows in other scripts and right-to-left.
locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 en_US.UTF-8 ru_RU.UTF-8 ja_JP.UTF-8 ar_EG.UTF-8 he_IL.UTF-8)
available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')
generate=no
for l in "${locales[@]}"; do
    grep -qx "$(echo "${l%.UTF-8}.utf8" | tr '[:upper:]' '[:lower:]')" <<<"$available" && continue
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >> /etc/locale.gen
    generate=yes
done
if [ "$generate" = yes ]; then
    locale-gen >/dev/null
fi
