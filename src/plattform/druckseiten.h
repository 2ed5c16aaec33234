// SPDX-License-Identifier: GPL-3.0-or-later
// The page flow of a printout: wrapped lines move the rest of the page down, breaks before the
// footer; included through plattform/drucken.h.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "plattform/drucker.h"

namespace molvena {

// The pages of one printout, drawn in the coordinates of one long page.
//
// A text that would reach past the right edge (textrand) wraps inside it: after blanks, inside a word
// only where the word alone is wider, continuation lines under the first (under its last tab stop
// when the first line has one). Everything below the text's top then moves down by the lines added:
// drawing at a point of the long page lands lower by the lines added by all wrapped texts above that
// point (side by side texts on one top add the most of them). A frame drawn before the text inside it
// grows with it, as its bottom lies below the text's top.
//
// Whatever would reach into the footer of the current page goes on a new page, where the point that
// would have crossed lands at oben_neue_seite; a wrapped text is kept together where it fits one page,
// and a frame that a wrapped text pushes past the footer continues on the next page. Every page gets
// the footer. A printout that fits one page and needs no wrapping is drawn exactly at the coordinates
// given. The pages are drawn into the job page by page, when the page is complete.
class tdruckseiten {
public:
    static constexpr int oben_neue_seite = 200;
    // Height that one line of text is given when its place is checked (a table cell's text at
    // +10 then ends with its cell).
    static constexpr int zeilenhoehe = 90;

    explicit tdruckseiten(tdruckauftrag& auftrag);
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    // The right edge that texts stay inside: 10 within the frames that end at breite() - 50.
    int textrand() const { return breite_ - 60; }

    void schrift_setzen(const tschrift& schrift);
    void stift_setzen(const QColor& farbe);
    void pinsel_setzen(const tpinsel& pinsel);
    void text(int x, int y, const QString& text);
    void rechteck(int x1, int y1, int x2, int y2);
    // A picture (tdruckauftrag::zeichnung), kept whole on one page: where it does not fit the rest
    // of the current page, it goes on a new one.
    void zeichnung(int x1, int y1, int x2, int y2, tzeichnung zeichnen);

    // Whether the band from y to y + hoehe still fits above the footer of the current page.
    bool passt(int y, int hoehe) const;
    // Keeps a band together: when it does not fit, continues on a new page with it at the top.
    void zusammenhalten(int y, int hoehe);
    // The footer of the current page, a new page, the state of pen, brush and font restored; the
    // point y comes to lie at oben_neue_seite.
    void umbrechen(int y);
    // The last page with its footer.
    void abschliessen();

private:
    // One drawing step of the current page, with the state it is drawn in. Its places are those of
    // the long page; a wrapped text's line lies `unter` below the text's top.
    struct tschritt {
        bool rechteck = false;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int unter = 0;
        QString text;
        tschrift schrift;
        QColor stift;
        tpinsel pinsel;
        // A picture in the rectangle (x1, y1) to (x2, y2) when set.
        tzeichnung zeichnen;
        // A frame continued from the page before: it begins at the top of this page.
        bool fortgesetzt = false;
    };

    // A point of the long page moved down by the lines that wrapped texts above it added.
    int verschoben(int y) const;
    // The same checks and break on moved points.
    bool passt_verschoben(int oben, int hoehe) const;
    void umbrechen_verschoben(int oben);
    // Draws the steps of the current page that begin above `ende` (a moved point) into the job;
    // the others, and the rest of a frame that reaches past the page, wait for the next page.
    void seite_zeichnen(int ende);
    void schritt_aufnehmen(bool rechteck, int x1, int y1, int x2, int y2, int unter, const QString& text);

    tdruckauftrag& auftrag_;
    int breite_, hoehe_;
    int versatz_ = 0; // a moved point lands at its value less versatz_ on the current page
    tschrift schrift_;
    QColor stift_ = Qt::black;
    tpinsel pinsel_;
    std::vector<tschritt> schritte_;
    // The state last set in the job; unknown after a footer.
    std::optional<tschrift> schrift_im_auftrag_;
    std::optional<QColor> stift_im_auftrag_;
    std::optional<tpinsel> pinsel_im_auftrag_;
    // Lines added by the wrapped texts: their top on the long page and the height added below it.
    std::vector<std::pair<int, int>> zusaetze_;
};

} // namespace molvena
