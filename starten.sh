#!/usr/bin/env bash
# Builds Molvena into build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
bash werkzeuge/pakete.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
if [ -x build/bin/molvena ]; then
  exec build/bin/molvena "$@"
else
  exec build/bin/molvena-rechner masse "CuSO4*5H2O" "K4[Fe(CN)6]"
fi
