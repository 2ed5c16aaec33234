#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner mengen: the quantities table for one given amount; units, conditions, batch, errors.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"
gl="2 H2 + O2 -> 2 H2O"

text_fall "Text" 0 "$(cat <<'ENDE'
2*H2 + O2 → 2*H2O
  Fehlercode: 0 (keine Fehler gefunden)
  gewählte Verbindung: H2
  Menge: 4,03200 g
  Bedingungen: Normalbedingungen

  Verbindung  molare Masse  Einheit   Fakor     Menge  Einheit
  H2                2.0160  g/mol    1,0000   4,03200  g
  O2               31.9980  g/mol    7,9360  22,41383  L Gas
  H2O              18.0150  g/mol    8,9360  36,02995  g
ENDE
)" mengen "$gl" H2 4,032 g --einheit O2=L

# The amounts of every compound; units by their short forms, conditions in any of their units.
q='[.verbindung, .menge, .einheit, [.zeilen[] | .faktor, .menge, .einheit]]'
#         name                  rc  expected                                                                              arguments
json_fall "Massen"              0   "$q" '["H2",4.032,"g",[1,4.032,"g",7.936,31.99795,"g",8.936,36.02995,"g"]]'          mengen "$gl" H2 4,032 g
json_fall "andere Verbindung"   0   "$q" '["O2",32,"g",[0.126,4.032,"g",1,32,"g",1.126,0.03603,"kg"]]'              mengen "$gl" O2 32 g --einheit H2O=kg
json_fall "Gas zu Gas"          0   "$q" '["H2",500,"mL Gas",[1,500,"mL Gas",7.936,0.25,"L Gas",8.936,0.40187,"g"]]'    mengen "$gl" H2 500 mL --einheit O2=L --einheit H2O=g
json_fall "Mikro und m³"        0   "$q" '["H2",1,"m³ Gas",[1,1,"m³ Gas",7.936,500000000,"µL Gas",8.936,803.74483,"g"]]' mengen "$gl" H2 1 m3 --einheit O2=uL
json_fall "Normalbedingungen"   0   '[.bedingungen, [.zeilen[].menge]]' '[null,[44.82766,31.998,36.03]]'             mengen "$gl" H2 44,82766 L
json_fall "benutzerdefiniert K" 0   '[.bedingungen.temperatureinheit, [.zeilen[].menge]]' '["K",[44.82766,29.31495,33.00887]]' \
          mengen "$gl" H2 44,82766 L --bedingungen 298,15 K 1013,25 hPa
json_fall "benutzerdefiniert C" 0   '[.bedingungen.temperatureinheit, [.zeilen[].menge]]' '["° C",[44.82766,29.31495,33.00887]]' \
          mengen "$gl" H2 44,82766 L --bedingungen 25 C 1013,25 hPa
# mm Hg with the selector's rounded constant (760 mm Hg are 1009,56 hPa).
json_fall "mm Hg"               0   '[.bedingungen.druckeinheit, [.zeilen[].menge]]' '["mm Hg",[44.82766,29.20832,32.8888]]' \
          mengen "$gl" H2 44,82766 L --bedingungen 298,15 K 760 mmHg

# Errors that depend on the equation: status 1 with the message, no table.
json_fall "Verbindung fehlt"    1   '[.fehler, .zeilen]' '["Die Verbindung \"N2\" kommt in der Gleichung nicht vor.",null]'    mengen "$gl" N2 1 g
json_fall "--einheit fehlt"     1   '.fehler' '"Die Verbindung \"CO2\" kommt in der Gleichung nicht vor."'                  mengen "$gl" H2 1 g --einheit CO2=g
json_fall "--einheit gewählt"   1   '.fehler' '"Die Einheit der gewählten Verbindung \"H2\" steht in EINHEIT, nicht in --einheit."' \
          mengen "$gl" H2 1 g --einheit H2=kg
