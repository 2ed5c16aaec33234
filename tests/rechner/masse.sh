#!/usr/bin/env bash
# molvena-rechner masse: text and JSON output, batch input, exit codes.
set -u
source "$(dirname "$0")/gemeinsam.bash" "$1"

aus=$("$rechner" masse H2O); rc=$?
pruefe "Text" "$(printf 'H2O:     18,01500 g/mol\n  H 2\n  O 1')" "$aus"
pruefe "Text rc" 0 $rc

aus=$(printf 'H2O\r\nnacl\n' | "$rechner" --json masse); rc=$?
pruefe "JSON" '{"formel":"H2O","molmasse":18.015,"elemente":[{"symbol":"H","anzahl":2},{"symbol":"O","anzahl":1}],"fehler":null}
{"formel":"nacl","molmasse":0.0,"elemente":[],"fehler":"nacl bezeichnet kein gültiges Element!"}' "$aus"
pruefe "JSON rc" 1 $rc

"$rechner" masse --daten /nicht/da.dat H2O >/dev/null 2>&1; pruefe "Datei fehlt" 2 $?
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
