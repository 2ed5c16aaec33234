#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ions and the electron in every command: charges in JSON, the notation Fe^3+ in text, no factor,
# mass or gas volume of the electron, and the messages for bad charges.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

# Text output writes every charge as Fe^3+, whatever the notation typed.
text_fall "masse Text" 0 "$(printf 'Fe^3+:     55,84500 g/mol\n  Fe 1\nSO4^2-:     96,05600 g/mol\n  S 1\n  O 4')" \
          masse "Fe^+3" "SO₄²⁻"
text_fall "gleichung Text" 0 "$(printf 'Fe^3+ + e^- → Fe^2+\n  korrigiert: Fe^3+ + e^- → Fe^2+\n  Fehlercode: 0 (keine Fehler gefunden)\n  Koeffizienten: 1 1 1')" \
          gleichung "Fe³⁺ + e⁻ -> Fe²⁺"
aus=$("$rechner" zusammensetzung "NH4^+1" | head -2)
pruefe "zusammensetzung Text" "$(printf 'Verbindung: NH4^+\nMolmasse: 18,03900 g/mol')" "$aus"
aus=$("$rechner" umrechnen "Cu^+2" "e^-" 1:2 6,35 g g)
pruefe "umrechnen Text" "$(printf 'gefundene Verbindung: Cu^2+  molare Masse:     63.54600\ngesuchte Verbindung:  e^-  molare Masse: \nVerhältnis: 1 : 2 = 0,50000  stöchiometrischer Faktor: \nMenge: 6,35 g → 0,100 mol\nMenge: 0,200 mol →  g')" "$aus"

# JSON: every compound gets "ladung"; the electron has no molar mass and no factor.
json_fall "masse JSON" 0 '[.ladung, .molmasse]' '[-1,118.934]' masse "MnO4^-"
json_fall "zusammensetzung JSON" 0 '[.ladung, (.elemente | length)]' '[-2,2]' zusammensetzung "SO4^2-"
json_fall "gleichung JSON" 0 '[.berechnete_koeffizienten, .gleichungselemente[-1], .matrix1[-1], [.verbindungen[].ladung]]' \
          '[[1,5,8,1,5,4],"Ladung",[-1,2,1,-2,-3,0],[-1,2,1,2,3,0]]' \
          gleichung "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O"
json_fall "faktoren JSON" 0 '[[.verbindungen[] | [.ladung, .molmasse]], .faktoren[1], [.faktoren[][1]]]' \
          '[[[2,63.546],[-1,null],[0,63.546]],[null,null,null],[null,null,null]]' \
          faktoren "Cu^2+ + 2 e^- = Cu"
json_fall "mengen JSON" 0 '[.zeilen[] | [.formel, .ladung, .menge]]' \
          '[["Cu^2+",2,6.35],["e^-",-1,null],["Cu",0,6.35]]' \
          mengen "Cu^2+ + 2 e^- = Cu" "Cu^+2" 6,35 g
# 6,3546 g Cu^2+ are 0,1 mol and take 0,2 mol electrons, shown in mol only; no amount of the
# electron can be given, neither as a mass nor as a gas volume.
json_fall "umsatz JSON" 0 '[.zeilen[] | [.formel, .ladung, .mol, .verbraucht, .theoretisch]]' \
          '[["Cu^2+",2,0.1,6.3546,null],["e^-",-1,0.2,null,null],["Cu",0,null,null,6.3546]]' \
          umsatz "Cu^2+ + 2 e^- = Cu" "Cu^+2" 6,3546 g
json_fall "umsatz Elektron als Gas" 1 '.fehler' \
          '"\"e^-\" hat keine molare Masse: Mengen dieser Verbindung lassen sich weder als Masse noch als Gasvolumen angeben; ihre Stoffmenge steht in der Spalte \"Stoffmenge in mol\"."' \
          umsatz "Cu^2+ + 2 e^- = Cu" "Cu^2+" 6,3546 g "e^-" 1 L
json_fall "faktor JSON" 0 '[.ladung1, .ladung2, .molmasse2, .faktor]' '[2,-1,null,null]' faktor "Cu^2+" "e^-"
json_fall "umrechnen JSON" 0 '[.ladung1, .ladung2, .mol_gefunden, .menge_gesucht, .mol_gesucht]' \
          '[2,-1,0.1,null,0.2]' umrechnen "Cu^2+" "e^-" 1:2 6,35 g "L Gas"
json_fall "umrechnen vom Elektron" 0 '[.mol_gefunden, .menge_gesucht, .mol_gesucht, .abbruch]' \
          '[null,null,null,null]' umrechnen "e^-" "Cu^2+" 2:1 1 g g

# The formula check takes the charge of the formula; a different one typed gets a note.
json_fall "oxidation JSON" 0 '[.ladung, .passend, .hinweis]' \
          '[-2,2,"Die Formel trägt die Ladung -2, eingegeben ist 0. Die Gesamtladung der Formel wird verwendet."]' \
          oxidation "SO4^2-" 0 --regeln O
json_fall "oxidation gleich" 0 '[.ladung, .hinweis]' '[1,null]' oxidation "NH4^+" 1

# Bad charges: a German message and status 1, never a crash.
while IFS='|' read -r formel meldung; do
  json_fall "falsch $formel" 1 '.fehler' "\"$meldung\"" masse "$formel"
done <<'FAELLE'
Fe^2+O|Fehler in der Formel: eine Ladung steht nur am Ende der Formel (z. B. Fe^3+).
Fe3+|Fehler in der Formel: Vorzeichen ohne \"^\" - eine Ladung wird so geschrieben: Fe^3+.
Fe^3|Fehler in der Formel: nach \"^\" fehlt das Vorzeichen der Ladung (z. B. Fe^3+).
Fe^0+|Fehler in der Formel: die Ladung muss zwischen 1 und 99 liegen.
Fe^100+|Fehler in der Formel: die Ladung muss zwischen 1 und 99 liegen.
CuSO4*5H2O^2+|Fehler in der Formel: ein Hydratteil (mit \"*\") kann keine Ladung tragen.
e^-|Das Elektron e^- hat keine Atome und keine molare Masse: es steht nur in Reaktionsgleichungen.
FAELLE
exit $fehler
