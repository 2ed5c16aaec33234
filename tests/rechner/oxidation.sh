#!/usr/bin/env bash
# molvena-rechner oxidation and umrechnen: text and JSON output, rules, exit codes.
set -u
rechner=$1
fehler=0
pruefe() { # name, expected, actual
  if [ "$2" != "$3" ]; then echo "FEHLER $1"; echo "  erwartet: $2"; echo "  erhalten: $3"; fehler=1; fi
}

aus=$("$rechner" oxidation H2O 0); rc=$?
pruefe "Text" "$(printf 'Formel: H2O  Gesamtladung: 0\ngefundene Elemente: 2\n  H\t2\t-1,0,1\n  O\t1\t-2,-1,0,1,2\nDurchsuchte Kombinationen: 15\nPassende Kombinationen: 1\npassende Oxidationszahlen gefunden: ja\n  Kombination 11: H 1 O -2')" "$aus"
pruefe "Text rc" 0 $rc

aus=$("$rechner" --json oxidation CuSO4*5H2O 0 --zeilen 2); rc=$?
pruefe "JSON" '{"formel":"CuSO4*5H2O","ladung":"0","gruppen":[{"symbol":"Cu","anzahl":1,"oxidationszahlen":[-2,0,1,2,3,4]},{"symbol":"S","anzahl":1,"oxidationszahlen":[-2,-1,0,1,2,3,4,5,6]},{"symbol":"O","anzahl":4,"oxidationszahlen":[-2,-1,0,1,2]},{"symbol":"H","anzahl":10,"oxidationszahlen":[-1,0,1]},{"symbol":"O","anzahl":5,"oxidationszahlen":[-2,-1,0,1,2]}],"kombinationen":4050,"passend":18,"urteil":"ja","passende":[[-2,1,-1,1,-1],[-2,5,-2,1,-1]]}' "$aus"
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
pruefe "Formelfehler" '{"formel":"co","ladung":"0","fehler":"co bezeichnet kein gültiges Element!"}' "$aus"
pruefe "Formelfehler rc" 1 $rc
"$rechner" oxidation H2O 0 --regeln X >/dev/null 2>&1; pruefe "Regeln falsch" 2 $?
"$rechner" oxidation H2O >/dev/null 2>&1; pruefe "Ladung fehlt" 2 $?

# Conversion between two compounds.
aus=$("$rechner" umrechnen H2O H2 1 10 g g); rc=$?
pruefe "umrechnen Text" "$(printf 'gefundene Verbindung: H2O  molare Masse:     18.01500\ngesuchte Verbindung:  H2  molare Masse:      2.01600\nVerhältnis: 1  stöchiometrischer Faktor:     0,1119\nMenge: 10 g → 0,555 mol\nMenge: 0,555 mol → 1,11900 g')" "$aus"
pruefe "umrechnen rc" 0 $rc
aus=$("$rechner" --json umrechnen H2 H2O 1 22,41383 L g 298,15 K 1013,25 hPa)
pruefe "umrechnen Gas" '{"gefunden":"H2","gesucht":"H2O","molmasse1":"2.01600","molmasse2":"18.01500","verhaeltnis":"1","faktor":"8,9360","menge":"22,41383","einheit":"L Gas","zieleinheit":"g","bedingungen":{"temperatur":"298,15","temperatureinheit":"K","druck":"1013,25","druckeinheit":"hPa"},"mol_gefunden":"0,91615","menge_gesucht":"16,50443","mol_gesucht":"0,916","meldungen":[],"abbruch":null}' "$aus"
aus=$("$rechner" --json umrechnen H2 H2O "" 1 g mL); rc=$?
pruefe "umrechnen Abbruch" '{"gefunden":"H2","gesucht":"H2O","molmasse1":"2.01600","molmasse2":"18.01500","verhaeltnis":"","faktor":"","menge":"1","einheit":"g","zieleinheit":"mL Gas","bedingungen":null,"mol_gefunden":null,"menge_gesucht":null,"mol_gesucht":null,"meldungen":[],"abbruch":"Gleitkommadivision durch Null"}' "$aus"
pruefe "umrechnen Abbruch rc" 1 $rc
"$rechner" umrechnen H2O H2 1 10 Pfund g >/dev/null 2>&1; pruefe "Einheit falsch" 2 $?
exit $fehler
