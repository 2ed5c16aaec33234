#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/release/molvena_<version>_amd64.deb from the optimised tree of
# ./starten.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash werkzeuge/pakete.sh --programm dpkg-dev file
source werkzeuge/release.sh
release_konfigurieren
cmake --build build/release
rm -f build/release/molvena_*.deb
(cd build/release && cpack -G DEB)
