// SPDX-License-Identifier: GPL-3.0-or-later
// The page flow of a printout: wrapped lines move the rest of the page down, breaks before the footer.
#include "plattform/druckseiten.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

#include "plattform/fusszeile.h"

namespace molvena {

namespace {

// The end of the longest piece of text from `anfang` to at most `ende`, at a character (grapheme)
// boundary, that fits `breite` as `messen` measures it; at least one character. Searched by doubling,
// then halving, so that the cost follows the length of the line, not of the text.
qsizetype passendes_ende(const QString& text, qsizetype anfang, qsizetype ende, int breite,
                         const std::function<int(const QString&)>& messen) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(anfang);
    std::vector<qsizetype> grenzen; // the boundaries after anfang found so far
    bool alle = false;
    // Boundary k (from 1), or the last one when there are fewer.
    const auto grenze = [&](std::size_t k) {
        while (!alle && grenzen.size() < k) {
            const qsizetype g = finder.toNextBoundary();
            if (g <= anfang || g > ende)
                alle = true;
            else
                grenzen.push_back(g);
        }
        return std::min(k, grenzen.size());
    };
    const auto passt = [&](std::size_t k) {
        return messen(text.sliced(anfang, grenzen[k - 1] - anfang)) <= breite;
    };
    if (grenze(1) == 0) return std::min(ende, anfang + 1);
    std::size_t gut = 1, zu_breit = 0;
    if (!passt(1)) return grenzen[0];
    for (std::size_t k = 2; zu_breit == 0; k *= 2) {
        const std::size_t vorhanden = grenze(k);
        if (vorhanden == gut) return grenzen[gut - 1];
        if (passt(vorhanden))
            gut = vorhanden;
        else
            zu_breit = vorhanden;
    }
    while (zu_breit - gut > 1) {
        const std::size_t mitte = (gut + zu_breit) / 2;
        if (passt(mitte))
            gut = mitte;
        else
            zu_breit = mitte;
    }
    return grenzen[gut - 1];
}

// Where the line that begins at `anfang` ends so that it fits `breite` as `messen` measures it:
// after the blanks that follow the last word that fits, or, where the first word alone is wider
// (with the blanks before it), after its last character that fits.
qsizetype zeilenende(const QString& text, qsizetype anfang, int breite,
                     const std::function<int(const QString&)>& messen) {
    const qsizetype n = text.size();
    qsizetype erstes_wortende = anfang;
    while (erstes_wortende < n && text[erstes_wortende].isSpace())
        ++erstes_wortende;
    while (erstes_wortende < n && !text[erstes_wortende].isSpace())
        ++erstes_wortende;
    // The first word: whole when it fits, else as much of it as fits.
    const qsizetype erste_laenge = erstes_wortende - anfang;
    if (erste_laenge > 1024 || messen(text.sliced(anfang, erste_laenge)) > breite)
        return passendes_ende(text, anfang, erstes_wortende, breite, messen);
    qsizetype ende = erstes_wortende;
    while (ende < n) {
        qsizetype wortanfang = ende;
        while (wortanfang < n && text[wortanfang].isSpace())
            ++wortanfang;
        qsizetype wortende = wortanfang;
        while (wortende < n && !text[wortende].isSpace())
            ++wortende;
        // A long word is first measured in part: what its beginning does not fit, it does not.
        const qsizetype laenge = wortende - anfang;
        const qsizetype probe = std::min<qsizetype>(laenge, 1024);
        if (messen(text.sliced(anfang, probe)) > breite ||
            (probe < laenge && messen(text.sliced(anfang, laenge)) > breite)) {
            ende = wortanfang;
            break;
        }
        ende = wortende;
    }
    return std::min(n, ende);
}

// The lines of a text that wraps: the first `breite` wide, the others `folgebreite`; blanks at the
// end of a line are dropped.
QStringList zeilen_umbrechen(const QString& text, int breite, int folgebreite,
                             const std::function<int(const QString&)>& messen) {
    QStringList zeilen;
    for (qsizetype anfang = 0; anfang < text.size();) {
        const qsizetype ende = zeilenende(text, anfang, zeilen.isEmpty() ? breite : folgebreite, messen);
        QString zeile = text.sliced(anfang, ende - anfang);
        while (!zeile.isEmpty() && zeile.back().isSpace())
            zeile.chop(1);
        if (zeile.isEmpty() && !zeilen.isEmpty()) break;
        zeilen << zeile;
        anfang = ende;
    }
    return zeilen;
}

} // namespace

