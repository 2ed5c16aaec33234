#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner gleichung and faktor: text and JSON output, arrows typed in a terminal, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

aus=$("$rechner" gleichung "H2 + O2 -> H2O"); rc=$?
pruefe "Text" "$(printf 'H2 + O2 → H2O\n  Meldung: Bei der Überprüfung abweichende oder fehlende Koeffizienten gefunden. Berechnete Koeffizienten übernehmen?\n  korrigiert: 2*H2 + O2 → 2*H2O\n  Fehlercode: 10 (abweichende oder fehlende Koeffizienten)\n  Koeffizienten: 2 1 2')" "$aus"
pruefe "Text rc" 0 $rc

# One equation per line; every arrow spelling; the refused one sets the exit code.
roh=$(printf '2 H2 + O2 = 2 H2O\r\nNaCl + AgNO3 --> AgCl + NaNO3\nCO + C2O2 > CO2\nO3 -> O2\n' |
  "$rechner" --json gleichung); rc=$?
aus=$(echo "$roh" | jq -c '[.ausgangsgleichung, .stand, .fehlercode, .berechnete_koeffizienten, .exakt_ausgeglichen]')
pruefe "Stapel" '["2*H2 + O2 → 2*H2O","vollstaendig",0,[2,1,2],false]
["NaCl + AgNO3 → AgCl + NaNO3","vollstaendig",0,[1,1,1,1],true]
["CO + C2O2 → CO2","vollstaendig",200,[1,null,null],false]
["O3 → O2","abgelehnt",null,[],false]' "$aus"
pruefe "Stapel rc" 1 "$rc"

# A refused equation was never balanced: no code, neither in JSON nor as a text line.
json_fall "abgelehnt JSON" 1 '[.stand, .fehlercode, .fehlercode_text, .meldungen[0].art]' '["abgelehnt",null,null,"fehler"]' \
          gleichung "O3 -> O2"
text_fall "abgelehnt Text" 1 "$(printf 'O3 → O2\n  Meldung: "+"- oder "→"- bzw. "="-Zeichen fehlt in der Gleichung oder steht am Ende der Gleichung.')" \
          gleichung "O3 -> O2"

# The whole evaluation as JSON: numbers as numbers, texts only for formulas, equations and messages.
aus=$("$rechner" --json gleichung "2 H2 + O2 -> 2 H2O" | jq -c '[.verbindungen[2], .gleichungselemente, .matrix1, .summen1, .matrix2, .matrix3, .summen3, .korrigierte_gleichung, .verhaeltnis, .meldungen, .faktorenuebersicht.verbindungen[2], .faktorenuebersicht.faktoren]')
pruefe "JSON" '[{"formel":"H2O","koeffizient":2,"seite":"rechts","molmasse":18.015,"ladung":0},["H","O"],[[2,0,-2],[0,2,-1]],[0,1],[[2,0,2],[0,2,1]],[[4,0,-4],[0,2,-2]],[0,0],"2*H2 + O2 → 2*H2O",{"menge1":2,"menge2":1,"verhaeltnis":2},[],{"formel":"H2O","molmasse":18.015,"anzahl":2,"ladung":0},[[1,7.936,8.936],[0.126,1,1.126],[0.1119,0.8881,1]]]' "$aus"
# A coefficient typed with a leading zero is the number, but not as the program writes it: code 10.
aus=$("$rechner" --json gleichung "02 H2 + O2 -> 2 H2O" | jq -c '[.verbindungen[0].koeffizient, .fehlercode, .ausgangsgleichung]')
pruefe "JSON 02" '[2,10,"02*H2 + O2 → 2*H2O"]' "$aus"
# No padded number in any line of the batch.
aus=$(printf '2 H2 + O2 -> 2 H2O\nH2O + H2 -> O2\nCO + C2O2 -> CO2\nFe^3+ + e^- -> Fe^2+\n' | "$rechner" --json gleichung |
  jq -c '[.. | strings | select(test("^ *-?[0-9]+([.,][0-9]+)? *$"))] | length')
pruefe "JSON ohne Zahltexte" "$(printf '0\n0\n0\n0')" "$aus"

aus=$("$rechner" --json gleichung "H2O + H2 -> O2" | jq -c '[.fehlercode, .fehlercode_text, .meldungen[0].art, .summen3]')
pruefe "Code 1000" '[1000,"Eine der Summen ist nach der Berechnung ungleich Null.","frage_ok",[8,0]]' "$aus"

aus=$("$rechner" --json gleichung "H2 + 0*O2 -> H2O" | jq -c '[.stand, .fehlercode, .abbruch != null]')
pruefe "Abbruch" '["abgebrochen",200,true]' "$aus"

aus=$("$rechner" --json gleichung "99999999999 H2 + O2 -> H2O" | jq -c '[.stand, .fehlercode, .abbruch, .abbruch_bei_nein]')
pruefe "Abbruch bei Nein" '["vollstaendig",10,null,"Integerüberlauf"]' "$aus"

aus=$("$rechner" faktor H2 H2O 2 1); rc=$?
pruefe "Faktor" "$(printf 'Verbindung 1 (gefunden): H2  molare Masse:      2.01600\nVerbindung 2 (gesucht):  H2O  molare Masse:     18.01500\nVerhältnis: 2 : 1 =    2,00000\nstöchiometrischer Faktor:     4,4680')" "$aus"
pruefe "Faktor rc" 0 $rc

aus=$("$rechner" --json faktor H2 H2O x 2 | jq -c '[.menge1, .verhaeltnis, .faktor, .meldungen]')
pruefe "Faktor Zahlenfehler" '[1,0.5,17.872,["Bitte nur Zahlen eingeben"]]' "$aus"
# A zero amount 2 fails; ratio and factor stay as the first amount left them.
aus=$("$rechner" --json faktor H2 H2O 1 0); rc=$?
pruefe "Faktor durch Null" '[8.936,1,0]' "$(echo "$aus" | jq -c '[.faktor, .verhaeltnis, .menge2]')"
pruefe "Faktor durch Null rc" 1 $rc
# The ratio 0 shows in the ratio field, the factor of the ratio 1 stays.
aus=$("$rechner" --json faktor H2 H2O 0 2 | jq -c '[.faktor, .verhaeltnis, .abbruch != null]')
pruefe "Faktor Verhältnis Null" '[8.936,0,true]' "$aus"
# A found compound of molar mass 0: no factor at all.
aus=$("$rechner" --json faktor Xx H2O 2>/dev/null | jq -c '[.faktor, .abbruch != null]')
pruefe "Faktor Molmasse Null" '[null,true]' "$aus"
"$rechner" faktor H2 >/dev/null 2>&1; pruefe "Faktor Aufruf" 2 $?

# An equation of 301 compounds: the factor table of 302 x 302 cells leaves in blocks, still one line
# of JSON per equation, the next equation's line after it.
viele=$(for i in $(seq 1 298); do printf 'C%dH%d + ' "$i" $((2 * i + 2)); done; printf 'O2 -> CO2 + H2O')
aus=$(printf '%s\nH2 + O2 -> H2O\n' "$viele" | "$rechner" --json gleichung)
pruefe "Große Faktortabelle Zeilen" 2 "$(printf '%s\n' "$aus" | wc -l)"
pruefe "Große Faktortabelle" '[301,301,"C298H598",1]' \
  "$(printf '%s\n' "$aus" | head -1 | jq -c '.faktorenuebersicht | [(.faktoren | length), (.faktoren[300] | length), .verbindungen[297].formel, .faktoren[4][4]]')"
exit $fehler
