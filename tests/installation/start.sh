#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program starts offscreen, shows its main window and the help, has its icon once the
# main window has painted, and ends with code 0 when the main window closes; under the sanitizers
# any report ends it with another code.
# Arguments: the program, the plugin folder of the test driver.
programm=$1
pruefer=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/heim"
HOME=$tmp/heim XDG_DATA_HOME=$tmp/xdg QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$pruefer \
  QT_QPA_GENERIC_PLUGINS=molvenapruefer MOLVENA_PRUEFPROTOKOLL="$tmp/protokoll" \
  MOLVENA_PRUEFSCHRITTE="farbe Hauptfenster;klick Hauptfenster/ToolButton5;eigenschaft Hilfeanzeige/Browser documentTitle;symbol Hauptfenster;ende" \
  timeout 120 "$programm"
code=$?
[ "$code" -eq 0 ] || { echo "molvena endete mit $code: $(cat "$tmp/protokoll" 2>/dev/null)"; exit 1; }
protokoll=$(tr '\n' ';' <"$tmp/protokoll")
[[ "$protokoll" == "Hauptfenster #"??????";Hilfeanzeige/Browser documentTitle "?*";Hauptfenster symbol ja;" ]] ||
  { echo "unerwartetes Protokoll: $protokoll"; exit 1; }
