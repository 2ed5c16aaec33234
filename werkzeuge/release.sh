# SPDX-License-Identifier: GPL-3.0-or-later
# Configures build/release, the optimised tree of ./starten.sh and of the package. Every option
# is set here on each run, so no option cached by another build can change this one.
release_konfigurieren() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVENA_WERROR=OFF \
    -DMOLVENA_SANITIZER=OFF -DMOLVENA_FUZZ=OFF -DMOLVENA_OBERFLAECHE=ON -DMOLVENA_TESTS=OFF \
    -DMOLVENA_BENCH=OFF "$@" >/dev/null
}
