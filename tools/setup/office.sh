#!/usr/bin/env bash
# Puts the composer's defaults for LibreOffice (libreoffice-defaults.xcd: no "Tip of the day" in a new
# profile) into LibreOffice's shared configuration folder, where every user's LibreOffice reads them.
# That folder is the system's: as root it is written directly, otherwise through sudo; where neither
# works, LibreOffice keeps its own defaults and the start goes on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
registry=/etc/libreoffice/registry
[ -d "$registry" ] || exit 0
target="$registry/dqx-defaults.xcd"
cmp -s "$here/libreoffice-defaults.xcd" "$target" && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo install -m 644 "$here/libreoffice-defaults.xcd" "$target" ||
    echo "LibreOffice's defaults were not installed (no rights for $registry)."
