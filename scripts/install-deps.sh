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

# German, French and Spanish locales for the translation tests and the demo.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
    for l in de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 en_US.UTF-8; do
        grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >> /etc/locale.gen
    done
    locale-gen >/dev/null
fi
