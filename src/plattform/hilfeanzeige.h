// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a small window over the German HTML pages in the folder "Hilfe" beside the
// program. The file index.txt there maps each help keyword to its page; an unknown keyword opens
// the start page.
#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

#include "plattform/dienste.h"

class QAction;
class QTextBrowser;

namespace molvena {

// Reads a keyword index: one "keyword<TAB>page" per line, UTF-8; lines starting with '#' and
// empty lines are skipped, as are lines without a tab. A missing file gives an empty index.
QMap<QString, QString> hilfeindex_lesen(const QString& datei);

// The help folder beside the program: "Hilfe", else "hilfe", else share/molvena/Hilfe of an
// installed program; empty when there is none.
QString hilfeordner_suchen();

// The keyword as the index compares it when there is no exact match: case folded, blanks
// simplified, dashes unified.
QString stichwort_vereinfachen(const QString& stichwort);

class thilfeanzeige : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* startdatei = "start.html";
    static constexpr const char* indexdatei = "index.txt";

    explicit thilfeanzeige(const QString& ordner, QWidget* eltern = nullptr);

    const QString& ordner() const { return ordner_; }
    // Whether the folder holds the start page.
    bool vorhanden() const;

    QUrl startseite() const;
    // The page of a keyword: exact match first, then the simplified form; the start page for
    // an empty or unknown keyword.
    QUrl seite(const QString& stichwort) const;

    // Shows the page of the keyword and brings the window to the front.
    void stichwort_zeigen(const QString& stichwort);
    void zur_startseite();

    QTextBrowser* browser() const { return browser_; }
    QUrl aktuelle_seite() const;

private:
    void verweis_geklickt(const QUrl& ziel);
    void titel_aktualisieren();
    void oeffnen(const QUrl& seite);

    QString ordner_;
    QMap<QString, QString> index_;
    QMap<QString, QString> vereinfacht_;
    QTextBrowser* browser_;
    QAction* zurueck_;
    QAction* vorwaerts_;
};

// The help service of the program: one help window, created at the first call. While a modal
// window is open, the help window becomes its child so that both stay usable.
class thilfe_fenster : public thilfe {
public:
    explicit thilfe_fenster(QString ordner = hilfeordner_suchen());
    ~thilfe_fenster() override;
    thilfe_fenster(const thilfe_fenster&) = delete;
    thilfe_fenster& operator=(const thilfe_fenster&) = delete;

    void zeigen(const QString& stichwort) override;
    // The window, or null before the first call.
    thilfeanzeige* fenster() const { return fenster_; }

private:
    QString ordner_;
    QPointer<thilfeanzeige> fenster_;
};

// Creates the help service and installs it in dienste(); keep the result alive while the
// program runs (after the QApplication, before its end).
std::unique_ptr<thilfe_fenster> hilfe_einrichten();

} // namespace molvena
