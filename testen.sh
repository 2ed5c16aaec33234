#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Molvena and runs every test:
# - the run command ./starten.sh without a display, before and after the test build: it must build
#   without a compiler warning and end with the program's one-line message, whatever ran before;
# - the test build in build/ (warnings are errors) with the engine, calculator and window tests;
# - the Debian package with lintian, desktop-file-validate and appstreamcli, and the installed
#   program from it;
# - every test again, the windows included, under AddressSanitizer and UndefinedBehaviorSanitizer;
# - the fuzz targets over their corpora for a short while (a crash, a sanitizer report or an input
#   that runs longer than a minute under the sanitizers fails the run).
set -euo pipefail
cd "$(dirname "$0")"
bash werkzeuge/pakete.sh clang libclang-rt-14-dev
jobs=$(nproc)

start_ohne_anzeige() {
  local ausgabe code letzte
  echo "== ./starten.sh ohne Anzeige, $1"
  set +e
  ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./starten.sh 2>&1)
  code=$?
  set -e
  letzte=$(printf '%s\n' "$ausgabe" | tail -n 1)
  if [ "$code" -ne 1 ] || [[ "$letzte" != "Molvena braucht eine grafische Oberfläche: keine Anzeige gefunden"* ]] ||
    grep -qi "warning" <<<"$ausgabe"; then
    printf '%s\n' "$ausgabe" | tail -n 40
    echo "./starten.sh $1: Rückgabewert $code, erwartet 1 mit der Meldung des Programms und ohne Warnung"
    exit 1
  fi
  echo "$letzte"
}

start_ohne_anzeige "vor dem Testbau"

echo "== Testbau"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVENA_WERROR=ON -DMOLVENA_SANITIZER=OFF \
  -DMOLVENA_FUZZ=OFF -DMOLVENA_OBERFLAECHE=ON -DMOLVENA_TESTS=ON -DMOLVENA_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

start_ohne_anzeige "nach dem Testbau"

echo "== Debian-Paket und installiertes Programm"
bash werkzeuge/paket.sh
bash tests/installation/pruefen.sh build/release/molvena_*_amd64.deb build/pruefer

echo "== Alle Tests unter AddressSanitizer und UndefinedBehaviorSanitizer (Engine, Rechner, Fenster)"
cmake -S . -B build/san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVENA_WERROR=ON -DMOLVENA_SANITIZER=ON \
  -DMOLVENA_FUZZ=OFF -DMOLVENA_OBERFLAECHE=ON -DMOLVENA_TESTS=ON -DMOLVENA_BENCH=OFF >/dev/null
cmake --build build/san -j "$jobs"
unterdrueckungen=$PWD/tests/lsan-unterdrueckungen.txt
(cd build/san && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$unterdrueckungen UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

echo "== Fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVENA_WERROR=OFF \
  -DMOLVENA_SANITIZER=OFF -DMOLVENA_FUZZ=ON -DMOLVENA_OBERFLAECHE=OFF -DMOLVENA_TESTS=OFF -DMOLVENA_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
for ziel in build/fuzz/bin/fuzz_*; do
  name=$(basename "$ziel"); name=${name#fuzz_}
  korpus=fuzz/korpus/$name
  mkdir -p "build/fuzz/neu/$name"
  # The short-input targets mutate texts of up to 128 bytes; fuzz_lang expands its own.
  laenge=()
  [[ $name == lang ]] || laenge=(-max_len=128)
  echo "-- $name"
  # Reports without allocation stacks and a small quarantine: a fifth more inputs a second. A
  # finding's input, run again alone, gives the full report.
  # Plain input scheduling (-entropic=0): over a campaign's corpus the default scheduling spends most
  # of a short run re-weighting its rare features (the equation target ran a quarter of its inputs a
  # second). Campaigns keep the default, which pays off over hours.
  ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=16 \
    "$ziel" "${laenge[@]}" -entropic=0 -max_total_time=20 -timeout=60 -rss_limit_mb=2048 \
      -print_final_stats=0 -dict=fuzz/woerter.dict "build/fuzz/neu/$name" "$korpus" 2>&1 | tail -n 2
done
echo "Alle Tests bestanden."
