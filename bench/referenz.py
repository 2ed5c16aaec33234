#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference figures for bench_rechner_stapel: the first lines of a batch file through a package.

  referenz.py sympy STAPEL [ANZAHL]          µs per equation for Matrix.nullspace() of its
                                             element × compound matrix (right side negative)
  referenz.py periodictable STAPEL [ANZAHL]  µs per formula for periodictable.formula(f).mass

Only the named call is timed. Prints the figure alone on one line; exits with 3 when the package
is missing, with 2 on a wrong call.
"""
import re
import sys
import time

DEBIANPAKET = {"sympy": "python3-sympy", "periodictable": "python3-periodictable"}


def gruppe(text):
    """Element counts of a formula without hydrate dots: elements, digits and brackets."""
    stapel = [{}]
    teile = re.findall(r"[A-Z][a-z]?|\d+|[()\[\]]", text)
    i = 0
    while i < len(teile):
        teil = teile[i]
        i += 1
        anzahl = 1
        if teil not in ("(", "[") and i < len(teile) and teile[i].isdigit():
            anzahl = int(teile[i])
            i += 1
        if teil in ("(", "["):
            stapel.append({})
        elif teil in (")", "]"):
            innen = stapel.pop()
            for e, n in innen.items():
                stapel[-1][e] = stapel[-1].get(e, 0) + n * anzahl
        elif not teil.isdigit():
            stapel[-1][teil] = stapel[-1].get(teil, 0) + anzahl
    return stapel[0]


def atome(formel):
    """Element counts of a formula; "CuSO4*5H2O" adds five H2O."""
    gesamt = {}
    for teil in formel.split("*"):
        m = re.match(r"(\d*)(.*)", teil)
        faktor = int(m[1]) if m[1] else 1
        for e, n in gruppe(m[2]).items():
            gesamt[e] = gesamt.get(e, 0) + n * faktor
    return gesamt


def elementmatrix(gleichung):
    """Rows: the elements; columns: the compounds, those of the right side negative."""
    links, rechts = gleichung.split("->")
    spalten = [(atome(f), 1) for f in re.split(r"\s\+\s", links.strip())]
    spalten += [(atome(f), -1) for f in re.split(r"\s\+\s", rechts.strip())]
    elemente = sorted({e for a, _ in spalten for e in a})
    return [[a.get(e, 0) * v for a, v in spalten] for e in elemente]


def sympy_zeit(zeilen):
    import sympy

    matrizen = [sympy.Matrix(elementmatrix(z)) for z in zeilen]
    sympy.Matrix(elementmatrix(zeilen[0])).nullspace()  # warm-up
    summe = 0.0
    for m in matrizen:
        anfang = time.perf_counter()
        m.nullspace()
        summe += time.perf_counter() - anfang
    return summe


def periodictable_zeit(zeilen):
    import periodictable

    # The package writes a hydrate as "CuSO4+5H2O".
    formeln = [z.replace("*", "+") for z in zeilen]
    periodictable.formula(formeln[0]).mass  # warm-up
    anfang = time.perf_counter()
    for f in formeln:
        periodictable.formula(f).mass
    return time.perf_counter() - anfang


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in DEBIANPAKET:
        print(__doc__, file=sys.stderr)
        return 2
    paket, datei = sys.argv[1], sys.argv[2]
    anzahl = int(sys.argv[3]) if len(sys.argv) == 4 else 2000
    with open(datei, encoding="utf-8") as f:
        zeilen = [z.strip() for z in f if z.strip()][:anzahl]
    if not zeilen:
        print(f"{datei}: keine Eingaben", file=sys.stderr)
        return 2
    try:
        __import__(paket)
    except ImportError:
        print(f"Python-Modul {paket} fehlt: apt-get install {DEBIANPAKET[paket]}", file=sys.stderr)
        return 3
    sekunden = sympy_zeit(zeilen) if paket == "sympy" else periodictable_zeit(zeilen)
    print(f"{sekunden / len(zeilen) * 1e6:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
