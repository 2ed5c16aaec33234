// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gleichung/faktorenuebersicht.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// One keyword serves both the help button and the window's F1 help, so both open the same topic.
const QString hilfe_stichwort = QStringLiteral("Übersicht Stöchiometrische Faktoren");
// The two table titles appear on the labels above the tables and again as lines of the clipboard
// copy, so the window and the copy read alike.
const QString titel_verbindungen = QStringLiteral("Übersicht über die Verbindungen");
const QString titel_faktoren = QStringLiteral("Übersicht der Faktoren");

// Default widths of the compounds table's three columns. The first is also the grid's default
// column width when the table is made, and anzeigen puts all three back each time the tables
// change.
constexpr int verbindungstabelle_breiten[] = {207, 142, 104};
// Tops of the factor table in its area and the caption of the compounds table below the equation.
constexpr int faktortabelle_oben = 23;
// Height of each table title. anordnen places the compounds title two pixels below the caption and
// the factors title two pixels below the top of the lower area.
constexpr int beschriftungshoehe = 20;

// A centred title label. Its parent is the area it sits in, so Qt deletes it together with that
// area.
QLabel* titel(QWidget* eltern, const char* name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// The compounds table: formula (header column), molar mass, coefficient; a header row before the
// compounds, and the header row alone before the first evaluation.
class tverbindungsmodell : public tkopfmodell {
public:
    // Holds only a reference and reads the session's current overview on every call, so the rows
    // are never stale; the session must outlive the model.
    explicit tverbindungsmodell(const tsitzung& sitzung) : sitzung_(sitzung) {}
    // One grid row per compound plus the header row; with no compounds the grid is the header
    // alone.
    int gitterzeilen() const override {
        return static_cast<int>(sitzung_.faktorenuebersicht().verbindungen.size()) + 1;
    }
    int gitterspalten() const override { return static_cast<int>(verbindungstabelle_spalten); }
    // Row 0 comes from the fixed header, row r from compound r-1, formatted with the session's
    // current separator. Example: with three compounds, row 2 shows the second compound.
    QString zelltext(int zeile, int spalte) const override {
        const auto& verbindungen = sitzung_.faktorenuebersicht().verbindungen;
        const auto c = static_cast<std::size_t>(spalte);
        if (zeile == 0) return qtext(verbindungstabelle_kopfzeile().at(c));
        const auto r = static_cast<std::size_t>(zeile - 1);
        // Rows past the last compound and columns past verbindungstabelle_spalten give an empty
        // text instead of an out-of-range access.
        if (r >= verbindungen.size() || c >= verbindungstabelle_spalten) return {};
        return qtext(
            verbindungstabelle_zeile(verbindungen[r], einheitlich(sitzung_.faktorenuebersicht_trenner()))[c]);
    }
    // Column 0 holds the formulas; molar mass and coefficient are numbers.
    bool zahlenspalte(int spalte) const override { return spalte >= 1; }

private:
    const tsitzung& sitzung_;
};

// The factor table: every cell computed when it is asked for.
class tfaktormodell : public tkopfmodell {
public:
    // Like the compounds model, it keeps a reference to the session and reads it anew on each
    // call.
    explicit tfaktormodell(const tsitzung& sitzung) : sitzung_(sitzung) {}
    // The grid is square: groesse() rows by groesse() columns.
    int gitterzeilen() const override { return static_cast<int>(tabelle().groesse()); }
    int gitterspalten() const override { return gitterzeilen(); }
    // Nothing is cached. Each cell is worked out from the factor table when the view, the copy or
    // the printout asks for it, with the session's current separator.
    QString zelltext(int zeile, int spalte) const override {
        return qtext(faktortabelle_zelle(tabelle(), static_cast<std::size_t>(zeile),
                                         static_cast<std::size_t>(spalte),
                                         sitzung_.faktorenuebersicht_trenner()));
    }
    bool zahlenspalte(int spalte) const override { return spalte >= 1; }

private:
    // Always the session's current table, so a refresh needs no copy.
    const tfaktortabelle& tabelle() const { return sitzung_.faktorenuebersicht().faktortabelle; }
    const tsitzung& sitzung_;
};

namespace {

// A table of the window as the copy and the printout read it, cell by cell.
tdruckzeilen druckzeilen(const tkopfmodell& modell) {
    // The lambda holds the model by reference, so the returned rows must be read while the model
    // lives, as faktoren_drucken does within a single call.
    return {modell.gitterzeilen(), modell.gitterspalten(), [&modell](qsizetype r, qsizetype c) {
                return modell.zelltext(static_cast<int>(r), static_cast<int>(c));
            }};
}

} // namespace

// Both models are created before aufbauen, because aufbauen hands them to the two tables.
tfaktorenuebersicht_fenster::tfaktorenuebersicht_fenster(tsitzung& sitzung, QWidget* eltern)
    : QDialog(eltern), sitzung_(sitzung), verbindungsmodell_(std::make_unique<tverbindungsmodell>(sitzung)),
      faktormodell_(std::make_unique<tfaktormodell>(sitzung)) {
    // Widgets come first, because the colour callback and anzeigen both use them.
    aufbauen();
    // The session calls back with the occasion and the colours; farben_anwenden passes them on
    // together with the tool bar and the caption.
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   farben_anwenden(anlass, hintergrund, text);
                               });
    // With this window as context, Qt drops the connection when the window is deleted. Each change
    // of the overview refreshes the caption, the tables and the layout.
    connect(&sitzung_, &tsitzung::faktorenuebersicht_geaendert, this, [this] { anzeigen(); });
    // Shows the current overview at once, before any change signal arrives.
    anzeigen();
}

