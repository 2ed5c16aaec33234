// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/periodensystem.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegion>

#include <utility>

#include "kern/elemente.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

// Left edges of the 32 columns and tops of the 7 periods.
constexpr std::array<int, 32> spalten_links = {28,  58,  88,  118, 148, 178, 209, 239, 269, 299, 329,
                                               359, 390, 420, 450, 480, 510, 540, 570, 601, 631, 661,
                                               691, 721, 751, 782, 812, 842, 872, 902, 932, 962};
// Index 0 is unused, so a period number indexes the array directly.
constexpr std::array<int, 8> perioden_oben = {0, 167, 202, 232, 262, 292, 322, 352};

// Design captions; the element table replaces them at every load.
constexpr std::array<const char*, 119> design_symbole = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na",  "Mg", "Al",  "Si", "P",   "S",
    "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",  "Cu", "Zn",  "Ga", "Ge",  "As",
    "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",  "Pd", "Ag",  "Cd", "In",  "Sn",
    "Sb", "Te", "J",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm",  "Eu", "Gd",  "Tb", "Dy",  "Ho",
    "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au",  "Hg", "Tl",  "Pb", "Bi",  "Po",
    "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm",  "Bk", "Cf",  "Es", "Fm",  "Md",
    "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Uut", "Fl", "Uup", "Lv", "Uus", "Uuo"};

// Period (1 to 7) and column (1 to 32) of an element in the long form.
std::pair<int, int> platz(int n) {
    // Traced: n=5 is period 2, and since it is past 4 it goes to column 5+22=27. n=20 is period 4,
    // column 2. n=57 is period 6, column 3, because periods 6 and 7 lay out their f-block inline.
    if (n == 1) return {1, 1};
    if (n == 2) return {1, 32};
    if (n <= 10) return {2, n <= 4 ? n - 2 : n + 22};
    if (n <= 18) return {3, n <= 12 ? n - 10 : n + 14};
    if (n <= 36) return {4, n <= 21 ? n - 18 : n - 4};
    if (n <= 54) return {5, n <= 39 ? n - 36 : n - 22};
    if (n <= 86) return {6, n - 54};
    return {7, n - 86};
}

// A symbol too wide for its button (three letters a user gave) takes a smaller size.
void symbol_beschriften(QPushButton* knopf, const QString& symbol, const QFont& schrift) {
    QFont f = fett(schrift);
    // 6 pixels of margin are kept. The size drops one pixel at a time, but never below 8.
    const int frei = knopf->width() - 6;
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(symbol) > frei)
        f.setPixelSize(f.pixelSize() - 1);
    knopf->setText(symbol);
    knopf->setFont(f);
}

} // namespace

tperiodensystem::tperiodensystem(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("periodensystem"));
    QRegion knopfflaechen;
    for (int n = 1; n <= 118; ++n) {
        const auto [periode, spalte] = platz(n);
        // Helium sits at 171 instead of period 1's top of 167. Hydrogen's button is 30 high
        // instead of 28.
        const int oben = n == 2 ? 171 : perioden_oben[static_cast<std::size_t>(periode)];
        auto* k =
            knopf(this, "", QString::fromLatin1(design_symbole[static_cast<std::size_t>(n)]),
                  QRect(spalten_links[static_cast<std::size_t>(spalte - 1)], oben, 28, n == 1 ? 30 : 28));
        k->setObjectName(QStringLiteral("Button%1").arg(n));
        k->setFont(fett(k->font()));
        // A click hands on the text the button shows at that moment, so a symbol set by
        // beschriften reaches the handler. Without a handler the click does nothing.
        molvena::bei_klick(k, [this, k] {
            if (klick_) klick_(k->text());
        });
        knoepfe_[static_cast<std::size_t>(n)] = k;
        knopfflaechen += k->geometry();
    }
    // The table's rows leave room for other controls: only its buttons belong to it.
    const QRect flaeche = knopfflaechen.boundingRect();
    // The widget spans from the parent's corner to the buttons' outer edge. The mask limits
    // painting and clicks to the button rectangles.
    setGeometry(0, 0, flaeche.right() + 1, flaeche.bottom() + 1);
    setMask(knopfflaechen);
}

void tperiodensystem::beschriften(const telementtabelle& tabelle) {
    for (int n = 1; n <= 118; ++n) {
        // Atomic numbers 1 to 118 are read from the table, and each sets the caption and hint of
        // the button at its own index.
        const telement& e = tabelle.eintrag(n);
        auto* k = knoepfe_[static_cast<std::size_t>(n)];
        symbol_beschriften(k, qtext(e.symbol), font());
        k->setToolTip(qtext(e.elementname));
    }
}

} // namespace molvena
