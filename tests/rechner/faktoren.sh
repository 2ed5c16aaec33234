#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner faktoren: the factor overview of the balanced equation, text and JSON, batch, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

# The correction is taken as if accepted: both tables belong to 2*H2 + O2 → 2*H2O.
text_fall "Text" 0 "$(cat <<'ENDE'
2*H2 + O2 → 2*H2O
  Fehlercode: 10 (abweichende oder fehlende Koeffizienten), berechnete Koeffizienten übernommen

Übersicht über die Verbindungen
  Verbindung  Molmasse  Anzahl
  H2            2.0160       2
  O2           31.9980       1
  H2O          18.0150       2

Übersicht der Faktoren
  gefunden ↓ gesucht →      H2      O2     H2O
  H2                    1,0000  7,9360  8,9360
  O2                    0,1260  1,0000  1,1260
  H2O                   0,1119  0,8881  1,0000
ENDE
)" faktoren "H2 + O2 -> H2O"

# The factor table is written row by row: every column as wide as its widest factor, wherever that
# row lies (here the first row's, beyond the diagonal).
text_fall "Spaltenbreiten" 0 "$(cat <<'ENDE'
H2 + Pb → PbH2
  Fehlercode: 0 (keine Fehler gefunden)

Übersicht über die Verbindungen
  Verbindung  Molmasse  Anzahl
  H2            2.0160       1
  Pb          207.2000       1
  PbH2        209.2160       1

Übersicht der Faktoren
  gefunden ↓ gesucht →      H2        Pb      PbH2
  H2                    1,0000  102,7778  103,7778
  Pb                    0,0097    1,0000    1,0097
  PbH2                  0,0096    0,9904    1,0000
ENDE
)" faktoren "H2 + Pb -> PbH2"

aus=$("$rechner" --json faktoren "H2 + O2 -> H2O")
pruefe "JSON" '{"eingabe":"H2 + O2 -> H2O","gleichung":"2*H2 + O2 → 2*H2O","korrigiert":true,"fehlercode":10,"meldungen":[],"abbruch":null,"verbindungen":[{"formel":"H2","molmasse":2.016,"anzahl":2,"ladung":0},{"formel":"O2","molmasse":31.998,"anzahl":1,"ladung":0},{"formel":"H2O","molmasse":18.015,"anzahl":2,"ladung":0}],"faktoren":[[1.0,7.936,8.936],[0.126,1.0,1.126],[0.1119,0.8881,1.0]]}' "$aus"

#         name                    rc  filter                                                    expected
json_fall "ausgeglichen getippt"  0   '[.gleichung, .korrigiert, .fehlercode, .verbindungen[1].anzahl]' '["2*H2 + O2 → 2*H2O",false,0,1]' \
          faktoren "2 H2 + O2 = 2 H2O"
# Refused by the sign check: never balanced, no code, no tables.
json_fall "abgelehnt"             1   '[.fehlercode, .verbindungen, .faktoren, .meldungen[0].art]' '[null,null,null,"fehler"]' \
          faktoren "O3 -> O2"
text_fall "abgelehnt Text"        1   "$(printf 'O3 → O2\n  Meldung: "+"- oder "→"- bzw. "="-Zeichen fehlt in der Gleichung oder steht am Ende der Gleichung.')" \
          faktoren "O3 -> O2"
# A calculation error ends the evaluation: the message, no tables.
json_fall "Abbruch"               1   '[.abbruch, .faktoren]'                                   '["Gleitkommadivision durch Null",null]' \
          faktoren "H2 + 0*O2 -> H2O"
# Not balanceable: the tables of the typed coefficients, as the window shows them, and status 1.
json_fall "nicht ausgleichbar"    1   '[.fehlercode, .korrigiert, [.verbindungen[].anzahl], .faktoren[0][1]]' '[200,false,[1,1,1],2]' \
          faktoren "CO + C2O2 -> CO2"
json_fall "unbekanntes Symbol"    1   '[.meldungen[0].text, .meldungen[0].art]'                 '["Xx bezeichnet kein gültiges Element!","fehler"]' \
          faktoren "Xx + H2 -> H2O"

# One equation per line; a failing line sets the status, every line is answered.
aus=$(printf 'CH4 + O2 -> CO2 + H2O\r\nO3 -> O2\nKMnO4 + HCl -> KCl + MnCl2 + Cl2 + H2O\n' | "$rechner" --json faktoren); rc=$?
pruefe "Stapel" '["CH4 + 2*O2 → CO2 + 2*H2O",[1,2,1,2]]
["O3 → O2",null]
["2*KMnO4 + 16*HCl → 2*KCl + 2*MnCl2 + 5*Cl2 + 8*H2O",[2,16,2,2,5,8]]' "$(echo "$aus" | jq -c '[.gleichung, (.verbindungen // null | if . then map(.anzahl) else null end)]')"
pruefe "Stapel Status" 1 $rc
# Text blocks are separated by one empty line.
aus=$("$rechner" faktoren "2 H2 + O2 -> 2 H2O" "C + O2 -> CO2" | grep -c '^$')
pruefe "Stapel Text" 5 "$aus"
exit $fehler