// Deleting both views here matters because the models are unique_ptr members, destroyed right
// after this body and before QDialog's destructor deletes the child widgets; otherwise each view
// would still point at its freed model at that moment.
tfaktorenuebersicht_fenster::~tfaktorenuebersicht_fenster() {
    // The views go before their models.
    delete verbindungen_tabelle_;
    delete faktoren_tabelle_;
}

void tfaktorenuebersicht_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Faktorenuebersicht"),
                       QStringLiteral("Übersicht - stöchiometrische Faktoren"), 14);
    setModal(true);
    setAutoFillBackground(true);
    // Starts at the designed size; anordnen scales the areas from there.
    resize(fensterbreite, fensterhoehe);
    setMinimumSize(600, 480);

    // No margins and no spacing, so the heights of tool bar, areas and footer add up to the window
    // height, as anordnen assumes.
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setSpacing(0);

    werkzeugleiste_ = werkzeugleiste(this, werkzeugleistenhoehe, werkzeugleistenfarbe);
    // The buttons are 39 pixels wide and as high as the bar.
    const QSize knopf(39, werkzeugleistenhoehe);
    QToolButton* schliessen_knopf = werkzeugknopf(werkzeugleiste_, "ToolButton1",
                                                  QStringLiteral("Fenster schließen"), symbol_ende(), knopf);
    QToolButton* drucken_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton2", QStringLiteral("Drucken"), symbol_drucken(), knopf);
    QToolButton* druckereinstellung_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton3", QStringLiteral("Druckereinstellungen"),
                      symbol_druckereinstellung(), knopf);
    QToolButton* kopieren_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton4", QStringLiteral("alles in die Zwischenablage kopieren"),
                      symbol_kopieren(), knopf);
    QToolButton* hilfe_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton5", QStringLiteral("Hilfe"), symbol_hilfe(), knopf);
    rahmen->addWidget(werkzeugleiste_);

    // The upper area's height is fixed; anordnen sets it again on every layout pass.
    oberer_bereich_ = new QWidget(this);
    oberer_bereich_->setObjectName(QStringLiteral("Panel1"));
    oberer_bereich_->setFixedHeight(oberer_bereich_hoehe);
    rahmen->addWidget(oberer_bereich_);
    unterer_bereich_ = new QWidget(this);
    unterer_bereich_->setObjectName(QStringLiteral("Panel2"));
    // Stretch 1: the lower area takes whatever the fixed-height bars and the upper area leave.
    rahmen->addWidget(unterer_bereich_, 1);
    auto* fussbereich = new tpanel(this, tpanel::trand::erhaben);
    fussbereich->setObjectName(QStringLiteral("Panel3"));
    fussbereich->setFixedHeight(fussbereich_hoehe);
    fussbereich->setText(QStringLiteral("Molvena 1.1"));
    rahmen->addWidget(fussbereich);

    // The caption is placed by hand inside the upper area, not by a layout.
    ueberschrift_anzeige_ = new tpanel(oberer_bereich_, tpanel::trand::keiner);
    ueberschrift_anzeige_->setObjectName(QStringLiteral("Panel4"));
    ueberschrift_anzeige_->setFont(fensterschrift(15, true));
    // Word wrap makes heightForWidth report more lines for a long equation; anordnen reads that
    // height.
    ueberschrift_anzeige_->setWordWrap(true);
    ueberschrift_anzeige_->setGeometry(0, 0, fensterbreite, ueberschrift_hoehe);
    verbindungen_beschriftung_ = titel(oberer_bereich_, "Label1", titel_verbindungen);
    // The third argument is the default column width, here the first of the compounds table's
    // widths.
    verbindungen_tabelle_ = new tkopftabelle(oberer_bereich_, zeilenhoehe, verbindungstabelle_breiten[0]);
    verbindungen_tabelle_->setObjectName(QStringLiteral("StringGrid1"));
    verbindungen_tabelle_->modell_setzen(verbindungsmodell_.get());

    faktoren_beschriftung_ = titel(unterer_bereich_, "Label2", titel_faktoren);
    faktoren_tabelle_ = new tkopftabelle(unterer_bereich_, zeilenhoehe, spaltenbreite);
    faktoren_tabelle_->setObjectName(QStringLiteral("StringGrid2"));
    faktoren_tabelle_->modell_setzen(faktormodell_.get());

    // The print-settings and help buttons need nothing from the window, so their lambdas capture
    // nothing.
    verbinden(schliessen_knopf, &QToolButton::clicked, this, [this] { close(); });
    verbinden(drucken_knopf, &QToolButton::clicked, this, [this] { faktoren_drucken(); });
    verbinden(druckereinstellung_knopf, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(kopieren_knopf, &QToolButton::clicked, this, [this] { alles_kopieren(); });
    verbinden(hilfe_knopf, &QToolButton::clicked, this, [] { hilfe_zeigen(hilfe_stichwort); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

// Order matters. The caption is set first because anordnen measures it, then both models are
// refreshed, then the layout is redone.
void tfaktorenuebersicht_fenster::anzeigen() {
    ueberschrift_anzeige_->setText(qtext(faktorenuebersicht_ueberschrift(sitzung_.faktorenuebersicht())));
    verbindungsmodell_->neu_anzeigen();
    faktormodell_->neu_anzeigen();
    // A new table starts with the header's default widths.
    for (int c = 0; c < verbindungen_tabelle_->spalten() && c < 3; ++c)
        verbindungen_tabelle_->spaltenbreite_setzen(c, verbindungstabelle_breiten[c]);
    // The table sizes depend on the new rows and columns and on the caption's line count, so the
    // room is divided again.
    anordnen();
}

// Returns the text on display, so the copy and the printout use exactly what the caption shows.
QString tfaktorenuebersicht_fenster::ueberschrift() const {
    return ueberschrift_anzeige_->text();
}

void tfaktorenuebersicht_fenster::anordnen() {
    const int breite = width();
    // The room the tool bar and footer leave in the window, never negative.
    const int frei = std::max(0, height() - werkzeugleistenhoehe - fussbereich_hoehe);
    // A height no table reaches. Each table is asked how much room it would take with all rows
    // shown.
    constexpr int unbegrenzt = 1 << 24;

    // The caption: a caption of more than two lines pushes the title and the compounds table down.
    const int ueberschrift = std::max(ueberschrift_hoehe, ueberschrift_anzeige_->heightForWidth(breite) + 8);
    // Top of the compounds table: caption, one pixel, title, two pixels. Example: a caption of 44
    // gives 44 + 1 + 20 + 2 = 67.
    const int verbindungen_oben = ueberschrift + 1 + beschriftungshoehe + 2;
    // The size a table may take within a given area height, after its top offset and margins are
    // subtracted.
    const auto verbindungen_in = [&](int hoehe) {
        return verbindungen_tabelle_->groesse_in({breite, hoehe - verbindungen_oben - 4});
    };
    const auto faktoren_in = [&](int hoehe) {
        return faktoren_tabelle_->groesse_in({breite - 2, hoehe - faktortabelle_oben - 2});
    };

    // The areas share the room as designed; an area whose table needs less lends the rest to the
    // other one's table.
    const int entwurf_frei = fensterhoehe - werkzeugleistenhoehe - fussbereich_hoehe;
    // Scales the designed upper height. At design size the room is 682 - 35 - 44 = 603 and oben =
    // 324; a window 100 pixels higher has frei 703 and oben = 703 * 324 / 603 = 377.
    int oben = frei * oberer_bereich_hoehe / entwurf_frei;
    const int oben_braucht = verbindungen_oben + verbindungen_in(unbegrenzt).height() + 4;
    const int unten_braucht = faktortabelle_oben + faktoren_in(unbegrenzt).height() + 2;
    // The upper area grows when its table needs more and the lower table has room to spare, up to
    // what the lower table still needs. Example: frei 603, oben 324, oben_braucht 400,
    // unten_braucht 150 gives oben = min(400, 453) = 400. The else branch shrinks it the other
    // way, never below its own table's need.
    if (oben_braucht > oben && unten_braucht < frei - oben)
        oben = std::min(oben_braucht, frei - unten_braucht);
    else if (unten_braucht > frei - oben && oben_braucht < oben)
        oben = std::max(oben_braucht, frei - unten_braucht);
    // The height is set only when it changes, which avoids a layout pass and its resize events on
    // every call.
    if (oberer_bereich_->height() != oben) {
        oberer_bereich_->setFixedHeight(oben);
        // The areas take their heights now, not with the next pass of the event loop.
        layout()->activate();
    }
    // The lower area takes the rest, matching the stretch it has in the layout.
    const int unten = frei - oben;

    // The caption spans the full width at the height computed above, so its text wraps at the
    // window width.
    ueberschrift_anzeige_->setGeometry(0, 0, breite, ueberschrift);
    verbindungen_beschriftung_->setGeometry(0, ueberschrift + 2, breite, beschriftungshoehe);
    // The compounds table is centred horizontally in the upper area.
    const QSize verbindungen = verbindungen_in(oben);
    verbindungen_tabelle_->setGeometry((breite - verbindungen.width()) / 2, verbindungen_oben,
                                       verbindungen.width(), verbindungen.height());

    faktoren_beschriftung_->setGeometry(0, 2, breite, beschriftungshoehe);
    const QSize faktoren = faktoren_in(unten);
    // The factor table is centred in the lower area, but its left edge stays at x 1 or more.
    faktoren_tabelle_->setGeometry(std::max(1, (breite - faktoren.width()) / 2), faktortabelle_oben,
                                   faktoren.width(), faktoren.height());
}

// The lines are produced one at a time by index rather than collected into a list first.
void tfaktorenuebersicht_fenster::alles_kopieren() {
    // The lines: caption, title, compounds, title, factors, with empty lines between.
    const QStringList kopf{ueberschrift(), QString(), titel_verbindungen, QString()};
    const QStringList mitte{QString(), titel_faktoren, QString()};
    const int verbindungen = verbindungsmodell_->gitterzeilen();
    const int faktoren = faktormodell_->gitterzeilen();
    // Maps a running line index onto the five parts. Example: with 3 compounds (4 rows) and a
    // factor table of 4 rows, anzahl is 4 + 4 + 3 + 4 = 15. Index 9 gives 9 - 4 - 4 = 1 into
    // mitte, the factors' title; index 11 gives factor row 11 - 8 - 3 = 0.
    const auto zeile = [&](qsizetype i) -> QString {
        if (i < kopf.size()) return kopf[i];
        i -= kopf.size();
        if (i < verbindungen) return kopierzeile(sitzung_, verbindungsmodell_->zeile(static_cast<int>(i)));
        i -= verbindungen;
        if (i < mitte.size()) return mitte[i];
        return kopierzeile(sitzung_, faktormodell_->zeile(static_cast<int>(i - mitte.size())));
    };
    const qsizetype anzahl = kopf.size() + verbindungen + mitte.size() + faktoren;
    // The size from a few rows of the factor table spread over it.
    qsizetype probe = 0, proben = 0;
    // Samples about eight rows spread over the table, each counted with two characters beyond its
    // text. With 20 rows the step is 20 / 8 = 2, so rows 0, 2, ..., 18 give ten samples; with no
    // rows nothing is sampled.
    for (int r = 0; r < faktoren; r += std::max(1, faktoren / 8), ++proben)
        probe += kopierzeile(sitzung_, faktormodell_->zeile(r)).size() + 2;
    // A fixed 200 characters, 40 per compound row, and the sampled mean times the factor rows.
    // With no samples the factor part is left out, which avoids a division by zero.
    const qsizetype geschaetzt = 200 + 40 * verbindungen + (proben ? probe / proben * faktoren : 0);
    // The clipboard is set only when the assembly returns a text.
    if (const std::optional<QString> text =
            zeilen_zusammensetzen(anzahl, zeile, geschaetzt, fortschritt_, this, windowTitle()))
        zwischenablage_setzen(*text);
}

void tfaktorenuebersicht_fenster::faktoren_drucken() {
    // The long-work object shows progress for the whole printout and ends when this method
    // returns.
    tlange_arbeit arbeit(fortschritt_, this, windowTitle(),
                         QStringLiteral("Die Übersicht wird gedruckt ..."));
    // The callback hands each progress step to the long-work object and returns its answer to the
    // printing.
    molvena::faktoren_drucken(ueberschrift(), druckzeilen(*verbindungsmodell_), druckzeilen(*faktormodell_),
                              [&arbeit](int promille) { return arbeit.weiter(promille); });
}

void tfaktorenuebersicht_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centres the window on its own screen, or on the primary screen when it has none; with
    // neither, the window stays where it is.
    if (const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen())
        zentrieren(this, schirm->availableGeometry());
    // Lays out again with the size the window has when it is shown.
    anordnen();
}

void tfaktorenuebersicht_fenster::resizeEvent(QResizeEvent* ereignis) {
    // Each change of size divides the room between the areas again.
    QDialog::resizeEvent(ereignis);
    anordnen();
}

void tfaktorenuebersicht_fenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund,
                                                  const QColor& text) {
    // Shared colouring for overview windows. The tool bar's height and colour are passed so that
    // its gradient can be drawn again.
    uebersichtsfarben(this, werkzeugleiste_, werkzeugleistenhoehe, werkzeugleistenfarbe,
                      ueberschrift_anzeige_, anlass, hintergrund, text);
}

} // namespace molvena
