#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner as a whole: --version, --hilfe with a working example per command, the man page.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"
handbuch="$(dirname "$0")/../../src/rechner/molvena-rechner.1.in"

aus=$("$rechner" --version); rc=$?
[[ "$aus" =~ ^molvena-rechner\ [0-9]+\.[0-9]+ ]] || pruefe "Version" "molvena-rechner N.N" "$aus"
pruefe "Version Status" 0 $rc

hilfe=$("$rechner" --hilfe); rc=$?
pruefe "Hilfe Status" 0 $rc
befehle=$(echo "$hilfe" | sed -n 's/^  \([a-z]\+\) .*/\1/p')
pruefe "Befehle" "faktor faktoren gleichung masse mengen oxidation umrechnen umsatz zusammensetzung" "$(echo $befehle)"
for b in $befehle; do
  # Every command has an example in the help, and the example runs without error.
  beispiel=$(echo "$hilfe" | sed -n "s/^      Beispiel: molvena-rechner \($b .*\)/\1/p")
  if [ -z "$beispiel" ]; then pruefe "Beispiel $b" "ein Beispiel" ""; continue; fi
  eval "\"\$rechner\" $beispiel" >/dev/null 2>&1; pruefe "Beispiel $b läuft: $beispiel" 0 $?
  eval "\"\$rechner\" --json $beispiel" | jq -e . >/dev/null 2>&1; pruefe "Beispiel $b JSON" 0 $?
  # The man page describes every command.
  grep -q "^\.BI $b " "$handbuch"; pruefe "Handbuch $b" 0 $?
done
exit $fehler
