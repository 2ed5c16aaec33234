// Printing: the canvas of one print job, the printer with its print and page set-up dialogs, the
// footer every printout shares, and a page flow that continues a printout on a new page before it
// runs into that footer.
//
// Positions are printer device pixels from the top left corner of the printable area; the printer
// works at 600 dpi, so the positions land as designed on A4 and Letter. The program installs the
// Qt printer at start-up; tests install the recording double of testdoppel.h.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "kern/fehler.h"

class QPainter;
class QPrinter;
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
    virtual void neue_seite() = 0;
    virtual void beenden() = 0;
};

// The printer with its dialogs.
class tdrucker {
public:
    virtual ~tdrucker() = default;
    // The print dialog (printer, copies, print to a PDF file): the number of copies, 0 when cancelled.
    virtual int druckdialog() = 0;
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
// dialogs. Copies printed to one PDF file follow one another in that file.
class tdrucker_qt : public tdrucker {
public:
    explicit tdrucker_qt(QWidget* eltern = nullptr);
    ~tdrucker_qt() override;
    int druckdialog() override;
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
    QWidget* eltern_;
    std::unique_ptr<QPrinter> drucker_;
    // The painter of a PDF file that takes all copies of one printout.
    std::unique_ptr<QPainter> dateimaler_;
};

// Creates and installs the Qt printer; it stays installed while the returned object lives.
std::unique_ptr<tdrucker_qt> qt_drucker_einrichten(QWidget* eltern = nullptr);

// Shows the print dialog and prints one separate job per copy asked for: `seiten` draws the pages
// of one copy. A cancelled dialog prints nothing.
void drucken(const QString& titel, const std::function<void(tdruckauftrag&)>& seiten);
// The page set-up dialog of the shared printer.
void druckereinstellung();

// The footer text: the program, the maker, the date in the system's short format and the time in its
// long format (with seconds, without a time zone).
QString fusszeilentext(const QDateTime& zeitpunkt);
// The footer of a page: 6 points, a frame from (200, H - 150) to (W - 50, H - 90) and the footer text
// of the current time at (220, H - 150) on a transparent ground.
void fusszeile_drucken(tdruckauftrag& auftrag);

// The pages of one printout, drawn in the coordinates of one long page. Whatever would reach into
// the footer of the current page goes on a new page, where the point that would have crossed lands
// at oben_neue_seite; every page gets the footer. A printout that fits one page is drawn exactly at
// the coordinates given.
class tdruckseiten {
public:
    static constexpr int oben_neue_seite = 200;
    // Height that one line of text is given when its place is checked (a table cell's text at
    // +10 then ends with its cell).
    static constexpr int zeilenhoehe = 90;

    explicit tdruckseiten(tdruckauftrag& auftrag);
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }

    void schrift_setzen(const tschrift& schrift);
    void stift_setzen(const QColor& farbe);
    void pinsel_setzen(const tpinsel& pinsel);
    void text(int x, int y, const QString& text);
    void rechteck(int x1, int y1, int x2, int y2);

    // Whether the band from y to y + hoehe still fits above the footer of the current page.
    bool passt(int y, int hoehe) const;
    // Keeps a band together: when it does not fit, continues on a new page with it at the top.
    void zusammenhalten(int y, int hoehe);
    // The footer of the current page, a new page, the state of pen, brush and font restored; the
    // point y comes to lie at oben_neue_seite.
    void umbrechen(int y);
    // The footer of the last page.
    void abschliessen();

private:
    tdruckauftrag& auftrag_;
    int breite_, hoehe_;
    int versatz_ = 0;
    tschrift schrift_;
    QColor stift_ = Qt::black;
    tpinsel pinsel_;
};

// A table of framed cells: row r at top y + 90 r, cells 100 high (neighbouring rows overlap by 10),
// filled silver in the header row (row 0) and, when asked, in column 0, white elsewhere, the cell
// text at (+6, +10) on a clear brush. The current font is used.
struct tdrucktabelle {
    QList<QStringList> zeilen;
    std::vector<int> spaltenbreiten; // the printed columns, from `links` on
    int links = 200;
    bool erste_spalte_silber = false;
};
inline constexpr int tabellenschritt = 90;
inline constexpr int tabellenzellenhoehe = 100;

// Draws the table with row 0 at top y. A row that would reach into the footer continues on a new
// page, under the header row drawn again. Columns that would run past the right edge (W - 50)
// follow in further bands below the table, each beside column 0 again. Returns the top of the last
// row (y - 90 for a table without rows).
int tabelle_drucken(tdruckseiten& seiten, const tdrucktabelle& tabelle, int y);

} // namespace molvena