tdruckseiten::tdruckseiten(tdruckauftrag& auftrag)
    : auftrag_(auftrag), breite_(auftrag.seitenbreite()), hoehe_(auftrag.seitenhoehe()) {}

void tdruckseiten::schrift_setzen(const tschrift& schrift) {
    schrift_ = schrift;
}

void tdruckseiten::stift_setzen(const QColor& farbe) {
    stift_ = farbe;
}

void tdruckseiten::pinsel_setzen(const tpinsel& pinsel) {
    pinsel_ = pinsel;
}

int tdruckseiten::verschoben(int y) const {
    int ergebnis = y;
    for (const auto& [oben, zusatz] : zusaetze_)
        if (oben < y) ergebnis += zusatz;
    return ergebnis;
}

bool tdruckseiten::passt(int y, int hoehe) const {
    return passt_verschoben(verschoben(y), hoehe);
}

bool tdruckseiten::passt_verschoben(int oben, int hoehe) const {
    return oben - versatz_ + hoehe <= hoehe_ - 150;
}

void tdruckseiten::zusammenhalten(int y, int hoehe) {
    if (!passt(y, hoehe)) umbrechen(y);
}

void tdruckseiten::umbrechen(int y) {
    umbrechen_verschoben(verschoben(y));
}

void tdruckseiten::umbrechen_verschoben(int oben) {
    seite_zeichnen(oben);
    fusszeile_drucken(auftrag_);
    auftrag_.neue_seite();
    schrift_im_auftrag_.reset();
    stift_im_auftrag_.reset();
    pinsel_im_auftrag_.reset();
    versatz_ = oben - oben_neue_seite;
}

void tdruckseiten::schritt_aufnehmen(bool rechteck, int x1, int y1, int x2, int y2, int unter,
                                     const QString& text) {
    tschritt s;
    s.rechteck = rechteck;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.unter = unter;
    s.text = text;
    s.schrift = schrift_;
    s.stift = stift_;
    s.pinsel = pinsel_;
    schritte_.push_back(std::move(s));
}

void tdruckseiten::text(int x, int y, const QString& text) {
    const int oben = verschoben(y);
    const int rand = textrand();
    if (x >= rand || x + auftrag_.textbreite(schrift_, text) <= rand) {
        if (!passt_verschoben(oben, zeilenhoehe)) umbrechen_verschoben(oben);
        schritt_aufnehmen(false, x, y, 0, 0, 0, text);
        return;
    }

    const auto messen = [this](const QString& t) { return auftrag_.textbreite(schrift_, t); };
    QStringList zeilen = zeilen_umbrechen(text, rand - x, rand - x, messen);
    // Continuation lines of a text with tab stops go under the last stop of its first line.
    int einzug = 0;
    if (const qsizetype tab = zeilen.front().lastIndexOf(u'\t'); tab >= 0) {
        einzug = messen(zeilen.front().left(tab + 1));
        if (einzug > (rand - x) / 2)
            einzug = 0;
        else
            zeilen = zeilen_umbrechen(text, rand - x, rand - x - einzug, messen);
    }
    const int abstand = auftrag_.zeilenabstand(schrift_);
    const int zusatz = static_cast<int>(zeilen.size() - 1) * abstand;
    const auto gleich_oben =
        std::find_if(zusaetze_.begin(), zusaetze_.end(), [y](const auto& z) { return z.first == y; });
    if (gleich_oben == zusaetze_.end())
        zusaetze_.emplace_back(y, zusatz);
    else
        gleich_oben->second = std::max(gleich_oben->second, zusatz);

    // The lines stay together where they fit one page.
    if (!passt_verschoben(oben, zusatz + zeilenhoehe) &&
        zusatz + zeilenhoehe <= hoehe_ - 150 - oben_neue_seite)
        umbrechen_verschoben(oben);
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const int unter = static_cast<int>(k) * abstand;
        if (!passt_verschoben(oben + unter, zeilenhoehe)) umbrechen_verschoben(oben + unter);
        schritt_aufnehmen(false, x + (k > 0 ? einzug : 0), y, 0, 0, unter, zeilen[k]);
    }
}

