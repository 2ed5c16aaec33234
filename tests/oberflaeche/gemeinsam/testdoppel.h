// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles of the services: they record what was shown and answer from a script.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <optional>

#include "plattform/dienste.h"
#include "plattform/drucken.h"

namespace molvena {

struct tgezeigte_meldung {
    tmeldungsart art;
    QString text;
    tknoepfe knoepfe;
};

class tmeldungen_doppel : public tmeldungen {
public:
    tantwort zeigen(tmeldungsart art, const QString& text, tknoepfe knoepfe) override;
    // Answers for the next questions, in order; when the script is empty, Yes/No boxes answer
    // `standard` and OK boxes ok.
    std::deque<tantwort> antworten;
    tantwort standard = tantwort::nein;
    QList<tgezeigte_meldung> gezeigt;
    QStringList texte() const;
};

class tzwischenablage_doppel : public tzwischenablage {
public:
    bool hat_text() const override { return inhalt.has_value() && !inhalt->isEmpty(); }
    QString text() const override { return inhalt.value_or(QString()); }
    void setzen(const QString& text) override { inhalt = text; }
    void bild_setzen(const QImage& b) override { bild = b; }
    QString auswahl() const override { return auswahl_inhalt; }
    std::optional<QString> inhalt;
    QString auswahl_inhalt;
    QImage bild; // the picture last put on the clipboard
};

class thilfe_doppel : public thilfe {
public:
    void zeigen(const QString& stichwort) override { stichwoerter << stichwort; }
    QStringList stichwoerter;
};

class tverweise_doppel : public tverweise {
public:
    void oeffnen(const QUrl& ziel) override { ziele << ziel; }
    QList<QUrl> ziele;
};

// One drawing step of a recorded print job, with the state it was drawn in.
struct tdruckschritt {
    enum class tart { text, rechteck, zeichnung };
    tart art = tart::text;
    int seite = 1; // from 1
    int x = 0, y = 0;
    int x2 = 0, y2 = 0; // rectangles and pictures
    QString text;
    tschrift schrift;
    QColor stift;
    tpinsel pinsel;
    // A picture as drawn on a white ground, at a quarter of its size in device pixels.
    QImage bild;
};

struct tdruckjob {
    QString titel;
    int breite = 0, hoehe = 0;
    bool begonnen = false, beendet = false;
    int seiten = 0;
    QList<tdruckschritt> schritte;

    QStringList texte() const;
    // "x,y text" of every text but the footers (the texts at (220, H - 150)), in drawing order;
    // texts past the first page begin with "sN " for their page N.
    QStringList texte_mit_ort() const;
    QList<tdruckschritt> rechtecke() const;
    QList<tdruckschritt> zeichnungen() const;
    // The first text step with this text, or null.
    const tdruckschritt* text_suchen(const QString& text) const;
};

// A printer that records its jobs and measures texts at 600 dpi as the Qt printer does. The print
// dialog answers from a script: the number of copies
// (0 = cancelled), `standard_kopien` once the script is empty. Drawing outside a begun job or
// beginning a job twice raises std::logic_error; with `fehler_beim_beginnen` beginning a job
// raises tdruckfehler, as a printer that is not ready does.
class tdrucker_doppel : public tdrucker {
public:
    int druckdialog(const QString& dateiname) override;
    void seite_einrichten() override { ++seiteneinrichtungen; }
    std::unique_ptr<tdruckauftrag> auftrag(const QString& titel) override;
    void druck_abschliessen() override { ++abschluesse; }

    std::deque<int> kopien;
    int standard_kopien = 1;
    bool fehler_beim_beginnen = false;
    // Page size of the jobs: the printable area of an A4 sheet at 600 dpi.
    int breite = 4800, hoehe = 6800;

    int druckdialoge = 0;
    // The PDF file names the print dialogs proposed, in order.
    QStringList dateinamen;
    int seiteneinrichtungen = 0;
    int abschluesse = 0;
    QList<tdruckjob> auftraege;
};

// Installs all five doubles for its lifetime and restores the previous services afterwards;
// also restores the program-wide error handler.
class ttestdienste {
public:
    ttestdienste();
    ~ttestdienste();
    ttestdienste(const ttestdienste&) = delete;
    ttestdienste& operator=(const ttestdienste&) = delete;

    tmeldungen_doppel meldungen;
    tzwischenablage_doppel zwischenablage;
    thilfe_doppel hilfe;
    tverweise_doppel verweise;
    tdrucker_doppel drucker;

private:
    tdienste vorher_;
    tdrucker* drucker_vorher_;
};

} // namespace molvena
