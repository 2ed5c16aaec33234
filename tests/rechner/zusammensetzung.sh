#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner zusammensetzung: the composition table, text and JSON, batch, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

text_fall "Text" 0 "$(cat <<'ENDE'
Verbindung: H2O
Molmasse: 18,01500 g/mol

  Symbol  Element      Anzahl  %-Anteil  Element → Verbindung  Verbindung → Element
  H       Wasserstoff       2    11,191               8,93601               0,11191
  O       Sauerstoff        1    88,809               1,12601               0,88809
ENDE
)" zusammensetzung H2O

# A count of 0 has no element-to-compound factor; with M = 0 there is neither share nor factor.
text_fall "Anzahl 0" 0 "$(cat <<'ENDE'
Verbindung: H0O
Molmasse: 15,99900 g/mol

  Symbol  Element      Anzahl  %-Anteil  Element → Verbindung  Verbindung → Element
  H       Wasserstoff       0     0,000                                     0,00000
  O       Sauerstoff        1   100,000               1,00000               1,00000
ENDE
)" zusammensetzung H0O

#         name              rc  filter                                                             expected
json_fall "JSON"            0   '[.molmasse, (.elemente[] | [.symbol, .element, .anzahl, (.anteil*1000|round), (.element_zu_verbindung*1e5|round), (.verbindung_zu_element*1e5|round)])]' \
          '[18.015,["H","Wasserstoff",2,11191,893601,11191],["O","Sauerstoff",1,88809,112601,88809]]'  zusammensetzung H2O
json_fall "Hydrat"          0   '[[.elemente[] | .symbol, .anzahl], ([.elemente[].verbindung_zu_element] | add * 1e9 | round)]' \
          '[["Cu",1,"S",1,"O",9,"H",10],1000000000]'  zusammensetzung "CuSO4*5H2O"
json_fall "M = 0"           0   '.elemente'   '[{"symbol":"H","element":"Wasserstoff","anzahl":0,"anteil":null,"element_zu_verbindung":null,"verbindung_zu_element":null}]' \
          zusammensetzung H0
json_fall "Formelfehler"    1   '[.molmasse, .elemente, .fehler]'   '[null,null,"Xx bezeichnet kein gültiges Element!"]'  zusammensetzung Xx2
text_fall "Formelfehler Text" 1 "$(printf 'Verbindung: (H2O\n  Fehler: Fehler in der Formel: ungleiche Anzahl von Klammer "auf" und "zu".')" zusammensetzung "(H2O"

# One formula per line, each answered; an error anywhere sets the status.
aus=$(printf 'NaCl\r\nnacl\nK4[Fe(CN)6]\n' | "$rechner" --json zusammensetzung); rc=$?
pruefe "Stapel" '["NaCl",["Na","Cl"]]
["nacl",null]
["K4[Fe(CN)6]",["K","Fe","C","N"]]' "$(echo "$aus" | jq -c '[.formel, (.elemente // null | if . then map(.symbol) else null end)]')"
pruefe "Stapel Status" 1 $rc
exit $fehler
