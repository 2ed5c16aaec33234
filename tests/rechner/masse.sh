#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# molvena-rechner masse: text and JSON output, batch input, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

aus=$("$rechner" masse H2O); rc=$?
pruefe "Text" "$(printf 'H2O:     18,01500 g/mol\n  H 2\n  O 1')" "$aus"
pruefe "Text rc" 0 $rc

aus=$(printf 'H2O\r\nnacl\n' | "$rechner" --json masse); rc=$?
pruefe "JSON" '{"formel":"H2O","molmasse":18.015,"ladung":0,"elemente":[{"symbol":"H","anzahl":2},{"symbol":"O","anzahl":1}],"fehler":null}
{"formel":"nacl","molmasse":0.0,"ladung":0,"elemente":[],"fehler":"nacl bezeichnet kein gültiges Element!"}' "$aus"
pruefe "JSON rc" 1 $rc

"$rechner" masse --daten /nicht/da.dat H2O >/dev/null 2>&1; pruefe "Datei fehlt" 2 $?

# A damaged element file: one line naming the file and its fault, status 2, nothing on standard
# output. Each case damages a copy of the shipped file with a command that gets the file last.
ordner=$(mktemp -d); trap 'rm -rf "$ordner"' EXIT
geliefert="$(dirname "$rechner")/Data/elemente.dat"
bytes_an() { # offset, printf format, file: writes the bytes over the file at the offset
  printf "$2" | dd of="$3" bs=1 seek="$1" conv=notrunc status=none
}
beschaedigt() { # name, fault, command
  local name=$1 grund=$2 datei="$ordner/$1.dat"; shift 2
  cp "$geliefert" "$datei"; "$@" "$datei"
  aufruf_fall "Elementdatei $name" "molvena-rechner: Elementdatei $datei: $grund" masse --daten "$datei" H2O
}
# Entry n begins at (n - 1) * 272: its symbol with a length byte, its atomic weight (a little-endian
# double) at + 264.
beschaedigt fehlt "Datei nicht gefunden" rm
beschaedigt leer "Die Datei ist leer" truncate -s 0
beschaedigt kurz "Die Datei ist zu kurz (100 statt 40800 Bytes)" truncate -s 100
beschaedigt "Gewicht 0" "Ordnungszahl 1 (H): das Atomgewicht 0,00000 ist nicht positiv" \
  bytes_an 264 '\0\0\0\0\0\0\0\0'
beschaedigt "Gewicht NaN" "Ordnungszahl 1 (H): das Atomgewicht ist keine Zahl" \
  bytes_an 264 '\0\0\0\0\0\0\370\177'
beschaedigt "Gewicht negativ" "Ordnungszahl 8 (O): das Atomgewicht -15,99900 ist nicht positiv" \
  bytes_an $((7 * 272 + 271)) '\300' # the sign bit
beschaedigt "Symbol 1a" 'Ordnungszahl 3: ungültiges Symbol "1a"' bytes_an $((2 * 272)) '\0021a'
datei="$ordner/zufall.dat"; head -c 40800 /dev/urandom >"$datei"
meldung=$("$rechner" masse --daten "$datei" H2O 2>&1 >/dev/null); rc=$?
pruefe "Elementdatei Zufallsbytes (Status)" 2 $rc
[[ "$meldung" == "molvena-rechner: Elementdatei $datei: Ordnungszahl "* ]] ||
  pruefe "Elementdatei Zufallsbytes" "molvena-rechner: Elementdatei $datei: Ordnungszahl ..." "$meldung"
pruefe "Elementdatei Zufallsbytes (eine Zeile)" 1 "$(printf '%s\n' "$meldung" | wc -l)"
"$rechner" unbekannt >/dev/null 2>&1; pruefe "Befehl unbekannt" 2 $?
"$rechner" >/dev/null 2>&1; pruefe "ohne Befehl" 2 $?

# Invalid UTF-8 is replaced, so every line stays valid JSON.
aus=$(printf 'H\xff2O\nCu\xc3(\n' | "$rechner" --json masse | jq -r '.formel')
pruefe "UTF-8 ersetzt" "$(printf 'H\xef\xbf\xbd2O\nCu\xef\xbf\xbd(')" "$aus"

# Characters JSON escapes, in texts short and long (the writer copies plain ASCII in one piece).
aus=$(printf 'H2"O\nH\\2\nH\t2\nCu\001\nabcdefg"hij\nabcdefghijklmnopq\\\n' | "$rechner" --json masse | jq -c '.formel')
pruefe "maskiert" "$(printf '%s\n' '"H2\"O"' '"H\\2"' '"H\t2"' '"Cu\u0001"' '"abcdefg\"hij"' '"abcdefghijklmnopq\\"')" "$aus"

# A large batch: every line answered, in order.
aus=$(for i in $(seq 1 2000); do echo "CuSO4*5H2O"; done | "$rechner" --json masse | wc -l)
pruefe "Stapel" 2000 "$aus"
exit $fehler
