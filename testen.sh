#!/usr/bin/env bash
# Builds Molvena into build/ (warnings are errors) and runs every test: engine, calculator and
# window tests, then the engine tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets over their corpora for a short while (a crash, a sanitizer report or an input
# that runs longer than a minute under the sanitizers fails the run).
set -euo pipefail
cd "$(dirname "$0")"
bash werkzeuge/pakete.sh clang libclang-rt-14-dev
jobs=$(nproc)

cmake -S . -B build -G Ninja -DMOLVENA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== Engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/san -G Ninja -DMOLVENA_WERROR=ON -DMOLVENA_SANITIZER=ON -DMOLVENA_OBERFLAECHE=OFF \
  -DMOLVENA_BENCH=OFF >/dev/null
cmake --build build/san -j "$jobs" --target kern_tests molvena-rechner
(cd build/san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

echo "== Fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DMOLVENA_FUZZ=ON -DMOLVENA_OBERFLAECHE=OFF \
  -DMOLVENA_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
for ziel in build/fuzz/bin/fuzz_*; do
  name=$(basename "$ziel"); name=${name#fuzz_}
  korpus=fuzz/korpus/$name
  mkdir -p "build/fuzz/neu/$name"
  echo "-- $name"
  "$ziel" -max_total_time=20 -timeout=60 -rss_limit_mb=2048 -print_final_stats=0 \
    "build/fuzz/neu/$name" "$korpus" 2>&1 | tail -n 2
done
echo "Alle Tests bestanden."
