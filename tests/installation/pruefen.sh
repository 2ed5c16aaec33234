#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package: lintian, the desktop entry and the metainfo, its layout and
# dependencies, then the installed programs from the unpacked package, moved to another place,
# with a fresh home folder: the calculator, and the window program (driven by the test plugin of
# this folder) creating the per-user data folder from the shipped files and keeping its settings
# there. Arguments: the package, the plugin folder.
set -uo pipefail
paket=$(realpath "$1")
pruefer=$(realpath "$2") # plugin folder of the test driver (build/pruefer)
quellen=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

echo "-- lintian"
lintian --fail-on error "$paket" || falsch "lintian meldet Fehler"

dpkg-deb -x "$paket" "$tmp/paket" || { echo "FEHLER: Paket nicht entpackbar"; exit 1; }
wurzel=$tmp/paket/usr
id=de.molvena.Molvena
echo "-- desktop-file-validate, appstreamcli validate"
desktop-file-validate "$wurzel/share/applications/$id.desktop" || falsch "Desktop-Eintrag ungültig"
appstreamcli validate --no-net "$wurzel/share/metainfo/$id.metainfo.xml" || falsch "Metainfo ungültig"

echo "-- Inhalt und Abhängigkeiten"
for datei in bin/molvena bin/molvena-rechner \
  share/molvena/Data/elemente.dat share/molvena/Data/elemente.sav \
  share/molvena/Data/molvena.conf share/molvena/Data/molvena.sav \
  share/molvena/Hilfe/start.html share/molvena/Hilfe/index.txt \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/molvena.svg share/icons/hicolor/48x48/apps/molvena.png \
  share/icons/hicolor/256x256/apps/molvena.png share/man/man1/molvena.1.gz \
  share/doc/molvena/copyright share/doc/molvena/changelog.gz; do
  [ -f "$wurzel/$datei" ] || falsch "$datei fehlt im Paket"
done
for png in "$wurzel"/share/icons/hicolor/*x*/apps/molvena.png; do
  groesse=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "${groesse/x/ x }," || falsch "$png ist nicht $groesse groß"
done
grep -q '^Name=Molvena$' "$wurzel/share/applications/$id.desktop" || falsch "Name im Desktop-Eintrag"
grep -q '^Categories=Education;Science;Chemistry;$' "$wurzel/share/applications/$id.desktop" ||
  falsch "Kategorien im Desktop-Eintrag"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 libstdc++6 fonts-liberation2; do
  [[ "$abhaengig" == *"$p"* ]] || falsch "Abhängigkeit $p fehlt: $abhaengig"
done
[ "$(basename "$paket")" = "molvena_$(dpkg-deb -f "$paket" Version)_amd64.deb" ] || falsch "Paketname $paket"
# Nothing of the build machine is compiled in: the tree finds its files wherever it lies.
if grep -rlF "$quellen" "$wurzel" >/dev/null; then falsch "Pfad der Quellen im Paket: $(grep -rlF "$quellen" "$wurzel")"; fi

# The installed tree moved elsewhere, run with a fresh home.
mkdir -p "$tmp/anderswo"
mv "$wurzel" "$tmp/anderswo/prefix"
wurzel=$tmp/anderswo/prefix
export HOME=$tmp/heim XDG_DATA_HOME=$tmp/xdg
mkdir -p "$HOME"
benutzer=$XDG_DATA_HOME/molvena/Data
geliefert=$wurzel/share/molvena/Data

echo "-- molvena-rechner"
aus=$("$wurzel/bin/molvena-rechner" masse H2O 2>&1)
[ "$aus" = "$(printf 'H2O:     18,01500 g/mol\n  H 2\n  O 1')" ] || falsch "molvena-rechner masse H2O: $aus"
[ ! -e "$XDG_DATA_HOME/molvena" ] || falsch "der Rechner legt Benutzerdaten an"

# Runs the installed window program offscreen, driven by the test plugin through the steps given
# (see pruefer.cpp); its report lands in $tmp/protokoll, its exit code in $rc.
molvena_lauf() {
  rm -f "$tmp/protokoll"
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$pruefer QT_QPA_GENERIC_PLUGINS=molvenapruefer \
    MOLVENA_PRUEFSCHRITTE="$1" MOLVENA_PRUEFPROTOKOLL="$tmp/protokoll" MOLVENA_PRUEFZEIT="${2:-20000}" \
    timeout 120 "$wurzel/bin/molvena" >"$tmp/ausgabe" 2>&1
  rc=$?
  touch "$tmp/protokoll"
}
protokoll() { tr '\n' ';' <"$tmp/protokoll"; }

echo "-- molvena: erster Start legt den Benutzerordner an"
molvena_lauf "farbe Hauptfenster;ende"
[ $rc -eq 0 ] || falsch "molvena endete mit $rc: $(cat "$tmp/ausgabe") $(protokoll)"
for name in elemente.dat molvena.conf; do
  cmp -s "$geliefert/$name" "$benutzer/$name" || falsch "$name nicht aus den mitgelieferten Daten angelegt"
  [ -w "$benutzer/$name" ] || falsch "$name im Benutzerordner schreibgeschützt"
