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

# The JSON section of the man page names every key a command writes, in the order written: the
# keys of the object in the command's entry, the keys of nested objects there or in the shared
# entries before the first command. A command's entry starts with its name as the tag of a .TP
# outside any .RS block; keys are the bold words of .B and .BR lines (quoted roman text left out).
befehlsmuster=$(echo $befehle | tr ' ' '|')
abschnitt() { # befehl, or "" for the shared entries: their bold words, one per line
  sed -n '/^\.SH JSON-AUSGABE/,/^\.SH /p' "$handbuch" |
    awk -v b="$1" -v m="^\\.B ($befehlsmuster)$" '
      /^\.RS/ { tiefe++ }
      /^\.RE/ { tiefe-- }
      tiefe == 0 && vorher == ".TP" && $0 ~ m { eintrag = $2 }
      { vorher = $0 }
      eintrag == b' |
    sed -n 's/^\.BR\? //p' | sed 's/"[^"]*"//g' | tr -s ' ' '\n'
}
fehlt_in_folge() { # keys, words: prints the first key not found after the ones before it
  awk -v k="$1" 'BEGIN { n = split(k, s, " "); i = 1 } i <= n && $0 == s[i] { i++ }
                 END { if (i <= n) print s[i] }' <<<"$2"
}
gemeinsam=$(abschnitt "")
json_beispiele=(
  'masse "CuSO4*5H2O" Xx'
  'zusammensetzung H2O C0 Xx'
  'faktor H2 H2O 2 1'
  'gleichung "H2 + O2 -> H2O" "H2 O2" "Fe^3+ + e^- -> Fe^2+"'
  'faktoren "CH4 + O2 -> CO2 + H2O" "H2 + Xx -> H2O" "H2 O2"'
  'mengen "2 H2 + O2 -> 2 H2O" H2 4,032 g --einheit O2=L --bedingungen 25 C 1013,25 hPa'
  'mengen "2 H2 + O2 -> 2 H2O" N2 4 g'
  'umsatz "2 H2 + O2 -> 2 H2O" H2 4 g O2 40 g --ausbeute H2O 30 g --bedingungen 25 C 1 bar'
  'umrechnen H2 O2 2:1 4,032 g L 25 C 1013,25 hPa'
  'oxidation "SO4^2-" 0'
  'oxidation Xx 0'
)
for beispiel in "${json_beispiele[@]}"; do
  b=${beispiel%% *}
  aus=$(eval "\"\$rechner\" --json $beispiel" 2>/dev/null)
  [ -n "$aus" ] || { pruefe "Handbuch JSON: $beispiel" "eine Ausgabe" ""; continue; }
  eigene=$(abschnitt "$b")
  while IFS= read -r schluessel; do
    pruefe "Handbuch JSON $b: Schlüssel in der Reihenfolge ($schluessel)" "" \
      "$(fehlt_in_folge "$schluessel" "$eigene")"
  done < <(jq -r 'keys_unsorted | join(" ")' <<<"$aus" | sort -u)
  while IFS= read -r schluessel; do
    pruefe "Handbuch JSON $b: innere Schlüssel in der Reihenfolge ($schluessel)" "" \
      "$(fehlt_in_folge "$schluessel" "$gemeinsam"$'\n'"$eigene")"
  done < <(jq -r '[.. | objects] | .[1:][] | keys_unsorted | join(" ")' <<<"$aus" | sort -u)
done
exit $fehler