json_fall "abgelehnt"           1   '[.fehlercode, .zeilen, .meldungen[0].art]' '[null,null,"fehler"]'                      mengen "O3 -> O2" O3 1 g
# 0 K with a gas row: the recalculation fails, the window would not open; no table.
json_fall "0 K"                 1   '[.abbruch, .menge, .zeilen]' '["Gleitkommadivision durch Null",null,null]' \
          mengen "$gl" H2 4 g --einheit O2=L --bedingungen 0 K 1013,25 hPa
# The correction is taken: the quantities belong to the balanced equation.
json_fall "korrigiert"          0   '[.gleichung, .korrigiert, [.zeilen[].menge]]' '["2*H2 + O2 → 2*H2O",true,[4.032,31.99795,36.02995]]' \
          mengen "H2 + O2 -> H2O" H2 4,032 g

# Arguments that cannot be read: status 2, nothing computed.
m="molvena-rechner mengen:"
aufruf_fall "zu wenige"           "$m GLEICHUNG VERBINDUNG MENGE EINHEIT [--einheit VERBINDUNG=EINHEIT]... [--bedingungen T T-EINHEIT P P-EINHEIT] angeben." mengen "$gl" H2 4
aufruf_fall "Menge"               "$m MENGE \"4g\" ist nicht lesbar; erwartet: eine Zahl."                                 mengen "$gl" H2 4g g
aufruf_fall "Einheit"             "$m EINHEIT \"Gas\" ist nicht lesbar; erwartet: g, mg, µg, kg, t, L, mL, µL, m³."       mengen "$gl" H2 4 Gas
aufruf_fall "--einheit ohne ="    "$m --einheit \"O2\" ist nicht lesbar; erwartet: VERBINDUNG=EINHEIT."                  mengen "$gl" H2 4 g --einheit O2
aufruf_fall "--einheit Einheit"   "$m --einheit \"O2=lb\" ist nicht lesbar; erwartet: VERBINDUNG=EINHEIT mit g, mg, µg, kg, t, L, mL, µL, m³." mengen "$gl" H2 4 g --einheit O2=lb
aufruf_fall "--einheit leer"      "$m --einheit braucht VERBINDUNG=EINHEIT."                                             mengen "$gl" H2 4 g --einheit
aufruf_fall "--bedingungen kurz"  "$m --bedingungen braucht T T-EINHEIT P P-EINHEIT."                                    mengen "$gl" H2 4 g --bedingungen 20 C 1
aufruf_fall "--bedingungen Druck" "$m P \"hoch\" ist nicht lesbar; erwartet: eine Zahl."                                 mengen "$gl" H2 4 g --bedingungen 20 C hoch bar

# One calculation per line, fields separated by tabs; options hold for every line; a bad line is
# answered with its message and sets the status.
aus=$(printf '%s\tH2\t4,032\tg\r\nCH4 + O2 -> CO2 + H2O\tO2\t1\tmol\nnur ein Feld\nCH4 + O2 -> CO2 + H2O\tCH4\t16,043\tg\n' "$gl" |
      "$rechner" --json mengen --einheit H2O=kg); rc=$?
pruefe "Stapel" '["2*H2 + O2 → 2*H2O",[4.032,31.99795,0.03603],null]
[null,null,"EINHEIT \"mol\" ist nicht lesbar; erwartet: g, mg, µg, kg, t, L, mL, µL, m³."]
[null,null,"Die Zeile braucht GLEICHUNG, VERBINDUNG, MENGE und EINHEIT, durch Tabulatoren getrennt."]
["CH4 + 2*O2 → CO2 + 2*H2O",[16.043,63.99553,44.00916,0.03603],null]' \
      "$(echo "$aus" | jq -c '[.gleichung, (.zeilen // null | if . then map(.menge) else null end), .fehler]')"
pruefe "Stapel Status" 1 $rc
exit $fehler
