#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Molvena needs, when missing. With --programm only those for
# building and running the program (./starten.sh); otherwise also those for the tests, the
# benchmarks and the package and its checks. Further package names may follow.
set -euo pipefail
programm=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev
          fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
pruefung=(libgtest-dev libbenchmark-dev xvfb xauth jq python3-sympy python3-periodictable
          poppler-utils dpkg-dev file lintian desktop-file-utils appstream)
if [ "${1:-}" = "--programm" ]; then
  shift
  pakete=("${programm[@]}" "$@")
else
  pakete=("${programm[@]}" "${pruefung[@]}" "$@")
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
fi
