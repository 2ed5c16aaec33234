#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner oxidation: text and JSON output, rules, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

aus=$("$rechner" oxidation H2O 0); rc=$?
pruefe "Text" "$(printf 'Formel: H2O  Gesamtladung: 0\ngefundene Elemente: 2\n  H\t2\t-1,0,1\n  O\t1\t-2,-1,0,1,2\nDurchsuchte Kombinationen: 15\nPassende Kombinationen: 1\npassende Oxidationszahlen gefunden: ja\n  Kombination 11: H 1 O -2')" "$aus"
pruefe "Text rc" 0 $rc

aus=$("$rechner" --json oxidation CuSO4*5H2O 0 --zeilen 2); rc=$?
pruefe "JSON" '{"formel":"CuSO4*5H2O","ladung":0,"hinweise":[],"gruppen":[{"symbol":"Cu","anzahl":1,"oxidationszahlen":[-2,0,1,2,3,4]},{"symbol":"S","anzahl":1,"oxidationszahlen":[-2,-1,0,1,2,3,4,5,6]},{"symbol":"O","anzahl":4,"oxidationszahlen":[-2,-1,0,1,2]},{"symbol":"H","anzahl":10,"oxidationszahlen":[-1,0,1]},{"symbol":"O","anzahl":5,"oxidationszahlen":[-2,-1,0,1,2]}],"kombinationen":4050,"passend":18,"urteil":"ja","passende":[[-2,1,-1,1,-1],[-2,5,-2,1,-1]]}' "$aus"
pruefe "JSON rc" 0 $rc

# The figures were checked against an independent count over the shipped lists.
# Rules: all on by default, a subset by --regeln, none by an empty list.
passend() { "$rechner" --json oxidation "$@" | sed -E 's/.*"passend":([0-9]+),"urteil":"([a-z]+)".*/\1 \2/'; }
pruefe "Regeln alle" "0 nein" "$(passend NaH 0)"
pruefe "Regeln O,A" "1 ja" "$(passend NaH 0 --regeln O,A)"
pruefe "Regeln H" "1 ja" "$(passend NaH 0 --regeln H)"
pruefe "Regeln keine" "3 ja" "$(passend CH4 0 --regeln '')"
pruefe "Regeln alle CH4" "1 ja" "$(passend CH4 0)"
pruefe "Ladung 02" "0 nein" "$(passend H2O 02)"
pruefe "Ladung -0" "0 nein" "$(passend H2O -0)"
pruefe "Ion" "2 ja" "$(passend SO4 -2)"

# More than 10^12 combinations: counted, not enumerated.
aus=$("$rechner" --json oxidation CH3CH2CH2CH2CH2CH2CH2CH2CH2CH3 0 --regeln '' --zeilen 1 |
      sed -E 's/.*"kombinationen":([0-9]+),"passend":([0-9]+),"urteil":"(ja|nein)","passende":(.*)\}$/\1 \2 \3 \4/')
pruefe "gross" "205891132094649 8137408448133 ja [[-4,-1,-4,-1,-4,-1,-4,-1,-4,-1,4,1,4,1,4,1,4,1,4,1]]" "$aus"

aus=$("$rechner" --json oxidation co 0); rc=$?
pruefe "Formelfehler" '{"formel":"co","ladung":0,"fehler":"co bezeichnet kein gültiges Element!"}' "$aus"
pruefe "Formelfehler rc" 1 $rc
"$rechner" oxidation H2O 0 --regeln X >/dev/null 2>&1; pruefe "Regeln falsch" 2 $?
"$rechner" oxidation H2O >/dev/null 2>&1; pruefe "Ladung fehlt" 2 $?
# The charge as the formula check's field takes it: what it refuses is a usage error; what it takes
# but no sum is written as matches nothing, and JSON has no number for it.
for ladung in x 1a +2 " 1" 2-; do
  "$rechner" oxidation H2O "$ladung" >/dev/null 2>&1; pruefe "Ladung '$ladung' abgelehnt" 2 $?
done
for ladung in 02 -0 - ""; do
  aus=$("$rechner" --json oxidation H2O "$ladung" | jq -c '[.ladung, .passend, .urteil]'); rc=$?
  pruefe "Ladung '$ladung' passt zu nichts" '[null,0,"nein"]' "$aus"
done
pruefe "Ladung der leeren Formel" '{"ladung":0,"kombinationen":0}' \
  "$("$rechner" --json oxidation "" 0 | jq -c '{ladung, kombinationen}')"

exit $fehler
