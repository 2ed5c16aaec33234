#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner umsatz: limiting reactant, excess, theoretical amounts and yield; units, conditions,
# batch, errors.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"
gl="2 H2 + O2 -> 2 H2O"

# 4 g H2 = 1,98413 mol (M = 2,0160), 40 g O2 = 1,25008 mol (M = 31,9980): H2 runs out. O2 consumed
# 0,99206 mol = 31,74405 g, left 8,25595 g; water 1,98413 mol = 35,74405 g, 4 g + 40 g in all.
text_fall "Text" 0 "$(cat <<'ENDE'
2*H2 + O2 → 2*H2O
  Fehlercode: 0 (keine Fehler gefunden)

  Verbindung  Koeffizient  molare Masse     Menge  Einheit  Stoffmenge in mol  mol ÷ Koeffizient  verbraucht  Überschuss  theoretisch  Hinweis
  H2                    2        2.0160   4,00000  g                  1,98413            0,99206     4,00000     0,00000               begrenzend
  O2                    1       31.9980  40,00000  g                  1,25008            1,25008    31,74405     8,25595               Überschuss
  H2O                   2       18.0150            g                                                                         35,74405

  Ausbeute: 83,93 %
ENDE
)" umsatz "$gl" H2 4 g O2 40 g --ausbeute H2O 30 g

q='[[.zeilen[] | .begrenzend], [.zeilen[] | .verbraucht], [.zeilen[] | .ueberschuss], [.zeilen[] | .theoretisch], .ausbeute, .hinweis, .fehler]'
#         name                   rc  expected                                                                                                     arguments
json_fall "Ausbeute über 100 %"   0   "$q" '[[true,false,false],[4,31.74405,null],[0,8.25595,null],[null,null,0.03574],111.91,"Die Ausbeute liegt über 100 %: Das Produkt ist wahrscheinlich verunreinigt oder feucht.",null]' \
          umsatz "$gl" H2 4 g O2 40 g --ausbeute H2O 0,04 kg
# 4,032 g H2 and 31,998 g O2 are 2 mol and 1 mol: both are limiting, nothing is left.
json_fall "Gleichstand"           0   "$q" '[[true,true,false],[4.032,31.998,null],[0,0,null],[null,null,36.03],null,null,null]' \
          umsatz "$gl" H2 4,032 g O2 31,998 g
# Only O2 given: 16 g = 0,50003 mol; H2 counts as in excess and shows the 1,00006 mol = 2,01613 g it needs.
json_fall "ohne Menge"            0   '[[.zeilen[] | .menge], [.zeilen[] | .verbraucht], [.zeilen[] | .begrenzend]]' '[[null,16,null],[2.01613,16,null],[false,true,false]]' \
          umsatz "$gl" O2 16 g
# 5 L O2 at 298,15 K: 0,20437 mol; the water as a gas at the same conditions takes twice the volume.
json_fall "Gas benutzerdefiniert" 0   '[.bedingungen.temperatur, [.zeilen[] | .mol], [.zeilen[] | .theoretisch]]' '[298.15,[0.49603,0.20437,null],[null,null,10]]' \
          umsatz "$gl" H2 1 g O2 5 L --einheit H2O=L --bedingungen 298,15 K 1013,25 hPa
json_fall "drei Ausgangsstoffe"   0   '[[.zeilen[] | .begrenzend], [.zeilen[] | .seite]]' '[[false,false,true,false,false],["Ausgangsstoff","Ausgangsstoff","Ausgangsstoff","Produkt","Produkt"]]' \
          umsatz "MgCl2 + NH3 + Na2HPO4 -> MgNH4PO4 + 2 NaCl" MgCl2 9,5211 g NH3 2 g Na2HPO4 12 g

# Errors of the input: status 1 with the message.
json_fall "Null"                  1   '[.fehler, .zeilen]' '["Die Menge von \"H2\" muss größer als null sein.",null]'   umsatz "$gl" H2 0 g
json_fall "negativ"               1   '.fehler' '"Die Menge von \"O2\" muss größer als null sein."'                         umsatz "$gl" H2 1 g O2 -1 g
json_fall "Verbindung fehlt"      1   '.fehler' '"Die Verbindung \"N2\" kommt in der Gleichung nicht vor."'                 umsatz "$gl" N2 1 g
json_fall "nicht ausgleichbar"    1   '[.fehler, .zeilen]' '["Die Gleichung lässt sich nicht ausgleichen: Umsatz und Ausbeute lassen sich nicht berechnen.",null]' \
          umsatz "H2 + O2 -> NaCl" H2 1 g