done
[ "$(ls "$benutzer" 2>&1 | sort | tr '\n' ' ')" = "elemente.dat molvena.conf " ] ||
  falsch "unerwartete Dateien im Benutzerordner: $(ls "$benutzer" 2>&1)"
[ "$(protokoll)" = "Hauptfenster #f0f4fa;" ] || falsch "Farben der mitgelieferten Einstellungen: $(protokoll)"

echo "-- molvena: späterer Start liest und behält die Einstellungen des Benutzers"
# Decimal point, background red, text black.
printf '\001\001\000\000\377\000\000\000\000\000\000\000' >"$benutzer/molvena.conf"
cp "$benutzer/molvena.conf" "$tmp/eigene.conf"
molvena_lauf "farbe Hauptfenster;ende"
[ $rc -eq 0 ] || falsch "molvena endete mit $rc: $(cat "$tmp/ausgabe") $(protokoll)"
[ "$(protokoll)" = "Hauptfenster #ff0000;" ] || falsch "eigene Einstellungen nicht geladen: $(protokoll)"
cmp -s "$tmp/eigene.conf" "$benutzer/molvena.conf" || falsch "eigene Einstellungen beim Start ersetzt"
cp "$geliefert/molvena.conf" "$benutzer/molvena.conf"

echo "-- molvena: Hilfe aus der Installation"
molvena_lauf "klick Hauptfenster/ToolButton5;eigenschaft Hilfeanzeige/Browser source;ende"
[[ "$(protokoll)" == "Hilfeanzeige/Browser source file://$wurzel/share/molvena/Hilfe/"*.html\;* ]] ||
  falsch "Hilfe nicht aus share/molvena/Hilfe: $rc $(protokoll)"

echo "-- molvena: Einstellungen speichern und nach einem Neustart wiederfinden"
molvena_lauf "klick Hauptfenster/ToolButton3;klick Optionen/RadioGroup1#1;klick Optionen/BitBtn1;ende" 5000
[ $rc -eq 0 ] || falsch "molvena endete mit $rc: $(cat "$tmp/ausgabe") $(protokoll)"
[ "$(od -An -tx1 -N1 "$benutzer/molvena.conf" | tr -d ' ')" = "01" ] ||
  falsch "Einstellung nicht im Benutzerordner gespeichert: $(od -An -tx1 "$benutzer/molvena.conf")"
[ "$(od -An -tx1 -N1 "$geliefert/molvena.conf" | tr -d ' ')" = "00" ] || falsch "mitgelieferte Einstellungen geändert"
molvena_lauf "klick Hauptfenster/ToolButton3;gewaehlt Optionen/RadioGroup1#1;klick Optionen/BitBtn1;ende"
[ $rc -eq 0 ] && [ "$(protokoll)" = "Optionen/RadioGroup1#1 ja;" ] ||
  falsch "gespeicherte Einstellung nach Neustart verloren: $rc $(protokoll)"

echo "-- molvena-rechner liest die Elementdatei des Benutzers"
head -c 100 "$geliefert/elemente.dat" >"$benutzer/elemente.dat"
aus=$("$wurzel/bin/molvena-rechner" masse H2O 2>&1)
[[ "$aus" == *"$benutzer/elemente.dat: Die Datei ist zu kurz"* ]] ||
  falsch "Rechner liest nicht die Elementdatei des Benutzers: $aus"
aus=$("$wurzel/bin/molvena-rechner" --daten "$geliefert/elemente.dat" masse H2O 2>&1)
[[ "$aus" == "H2O:     18,01500 g/mol"* ]] || falsch "--daten gilt nicht vor dem Benutzerordner: $aus"

echo "-- molvena und molvena-rechner: ohne oder mit relativem XDG_DATA_HOME im Heimordner"
for xdg in "" relativ; do
  rm -rf "$HOME/.local"
  export XDG_DATA_HOME=$xdg
  cd "$tmp"
  molvena_lauf "ende"
  cd - >/dev/null
  [ $rc -eq 0 ] || falsch "molvena endete mit $rc ($xdg): $(cat "$tmp/ausgabe")"
  cmp -s "$geliefert/molvena.conf" "$HOME/.local/share/molvena/Data/molvena.conf" ||
    falsch "kein Benutzerordner unter ~/.local/share (XDG_DATA_HOME=$xdg)"
  [ ! -e "$tmp/relativ" ] || falsch "Benutzerordner unter dem relativen XDG_DATA_HOME"
  head -c 100 "$geliefert/elemente.dat" >"$HOME/.local/share/molvena/Data/elemente.dat"
  aus=$(cd "$tmp" && "$wurzel/bin/molvena-rechner" masse H2O 2>&1)
  [[ "$aus" == *"$HOME/.local/share/molvena/Data/elemente.dat: Die Datei ist zu kurz"* ]] ||
    falsch "Rechner liest nicht ~/.local/share (XDG_DATA_HOME=$xdg): $aus"
done

if [ $fehler -ne 0 ]; then echo "Prüfung des Pakets fehlgeschlagen."; exit 1; fi
echo "Paket und installiertes Programm in Ordnung."
