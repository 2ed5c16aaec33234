// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the canvas of one print job, the printer with its print and page set-up dialogs, the
// footer every printout shares, and a page flow that wraps lines wider than the page, moves the rest
// of the page down with them and continues a printout on a new page before it runs into that footer.
//
// Positions are printer device pixels from the top left corner of the printable area; the printer
// works at 600 dpi, so the positions land as designed on A4 and Letter. The program installs the
// Qt printer at start-up; tests install a double that records.
//
// The windows include this header; it gathers the job and the printer (drucker.h), the footer
// (fusszeile.h), the page flow (druckseiten.h) and printed tables (drucktabelle.h).
#pragma once

#include "plattform/drucker.h"
#include "plattform/druckseiten.h"
#include "plattform/drucktabelle.h"
#include "plattform/fusszeile.h"