json_fall "Ausbeute Null"         1   '[.fehler, .ausbeute, (.zeilen | length)]' '["Die Menge von \"H2O\" muss größer als null sein.",null,3]' \
          umsatz "$gl" H2 4 g --ausbeute H2O 0 g
json_fall "Ausbeute Ausgangsstoff" 1  '.fehler' '"Die Ausbeute lässt sich nur für ein Produkt angeben."'                    umsatz "$gl" H2 4 g --ausbeute O2 1 g
json_fall "0 K"                   1   '.fehler' '"Mit diesen Angaben lässt sich nicht rechnen: Gleitkommadivision durch Null."' \
          umsatz "$gl" O2 5 L --bedingungen 0 K 1013,25 hPa

# Arguments that cannot be read, and an amount for a product: status 2, nothing computed.
m="molvena-rechner umsatz:"
aufruf_fall "zu wenige"          "$m GLEICHUNG VERBINDUNG MENGE EINHEIT [VERBINDUNG MENGE EINHEIT]... [--einheit VERBINDUNG=EINHEIT]... [--ausbeute VERBINDUNG MENGE EINHEIT] [--bedingungen T T-EINHEIT P P-EINHEIT] angeben." umsatz "$gl" H2 4
aufruf_fall "Menge"              "$m MENGE \"4g\" ist nicht lesbar; erwartet: eine Zahl."                        umsatz "$gl" H2 4g g
aufruf_fall "Einheit"            "$m EINHEIT \"mol\" ist nicht lesbar; erwartet: g, mg, µg, kg, t, L, mL, µL, m³." umsatz "$gl" H2 4 mol
aufruf_fall "Produkt"            "$m \"H2O\" ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben; die Ausbeute steht in --ausbeute." umsatz "$gl" H2 4 g H2O 1 g
aufruf_fall "--ausbeute kurz"    "$m --ausbeute braucht VERBINDUNG MENGE EINHEIT."                                umsatz "$gl" H2 4 g --ausbeute H2O 1
aufruf_fall "--ausbeute Menge"   "$m --ausbeute: MENGE \"viel\" ist nicht lesbar; erwartet: eine Zahl."          umsatz "$gl" H2 4 g --ausbeute H2O viel g
aufruf_fall "--einheit ohne ="   "$m --einheit \"H2O\" ist nicht lesbar; erwartet: VERBINDUNG=EINHEIT."          umsatz "$gl" H2 4 g --einheit H2O
aufruf_fall "--einheit Einheit"  "$m --einheit \"H2O=mol\" ist nicht lesbar; erwartet: VERBINDUNG=EINHEIT mit g, mg, µg, kg, t, L, mL, µL, m³." umsatz "$gl" H2 4 g --einheit H2O=mol

# One calculation per line: the equation, then VERBINDUNG, MENGE, EINHEIT per starting material, by
# tabs; --ausbeute holds for every line; a bad line is answered with its message and sets the status.
aus=$(printf '%s\tH2\t4\tg\tO2\t40\tg\r\n%s\tH2O\t1\tg\nnur ein Feld\n%s\tO2\t16\tg\n' "$gl" "$gl" "$gl" |
      "$rechner" --json umsatz --ausbeute H2O 9 g); rc=$?
# 9 g of 35,74405 g water, and of 18,01613 g from 16 g O2.
pruefe "Stapel" '[[true,false,false],25.18,null]
[null,null,"\"H2O\" ist ein Produkt: Mengen lassen sich nur für Ausgangsstoffe angeben; die Ausbeute steht in --ausbeute."]
[null,null,"Die Zeile braucht GLEICHUNG und je Ausgangsstoff VERBINDUNG, MENGE und EINHEIT, durch Tabulatoren getrennt."]
[[false,true,false],49.96,null]' \
      "$(echo "$aus" | jq -c '[(.zeilen // null | if . then map(.begrenzend) else null end), .ausbeute, .fehler]')"
pruefe "Stapel Status" 1 $rc
exit $fehler
