#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner umrechnen: text and JSON output, ratios, units and conditions, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

# Conversion between two compounds.
aus=$("$rechner" umrechnen H2O H2 1 10 g g); rc=$?
pruefe "umrechnen Text" "$(printf 'gefundene Verbindung: H2O  molare Masse:     18.01500\ngesuchte Verbindung:  H2  molare Masse:      2.01600\nVerhältnis: 1  stöchiometrischer Faktor:     0,1119\nMenge: 10 g → 0,555 mol\nMenge: 0,555 mol → 1,11900 g')" "$aus"
pruefe "umrechnen rc" 0 $rc
aus=$("$rechner" --json umrechnen H2 H2O 1 22,41383 L g 298,15 K 1013,25 hPa)
pruefe "umrechnen Gas" '{"gefunden":"H2","gesucht":"H2O","ladung1":0,"ladung2":0,"molmasse1":2.016,"molmasse2":18.015,"verhaeltnis":1.0,"faktor":8.936,"menge":22.41383,"einheit":"L Gas","zieleinheit":"g","bedingungen":{"temperatur":298.15,"temperatureinheit":"K","druck":1013.25,"druckeinheit":"hPa"},"mol_gefunden":0.91615,"menge_gesucht":16.50443,"mol_gesucht":0.916,"meldungen":[],"abbruch":null}' "$aus"
aus=$("$rechner" --json umrechnen H2 H2O 0 1 g mL); rc=$?
pruefe "umrechnen Abbruch" '{"gefunden":"H2","gesucht":"H2O","ladung1":0,"ladung2":0,"molmasse1":2.016,"molmasse2":18.015,"verhaeltnis":0.0,"faktor":null,"menge":1.0,"einheit":"g","zieleinheit":"mL Gas","bedingungen":null,"mol_gefunden":null,"menge_gesucht":null,"mol_gesucht":null,"meldungen":[],"abbruch":"Gleitkommadivision durch Null"}' "$aus"
pruefe "umrechnen Abbruch rc" 1 $rc

# The ratio as A:B or A/B goes through the two amount boxes: 2 mol H2 give 1 mol O2.
#         name                 rc  filter                                                expected
json_fall "Verhältnis A:B"     0   '[.verhaeltnis, .faktor, .mol_gesucht, .abbruch]'     '[2,7.936,1,null]' \
          umrechnen H2 O2 2:1 4,032 g g
json_fall "Verhältnis A/B"     0   '[.verhaeltnis, .zieleinheit, .menge_gesucht]'         '[2,"L Gas",22.41383]' \
          umrechnen H2 O2 "2 / 1" 4,032 g L
json_fall "Verhältnis Komma"   0   '[.verhaeltnis, .faktor]'                              '[0.5,31.744]' \
          umrechnen H2 O2 "0,5:1" 4,032 g g
json_fall "Verhältnis B = 0"   1   '[.verhaeltnis, .faktor, .abbruch]'                    '[null,null,"Gleitkommadivision durch Null"]' \
          umrechnen H2 O2 2:0 4,032 g g
text_fall "Verhältnis Text"    0   "$(printf 'gefundene Verbindung: H2  molare Masse:      2.01600\ngesuchte Verbindung:  O2  molare Masse:     31.99800\nVerhältnis: 2 : 1 = 2,00000  stöchiometrischer Faktor:     7,9360\nMenge: 4,032 g → 2,000 mol\nMenge: 1,000 mol → 31,99795 g')" \
          umrechnen H2 O2 2:1 4,032 g g

# Arguments that cannot be read: status 2, the argument named with what it expects, nothing computed.
m="molvena-rechner umrechnen:"
aufruf_fall "Verhältnis unlesbar"  "$m VERHAELTNIS \"2:x\" ist nicht lesbar; erwartet: eine Zahl oder A:B bzw. A/B."  umrechnen H2 O2 2:x 4,032 g g
aufruf_fall "Verhältnis leer"      "$m VERHAELTNIS \"\" ist nicht lesbar; erwartet: eine Zahl oder A:B bzw. A/B."    umrechnen H2 O2 "" 4,032 g g
aufruf_fall "Verhältnis drei Teile" "$m VERHAELTNIS \"1:2:3\" ist nicht lesbar; erwartet: eine Zahl oder A:B bzw. A/B." umrechnen H2 O2 1:2:3 4,032 g g
aufruf_fall "Menge unlesbar"       "$m MENGE \"4 g\" ist nicht lesbar; erwartet: eine Zahl."                           umrechnen H2 O2 2 "4 g" g g
aufruf_fall "Einheit falsch"       "$m EINHEIT \"Pfund\" ist nicht lesbar; erwartet: g, mg, µg, kg, t, L, mL, µL, m³."  umrechnen H2O H2 1 10 Pfund g
aufruf_fall "Zieleinheit falsch"   "$m ZIELEINHEIT \"l\" ist nicht lesbar; erwartet: g, mg, µg, kg, t, L, mL, µL, m³."  umrechnen H2O H2 1 10 g l
aufruf_fall "Temperatur unlesbar"  "$m T \"warm\" ist nicht lesbar; erwartet: eine Zahl."                              umrechnen H2 O2 1 1 g L warm K 1 bar
aufruf_fall "Druckeinheit falsch"  "$m P-EINHEIT \"atm\" ist nicht lesbar; erwartet: hPa, Pa, Torr, psi, bar, mbar, mmHg, mWS." umrechnen H2 O2 1 1 g L 20 C 1 atm
exit $fehler