void tdruckseiten::rechteck(int x1, int y1, int x2, int y2) {
    const int oben = verschoben(y1);
    if (!passt_verschoben(oben, verschoben(y2) - oben)) umbrechen_verschoben(oben);
    schritt_aufnehmen(true, x1, y1, x2, y2, 0, {});
}

void tdruckseiten::zeichnung(int x1, int y1, int x2, int y2, tzeichnung zeichnen) {
    const int oben = verschoben(y1);
    if (!passt_verschoben(oben, y2 - y1)) umbrechen_verschoben(oben);
    schritt_aufnehmen(false, x1, y1, x2, y2, 0, {});
    schritte_.back().zeichnen = std::move(zeichnen);
}

void tdruckseiten::seite_zeichnen(int ende) {
    const int fuss = hoehe_ - 150;
    const auto oben_von = [this](const tschritt& s) { return verschoben(s.y1) + s.unter; };
    // What stays on this page: what begins above its end, and a frame continued from the page before.
    // A frame that reaches past the page's end and holds no text that stays goes to the next page
    // whole.
    const auto bleibt = [&](const tschritt& s) {
        if (s.fortgesetzt) return true;
        const int oben = oben_von(s);
        if (oben >= ende) return false;
        const int unten = verschoben(s.y2);
        if (!s.rechteck || unten - versatz_ <= fuss) return true;
        return std::any_of(schritte_.begin(), schritte_.end(), [&](const tschritt& t) {
            const int t_oben = oben_von(t);
            return !t.rechteck && t_oben >= oben && t_oben < std::min(ende, unten);
        });
    };
    std::vector<char> bleiben(schritte_.size());
    std::transform(schritte_.begin(), schritte_.end(), bleiben.begin(), bleibt);

    std::vector<tschritt> naechste_seite;
    for (std::size_t i = 0; i < schritte_.size(); ++i) {
        tschritt& s = schritte_[i];
        if (!bleiben[i]) {
            naechste_seite.push_back(std::move(s));
            continue;
        }
        if (stift_im_auftrag_ != s.stift) auftrag_.stift_setzen(*(stift_im_auftrag_ = s.stift));
        if (pinsel_im_auftrag_ != s.pinsel) auftrag_.pinsel_setzen(*(pinsel_im_auftrag_ = s.pinsel));
        if (schrift_im_auftrag_ != s.schrift) auftrag_.schrift_setzen(*(schrift_im_auftrag_ = s.schrift));
        const int oben = oben_von(s);
        if (s.zeichnen) {
            auftrag_.zeichnung(s.x1, oben - versatz_, s.x2, oben - versatz_ + (s.y2 - s.y1), s.zeichnen);
            continue;
        }
        if (!s.rechteck) {
            auftrag_.text(s.x1, oben - versatz_, s.text);
            continue;
        }
        // A frame continued begins a little above the first line of the page.
        const int y1 = s.fortgesetzt ? std::max(oben - versatz_, oben_neue_seite - 50) : oben - versatz_;
        const int unten = verschoben(s.y2);
        int y2 = unten - versatz_;
        if (y2 > fuss) {
            // Grown past the footer by a wrapped text: the frame ends above it, and where the
            // printout goes on below this page, its rest follows there.
            y2 = std::max(y1, static_cast<int>(
                                  std::min<long long>(static_cast<long long>(ende) - versatz_, fuss - 10)));
            if (unten > ende) {
                tschritt rest = s;
                rest.fortgesetzt = true;
                naechste_seite.push_back(std::move(rest));
            }
        }
        auftrag_.rechteck(s.x1, y1, s.x2, y2);
    }
    schritte_ = std::move(naechste_seite);
}

void tdruckseiten::abschliessen() {
    seite_zeichnen(std::numeric_limits<int>::max());
    fusszeile_drucken(auftrag_);
}

} // namespace molvena
