// SPDX-License-Identifier: GPL-3.0-or-later
// Printed tables: the cells asked for cell by cell, the column bands of wide tables and their drawing.
#include "plattform/drucktabelle.h"

#include <algorithm>

namespace molvena {

tdruckzellen::tdruckzellen(qsizetype zeilen_, qsizetype spalten_,
                           std::function<QString(qsizetype, qsizetype)> zelle_)
    : zeilen(zeilen_), spalten(spalten_), zelle(std::move(zelle_)) {}

tdruckzellen::tdruckzellen(const QList<QStringList>& texte) : zeilen(texte.size()) {
    for (const QStringList& z : texte)
        spalten = std::max(spalten, z.size());
    zelle = [texte](qsizetype r, qsizetype c) { return texte.value(r).value(c); };
}

std::vector<std::vector<std::size_t>> spaltenbaender(const std::vector<int>& breiten, int links, int rechts) {
    std::vector<std::vector<std::size_t>> baender(1);
    int x = links;
    for (std::size_t c = 0; c < breiten.size(); ++c) {
        const int w = breiten[c];
        // A band holds at least one column of its own besides the repeated column 0.
        const std::size_t eigene = baender.size() > 1 ? 1 : 0;
        if (baender.back().size() > eigene && x + w > rechts) {
            baender.push_back({0});
            x = links + breiten[0];
        }
        baender.back().push_back(c);
        x += w;
    }
    return baender;
}

int tabelle_drucken(tdruckseiten& seiten, const tdrucktabelle& tabelle, int y,
                    const tzeilenfortschritt& fortschritt) {
    const auto zeile_drucken = [&](const std::vector<std::size_t>& spalten, qsizetype r, int oben) {
        int x = tabelle.links;
        for (const std::size_t c : spalten) {
            const int w = tabelle.spaltenbreiten[c];
            const bool grau = r == 0 || (c == 0 && tabelle.erste_spalte_silber);
            seiten.pinsel_setzen({false, grau ? silber : QColor(Qt::white)});
            seiten.rechteck(x, oben, x + w, oben + tabellenzellenhoehe);
            seiten.pinsel_setzen({true, Qt::white});
            seiten.text(x + 6, oben + 10, tabelle.zeilen.zelle(r, static_cast<qsizetype>(c)));
            x += w;
        }
    };
    const auto baender = spaltenbaender(tabelle.spaltenbreiten, tabelle.links, seiten.breite() - 50);
    const qsizetype gesamt = tabelle.zeilen.zeilen * static_cast<qsizetype>(baender.size());
    qsizetype getan = 0;
    int oben = y - tabellenschritt;
    for (std::size_t b = 0; b < baender.size(); ++b) {
        if (b > 0) {
            // The columns past the right edge follow below, beside the row names again; the header
            // row stays with the first row.
            oben += 2 * tabellenschritt;
            seiten.zusammenhalten(oben + tabellenschritt, tabellenschritt + tabellenzellenhoehe);
        }
        for (qsizetype r = 0; r < tabelle.zeilen.zeilen; ++r) {
            oben += tabellenschritt;
            if (r > 0 && !seiten.passt(oben, tabellenzellenhoehe)) {
                // The header row heads the continued table.
                seiten.umbrechen(oben);
                zeile_drucken(baender[b], 0, oben);
                oben += tabellenschritt;
            }
            zeile_drucken(baender[b], r, oben);
            if (fortschritt && !fortschritt(++getan, gesamt)) throw tdruckabbruch{};
        }
    }
    return oben;
}

} // namespace molvena
