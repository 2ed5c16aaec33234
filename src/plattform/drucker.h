// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of one print job and the printer with its print and page set-up dialogs; included
// through plattform/drucken.h.
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

#include "kern/fehler.h"

class QFont;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace molvena {

// A printer error (a job that cannot begin, a page that cannot be added). It ends the user event
// like every error that no code handles.
class tdruckfehler : public tprogrammfehler {
public:
    using tprogrammfehler::tprogrammfehler;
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

} // namespace molvena
