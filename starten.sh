#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with its data and help into build/release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash werkzeuge/pakete.sh --programm
source werkzeuge/release.sh
release_konfigurieren
cmake --build build/release --target molvena
exec build/release/bin/molvena "$@"
