// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the canvas of one print job, the printer with its print and page set-up dialogs, the
// footer every printout shares, and a page flow that wraps lines wider than the page, moves the rest
// of the page down with them and continues a printout on a new page before it runs into that footer.
//
// Positions are printer device pixels from the top left corner of the printable area; the printer
// works at 600 dpi, so the positions land as designed on A4 and Letter. The program installs the
// Qt printer at start-up; tests install a double that records.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kern/fehler.h"

class QFont;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace molvena {

// A printer error (a job that cannot begin, a page that cannot be added). It ends the user event
// like every error that no code handles.
class druckfehler : public programmfehler {
public:
    using programmfehler::programmfehler;
};

inline constexpr int druckaufloesung = 600; // dots per inch

struct tschrift {
    QString name = QStringLiteral("Arial");
    int punkt = 10;
    bool fett = false;
    bool unterstrichen = false;
    friend bool operator==(const tschrift&, const tschrift&) = default;
};

// Fill of rectangles: solid in a colour, or clear (frames only).
struct tpinsel {
    bool klar = false;
    QColor farbe = Qt::white;
    friend bool operator==(const tpinsel&, const tpinsel&) = default;
};

inline const QColor silber{192, 192, 192};

// A picture drawn with Qt's painting into `flaeche` (device pixels of the page).
using tzeichnung = std::function<void(QPainter& maler, const QRect& flaeche)>;

// One print job. A new job draws with a black pen, a solid white brush and Arial 10 points.
class tdruckauftrag {
public:
    virtual ~tdruckauftrag() = default;
    // Page size in device pixels; known before the job begins.
    virtual int seitenbreite() const = 0;
    virtual int seitenhoehe() const = 0;
    virtual void beginnen() = 0;
    virtual void schrift_setzen(const tschrift& schrift) = 0;
    virtual void stift_setzen(const QColor& farbe) = 0;
    virtual void pinsel_setzen(const tpinsel& pinsel) = 0;
    // The text with its top left corner at (x, y). It is drawn on a transparent ground whatever the
    // brush, so that it never blots out a frame it touches. A tab advances to the next tab stop.
    virtual void text(int x, int y, const QString& text) = 0;
    // A rectangle framed with the pen and filled with the brush; (x2, y2) lies just outside it.
    virtual void rechteck(int x1, int y1, int x2, int y2) = 0;
    // A picture in the rectangle from (x1, y1) to just before (x2, y2), clipped to it; pen, brush
    // and font of the job are as before afterwards. A job that cannot draw pictures leaves it out.
    virtual void zeichnung(int x1, int y1, int x2, int y2, const tzeichnung& zeichnen);
    virtual void neue_seite() = 0;
    virtual void beenden() = 0;
    // The width of a text in the font as text() draws it (tabs included), and the distance from one
    // line of the font to the next, in device pixels. By default measured at 600 dpi off the printer.
    virtual int textbreite(const tschrift& schrift, const QString& text) const;
    virtual int zeilenabstand(const tschrift& schrift) const;
};

// The printer with its dialogs.
class tdrucker {
public:
    virtual ~tdrucker() = default;
    // The print dialog (printer, copies, print to a PDF file): the number of copies, 0 when cancelled.
    // For a PDF file it proposes `dateiname` (without ".pdf") in the user's documents folder.
    virtual int druckdialog(const QString& dateiname) = 0;
    // The page set-up dialog; what it sets holds for every later printout.
    virtual void seite_einrichten() = 0;
    // A job with a title on the printer chosen in the print dialog; not begun yet.
    virtual std::unique_ptr<tdruckauftrag> auftrag(const QString& titel) = 0;
    // After the last job of one printout (all its copies).
    virtual void druck_abschliessen() {}
};

// The installed printer, or null (printing then does nothing).
tdrucker* drucker();
void drucker_setzen(tdrucker* d);

// The Qt printer: one QPrinter at 600 dpi shared by every printout, Qt's print and page set-up
// dialogs. Copies printed to one PDF file follow one another in that file. The PDF file the dialog
// proposes lies in the folder of the last PDF file printed, at first in the user's documents folder
// (XDG), without one in the home folder.
class tdrucker_qt : public tdrucker {
public:
    explicit tdrucker_qt(QWidget* eltern = nullptr);
    ~tdrucker_qt() override;
    int druckdialog(const QString& dateiname) override;
    void seite_einrichten() override;
    std::unique_ptr<tdruckauftrag> auftrag(const QString& titel) override;
    void druck_abschliessen() override;
    QPrinter& qprinter() { return *drucker_; }

protected:
    // Qt's print dialog on the shared printer; whether it was accepted. The copies asked for stand
    // in the printer's copy count.
    virtual bool dialog_ausfuehren();

private:
    class tauftrag;
    QWidget* eltern() const;
    void pdf_datei_vorschlagen(const QString& dateiname);
    QWidget* eltern_;
    // The folder of the last PDF file printed; empty before the first.
    QString pdf_ordner_;
    std::unique_ptr<QPrinter> drucker_;
    // The painter of a PDF file that takes all copies of one printout.
    std::unique_ptr<QPainter> dateimaler_;
};

// Creates and installs the Qt printer; it stays installed while the returned object lives.
std::unique_ptr<tdrucker_qt> qt_drucker_einrichten(QWidget* eltern = nullptr);

// Shows the print dialog and prints one separate job per copy asked for: `seiten` draws the pages
// of one copy. A cancelled dialog prints nothing. `dateiname` names the PDF file the dialog proposes
// ("Molvena-Faktoren" for Molvena-Faktoren.pdf).
void drucken(const QString& titel, const std::function<void(tdruckauftrag&)>& seiten,
             const QString& dateiname = QStringLiteral("Molvena"));
// The page set-up dialog of the shared printer.
void druckereinstellung();

// The footer text: the program, the maker, the date and the time in German whatever the locale
// ("07.03.2025 um 09:05:04").
QString fusszeilentext(const QDateTime& zeitpunkt);
// The footer of a page: 6 points, a frame from (200, H - 150) to (W - 50, H - 90) and the footer text
// of the current time at (220, H - 150) on a transparent ground.
void fusszeile_drucken(tdruckauftrag& auftrag);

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

// The cells of a printed table, for tables that are never held whole asked for cell by cell: the
// rows (the header row included), the columns, and the text of cell (r, c). A whole list is one too.
struct tdruckzellen {
    qsizetype zeilen = 0;
    qsizetype spalten = 0;
    std::function<QString(qsizetype zeile, qsizetype spalte)> zelle;

