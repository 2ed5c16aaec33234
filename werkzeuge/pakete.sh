#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Molvena need, when missing.
set -euo pipefail
pakete=(cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev rapidjson-dev
        qt6-base-dev libgl-dev xvfb xauth fonts-dejavu-core fonts-liberation2 qt6-translations-l10n jq "$@")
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
