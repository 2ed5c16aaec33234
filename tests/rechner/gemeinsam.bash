# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the calculator's test scripts (sourced, not a test of its own).
# Usage in a script: source "$(dirname "$0")/gemeinsam.bash" "$1"; ...; exit $fehler
rechner=$1
fehler=0

pruefe() { # name, expected, actual
  if [ "$2" != "$3" ]; then echo "FEHLER $1"; echo "  erwartet: $2"; echo "  erhalten: $3"; fehler=1; fi
}

# One row of a table of JSON cases: name, exit status, jq filter, expected filter output, then the
# calculator's arguments.
json_fall() {
  local name=$1 rc=$2 filter=$3 erwartet=$4; shift 4
  local aus status
  aus=$("$rechner" --json "$@" 2>/dev/null); status=$?
  pruefe "$name" "$erwartet" "$(printf '%s\n' "$aus" | jq -c "$filter" 2>&1)"
  pruefe "$name (Status)" "$rc" "$status"
}

# One row of a table of text cases: name, exit status, expected standard output, then the arguments.
text_fall() {
  local name=$1 rc=$2 erwartet=$3; shift 3
  local aus status
  aus=$("$rechner" "$@" 2>/dev/null); status=$?
  pruefe "$name" "$erwartet" "$aus"
  pruefe "$name (Status)" "$rc" "$status"
}

# One row of a table of usage errors: name, expected message on standard error, then the arguments.
# The status must be 2 and nothing may reach standard output.
aufruf_fall() {
  local name=$1 erwartet=$2; shift 2
  local aus meldung status
  meldung=$("$rechner" "$@" 2>&1 >/dev/null); status=$?
  aus=$("$rechner" "$@" 2>/dev/null)
  pruefe "$name" "$erwartet" "$meldung"
  pruefe "$name (Status)" 2 "$status"
  pruefe "$name (keine Ausgabe)" "" "$aus"
}