    tdruckzellen() = default;
    tdruckzellen(qsizetype zeilen, qsizetype spalten, std::function<QString(qsizetype, qsizetype)> zelle);
    // Over a list, as wide as its widest row; shorter rows have empty cells.
    tdruckzellen(const QList<QStringList>& texte); // NOLINT(google-explicit-constructor): a list is a table
};

// A table of framed cells: row r at top y + 90 r, cells 100 high (neighbouring rows overlap by 10),
// filled silver in the header row (row 0) and, when asked, in column 0, white elsewhere, the cell
// text at (+6, +10) on a clear brush. The current font is used.
struct tdrucktabelle {
    tdruckzellen zeilen;
    std::vector<int> spaltenbreiten; // the printed columns, from `links` on
    int links = 200;
    bool erste_spalte_silber = false;
};

// Thrown by a printout that the user stopped; the print job is then cancelled (see drucken).
struct tdruckabbruch {};
// Told after every printed row how many rows are printed and how many there are in all; false
// stops the printout with tdruckabbruch.
using tzeilenfortschritt = std::function<bool(qsizetype getan, qsizetype gesamt)>;

// The printed columns of each band: the first band from column 0 as far as `rechts`, every further
// band column 0 (the row names) and the columns that follow, as many as fit.
std::vector<std::vector<std::size_t>> spaltenbaender(const std::vector<int>& breiten, int links, int rechts);
inline constexpr int tabellenschritt = 90;
inline constexpr int tabellenzellenhoehe = 100;

// Draws the table with row 0 at top y, each cell asked for when it is drawn. A row that would reach
// into the footer continues on a new page, under the header row drawn again. Columns that would run
// past the right edge (W - 50) follow in further bands below the table, each beside column 0 again.
// Returns the top of the last row (y - 90 for a table without rows).
int tabelle_drucken(tdruckseiten& seiten, const tdrucktabelle& tabelle, int y,
                    const tzeilenfortschritt& fortschritt = {});

} // namespace molvena
