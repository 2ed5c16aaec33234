#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says so in one line and ends with a non-zero code.
programm="$1"
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" 2>&1)
code=$?
[ "$code" -ne 0 ] || { echo "Rückgabewert 0 ohne Anzeige"; exit 1; }
[ "$(printf '%s\n' "$ausgabe" | wc -l)" -eq 1 ] || { echo "mehr als eine Zeile: $ausgabe"; exit 1; }
printf '%s\n' "$ausgabe" | grep -q 'keine Anzeige gefunden' || { echo "unerwartet: $ausgabe"; exit 1; }
# An unreachable display ends the same way, not with Qt's plugin error.
ausgabe=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 "$programm" 2>&1)
code=$?
[ "$code" -ne 0 ] && [ "$ausgabe" = "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" 2>&1)" ] ||
    { echo "unerreichbare Anzeige: $code $ausgabe"; exit 1; }
