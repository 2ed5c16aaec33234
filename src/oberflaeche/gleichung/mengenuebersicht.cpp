// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gleichung/mengenuebersicht.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <string>

#include "kern/gleichung.h"
#include "kern/umrechnung.h"
#include "kern/umsatz.h"
#include "kern/zahlen.h"
#include "oberflaeche/gemeinsam/ausdrucke.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/gasbedingungen.h"
#include "oberflaeche/gemeinsam/kopftabelle.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gleichung/mengenraster.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// The same keyword serves the help button and F1 help.
const QString hilfe_stichwort = QStringLiteral("Übersicht - Massen- und Volumenberechnungen");

// The widths follow the grid columns, with column 0 as the header column. The array's size forces
// one width per column.
constexpr std::array<int, tmengenuebersicht_fenster::spaltenzahl> spaltenbreiten = {150, 86, 47, 73, 90, 68};
// The grid's top in the area below the equation; the gas conditions 10 below the grid, the
// window's edge below them.
constexpr int raster_oben = 81;
// With the 81-high top, the conditions strip starts at 81 + grid height + 10. The content ends 64
// + 12 below that.
constexpr int bedingungen_abstand = 10;
constexpr int bedingungen_hoehe = 64;
constexpr int unterer_rand = 12;

// The same standard reload icon serves the tool button and the push button.
QIcon neu_rechnen_bild() {
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
}

// The picture of the tool button "Umsatz und Ausbeute": a percent sign.
QIcon umsatz_bild() {
    // The sign is drawn in a 24 by 24 picture with a bold 20 font, centred.
    return QIcon(bild_zeichnen(24, [](QPainter& p) {
        p.setFont(fensterschrift(20, true));
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("%"));
    }));
}

} // namespace

// The dialog has no parent; `bezug_` only serves for centring at each showing. The model works on
// `zustand_`, the rows that every recalculation fills.
tmengenuebersicht_fenster::tmengenuebersicht_fenster(tsitzung& sitzung, QWidget& bezug)
    : QDialog(nullptr), sitzung_(sitzung), ablage_(sitzung), bezug_(bezug),
      modell_(std::make_unique<tmengenmodell>(zustand_, sitzung)) {
    aufbauen();
    // Session colour changes reach the toolbar and the equation panel through `farben_anwenden`.
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   farben_anwenden(anlass, hintergrund, text);
                               });
}

void tmengenuebersicht_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Mengenberechnung"),
                       QStringLiteral("Molvena -Übersicht - Mengen- und Volumenberechnungen"), 13);
    // The window is modal, and `oeffnen` runs it with `exec`.
    setModal(true);
    setAutoFillBackground(true);

    werkzeugleiste_ = werkzeugleiste(this, werkzeugleistenhoehe, werkzeugleistenfarbe);
    werkzeugleiste_->setGeometry(0, 0, fensterbreite, werkzeugleistenhoehe);
    const QSize k(39, werkzeugleistenhoehe);
    QToolButton* schliessen_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton1", QStringLiteral("Fenster schließen"), symbol_ende(), k);
    QToolButton* drucken_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton2", QStringLiteral("Drucken"), symbol_drucken(), k);
    QToolButton* druckereinstellung_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton3", QStringLiteral("Druckereinstellungen"),
                      symbol_druckereinstellung(), k);
    QToolButton* neu_berechnen_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton4", QStringLiteral("Neu berechnen"), neu_rechnen_bild(), k);
    // "indie": the program's own text, kept as it is.
    QToolButton* kopieren_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton5", QStringLiteral("alles indie Zwischenablage kopieren"),
                      symbol_kopieren(), k);
    QToolButton* hilfe_knopf =
        werkzeugknopf(werkzeugleiste_, "ToolButton6", QStringLiteral("Hilfe"), symbol_hilfe(), k);
    QToolButton* umsatz_knopf = werkzeugknopf(werkzeugleiste_, "umsatz_knopf",
                                              QStringLiteral("Umsatz und Ausbeute"), umsatz_bild(), k);

    // The equation panel wraps its text; `anordnen` gives it the height of its lines.
    gleichung_anzeige_ = panel(this, "Panel1", QRect(0, werkzeugleistenhoehe, fensterbreite, gleichung_hoehe),
                               tpanel::trand::erhaben);
    gleichung_anzeige_->setFont(fensterschrift(15, true));
    gleichung_anzeige_->setWordWrap(true);
    // Everything below the equation, moved down when the equation needs more lines.
    inhalt_ = new QWidget(this);
    inhalt_->setObjectName(QStringLiteral("inhalt"));
    inhalt_->move(0, inhalt_oben);
    QWidget* e = inhalt_;
    beschriftung(e, "Label1", QStringLiteral("gewählte Verbindung:"), QRect(16, 13, 150, 24));
    verbindung_anzeige_ = panel(e, "Panel3", QRect(170, 11, 180, 28), tpanel::trand::vertieft);
    beschriftung(e, "Label2", QStringLiteral("Menge:"), QRect(16, 45, 150, 24));
    menge_anzeige_ = panel(e, "Panel4", QRect(170, 43, 120, 28), tpanel::trand::vertieft);
    menge_anzeige_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    einheit_anzeige_ = beschriftung(e, "Label3", QString(), QRect(296, 45, 80, 24));
    // Its mnemonic can deliver a click after the window closed, which `neu_berechnen` checks for.
    QPushButton* berechnen_knopf =
        knopf(e, "BitBtn1", QStringLiteral("&Neu berechnen"), QRect(430, 17, 170, 40));
    berechnen_knopf->setIcon(neu_rechnen_bild());
    berechnen_knopf->setIconSize(QSize(24, 24));

    // The grid and the conditions strip must both exist before `anordnen` places them.
    raster_aufbauen();
    bedingungen_aufbauen();

    // The timer polls every 500 ms whether the gas conditions belong on screen. It runs only
    // between showing and hiding.
    gasgruppe_takt_ = new QTimer(this);
    gasgruppe_takt_->setObjectName(QStringLiteral("Timer1"));
    gasgruppe_takt_->setInterval(500);
    verbinden(gasgruppe_takt_, &QTimer::timeout, this, [this] { gasgruppe_nachfuehren(); });

    verbinden(schliessen_knopf, &QToolButton::clicked, this, [this] { close(); });
    verbinden(drucken_knopf, &QToolButton::clicked, this, [this] { mengen_drucken(); });
    verbinden(druckereinstellung_knopf, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(neu_berechnen_knopf, &QToolButton::clicked, this, [this] { neu_berechnen(); });
    verbinden(kopieren_knopf, &QToolButton::clicked, this, [this] { alles_kopieren(); });
    verbinden(hilfe_knopf, &QToolButton::clicked, this, [] { hilfe_zeigen(hilfe_stichwort); });
    verbinden(umsatz_knopf, &QToolButton::clicked, this, [this] { umsatz_oeffnen(); });
    // Both recalculation buttons lead to the same `neu_berechnen`.
    bei_klick(berechnen_knopf, [this] { neu_berechnen(); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
    anordnen();
}

void tmengenuebersicht_fenster::raster_aufbauen() {
    // The header column takes the first width, and the rows are `zeilenhoehe` high.
    mengen_tabelle_ = new tkopftabelle(inhalt_, zeilenhoehe, spaltenbreiten[0]);
    mengen_tabelle_->setObjectName(QStringLiteral("StringGrid1"));
    mengen_tabelle_->setFont(fensterschrift(12));
    mengen_tabelle_->modell_setzen(modell_.get());
    for (int c = 0; c < spaltenzahl; ++c)
        mengen_tabelle_->spaltenbreite_setzen(c, spaltenbreiten[static_cast<std::size_t>(c)]);
    mengen_tabelle_->setTabKeyNavigation(true);
    // Any key starts editing, but only cells the model flags as editable open an editor, which
    // means the amount column.
    mengen_tabelle_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // The delegate is parented to the grid and drawn with the session's separator.
    mengen_tabelle_->setItemDelegate(new tmengendelegat(*mengen_tabelle_, sitzung_));
    // The window watches the grid's keys for Enter (see `eventFilter`).
    mengen_tabelle_->installEventFilter(this);

    // The selector is a child of the viewport, so the cell's `visualRect` places it directly. It
    // stays hidden until a unit cell is chosen.
    einheit_wahl_ = new QComboBox(mengen_tabelle_->viewport());
    einheit_wahl_->setObjectName(QStringLiteral("ComboBox5"));
    // The list position equals the unit's position in `alle_mengeneinheiten`. That position is
    // what `setData` receives and `mengeneinheit_an` reads back.
    for (tmengeneinheit e : alle_mengeneinheiten)
        einheit_wahl_->addItem(qtext(einheitenname(e)));
    einheit_wahl_->setMaxVisibleItems(6);
    // A list of six lines below the cell, whatever the style's own way of dropping down.
    einheit_wahl_->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    einheit_wahl_->hide();
    einheit_wahl_->installEventFilter(this);

    // A change of the current cell while a mouse button is down is ignored; the `clicked` signal
    // covers mouse choices instead.
    connect(mengen_tabelle_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Clicks are handled when the button is released (below).
        if (QApplication::mouseButtons() == Qt::NoButton) ereignis([this] { zelle_gewaehlt(); });
    });
    connect(mengen_tabelle_, &QAbstractItemView::clicked, this,
            [this] { ereignis([this] { zelle_gewaehlt(); }); });
}

void tmengenuebersicht_fenster::bedingungen_aufbauen() {
    // The group and its rows in a strip of their own, which follows the grid's bottom edge.
    bedingungen_bereich_ = new QWidget(inhalt_);
    bedingungen_bereich_->setObjectName(QStringLiteral("bedingungen"));
    // The strip is as wide as the window and as high as the group's rows.
    bedingungen_bereich_->resize(fensterbreite, bedingungen_hoehe);
    gasbedingungen_ = std::make_unique<tgasbedingungen_gruppe>(
        bedingungen_bereich_, tgasbedingungen_gruppe::tanordnung::streifen(), ablage_, gas_);
    // The group starts with its details hidden; `fuellen` and `gasgruppe_zeigen` decide later.
    gasbedingungen_->angaben_nur_mit_auswahl();
    gasbedingungen_->angaben_zeigen(false);
}

// --- Opening and recalculation -------------------------------------------------------------

void tmengenuebersicht_fenster::fuellen(const tmengenvorgabe& vorgabe) {
    // 1. The gas conditions group by the main window's units; labels and unit lists hidden.
    const bool gas = ist_gas(vorgabe.einheit_gefunden) || ist_gas(vorgabe.einheit_gesucht);
    // Gas counts when either the found unit or the sought unit is a gas unit.
    gasbedingungen_->auswahl()->setVisible(gas);
    gasbedingungen_->angaben_zeigen(false);
    // 2. The conditions of the main window; its choice acts as a click when it differs.
    gasbedingungen_->uebernehmen(vorgabe.gas);
    // 3. The condition controls follow the choice, shown with their group only: hiding the fields
    // on "benutzerdefiniert" would hide the conditions the recalculation uses, and a choice left
    // unchanged clicks nothing.
    gasgruppe_zeigen(gas);
    // 4.
    gleichung_ = utf8(vorgabe.gleichung);
    gleichung_anzeige_->setText(vorgabe.gleichung);
    panel_beschriften(verbindung_anzeige_, vorgabe.gefundene_formel);
    zustand_.gegebene_formel = utf8(vorgabe.gefundene_formel);
    // 5. to 7. The rows from the factor overview's tables and the conversion panel.
    einheit_wahl_->hide();
    // The rows come from the factor overview's tables for the found and sought compounds, with the
    // given amount.
    mengentabelle_fuellen(zustand_, sitzung_.faktorenuebersicht(), vorgabe.gefunden_index,
                          vorgabe.gesucht_index, vorgabe.einheit_gefunden, vorgabe.einheit_gesucht,
                          vorgabe.menge);
    // 8. The given row is the found compound's.
    modell_->neu_anzeigen();
    kopf_zeigen();
    anordnen();
}

// If the first calculation throws, the exception leaves before `exec`, and the window is not
// shown.
void tmengenuebersicht_fenster::oeffnen(const tmengenvorgabe& vorgabe) {
    fuellen(vorgabe);
    mengentabelle_berechnen();
    exec();
}

// The amount panel stays empty without a given amount. The unit label shows the unit without its
// gas part, or nothing.
void tmengenuebersicht_fenster::kopf_zeigen() {
    panel_beschriften(verbindung_anzeige_, qtext(zustand_.gegebene_formel));
    menge_anzeige_->setText(qtext(zahl_oder_leer(zustand_.gegebene_menge, format_menge, sitzung_.trenner())));
    einheit_anzeige_->setText(zustand_.gegebene_einheit ? qtext(einheit_ohne_gas(*zustand_.gegebene_einheit))
                                                        : QString());
}

// On failure, the rows and header are redrawn with what was computed, then the exception goes on
// to the caller. Grid rows 1 to `gitterzeilen() - 1` are all data rows: three compounds give rows
// 1 to 3.
void tmengenuebersicht_fenster::mengentabelle_berechnen() {
    // What was computed before a failing row stays.
    try {
        molvena::mengentabelle_berechnen(zustand_, sitzung_.faktorenuebersicht(), gas_.werte());
    } catch (...) {
        modell_->zeilen_anzeigen(1, modell_->gitterzeilen() - 1);
        kopf_zeigen();
        throw;
    }
    modell_->zeilen_anzeigen(1, modell_->gitterzeilen() - 1);
    kopf_zeigen();
}

// The selector is left first, writing its unit. Then the grid's editing is ended, committing a
// typed amount.
void tmengenuebersicht_fenster::eingaben_uebernehmen() {
    if (einheit_wahl_->isVisible()) einheitenwahl_verlassen();
    mengen_tabelle_->bearbeitung_beenden();
}

void tmengenuebersicht_fenster::neu_berechnen() {
    // A click that arrives after the window closed (the delayed click of a mnemonic) finds the main
    // window's factors on another equation: the rows stay as they were shown.
    if (!isVisible()) return;
    // A unit chosen or an amount typed and not yet left counts, whatever button was clicked.
    eingaben_uebernehmen();
    mengentabelle_berechnen();
}

// --- Grid interaction ----------------------------------------------------------------------

void tmengenuebersicht_fenster::zelle_gewaehlt() {
    // The selector opens only on a data row in the unit column. It does not reopen while it is
    // already visible.
    const int r = mengen_tabelle_->aktuelle_zeile();
    const int c = mengen_tabelle_->aktuelle_spalte();
    if (r >= 1 && c == spalte_einheit && !einheit_wahl_->isVisible()) einheitenwahl_zeigen();
}

// The cell is scrolled into view before its rectangle is read, so the selector covers the visible
// cell. The list starts on the row's unit, with grid row r at `zeilen[r - 1]`.
void tmengenuebersicht_fenster::einheitenwahl_zeigen() {
    const int r = mengen_tabelle_->aktuelle_zeile();
    const QModelIndex zelle = mengen_tabelle_->zellindex(r, spalte_einheit);
    if (!zelle.isValid()) return;
    mengen_tabelle_->scrollTo(zelle);
    einheit_wahl_->setGeometry(mengen_tabelle_->visualRect(zelle));
    auswahl_setzen(einheit_wahl_, einheit_index(zustand_.zeilen[static_cast<std::size_t>(r - 1)].einheit));
    einheit_wahl_->show();
    einheit_wahl_->setFocus();
    einheit_wahl_->showPopup();
}

void tmengenuebersicht_fenster::einheitenwahl_verlassen() {
    // The cell before hiding: the focus that the hidden selector passes on may move the grid on.
    const int r = mengen_tabelle_->aktuelle_zeile();
    const int c = mengen_tabelle_->aktuelle_spalte();
    einheit_wahl_->hide();
    // With no entry chosen, nothing is written.
    if (einheit_wahl_->currentIndex() < 0) return;
    if (r >= 1 && c == spalte_einheit)
        modell_->setData(mengen_tabelle_->zellindex(r, c), einheit_wahl_->currentIndex(), Qt::EditRole);
}

// Enter in the amount column of a data row with text makes that grid row the given one. Enter on
// grid row 2 sets `gefunden` to 2. An empty cell leaves the given row as it was.
void tmengenuebersicht_fenster::eingabe_bestaetigt() {
    const int r = mengen_tabelle_->aktuelle_zeile();
    if (mengen_tabelle_->aktuelle_spalte() != spalte_menge || r < 1 || r >= mengen_tabelle_->zeilen()) return;
    if (!mengen_tabelle_->zelltext(r, spalte_menge).isEmpty()) zustand_.gefunden = r;
}

bool tmengenuebersicht_fenster::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == einheit_wahl_) {
        // Its own list, while it is dropped down, does not count as leaving the selector.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
            einheit_wahl_->isVisible() && !einheit_wahl_->view()->isVisible())
            ereignis([this] { einheitenwahl_verlassen(); });
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
            // Back to the grid, which takes the Tab to its next cell.
            mengen_tabelle_->setFocus(Qt::TabFocusReason);
            // The same Tab event is passed to the grid and consumed here.
            QCoreApplication::sendEvent(mengen_tabelle_, e);
            return true;
        }
    }
    if (objekt == mengen_tabelle_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Enter on the grid is handled through `ereignis`, not at once.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) ereignis([this] { eingabe_bestaetigt(); });
    }
    // All events except a Tab in the selector go on to the dialog's own filtering.
    return QDialog::eventFilter(objekt, e);
}

// --- Gas conditions ------------------------------------------------------------------------

void tmengenuebersicht_fenster::gasgruppe_nachfuehren() {
    // The selector keeps its last position even when hidden, so a gas unit chosen there still
    // shows the group, as does any gas unit in the rows.
    const std::optional<tmengeneinheit> gewaehlt = mengeneinheit_an(einheit_wahl_->currentIndex());
    gasgruppe_zeigen((gewaehlt && ist_gas(*gewaehlt)) || gas_in_tabelle());
}

// The condition fields are shown only with their group, and only for a user-defined choice.
void tmengenuebersicht_fenster::gasgruppe_zeigen(bool zeigen) {
    gasbedingungen_->auswahl()->setVisible(zeigen);
    gasbedingungen_->angaben_zeigen(zeigen && gasbedingungen_->benutzerdefiniert());
}

// --- Copy and printout ---------------------------------------------------------------------

void tmengenuebersicht_fenster::alles_kopieren() {
    // Pending inputs count in the copy.
    eingaben_uebernehmen();
    // Three tab-separated header lines come first; the amount is converted with the session's
    // copy-text conversion.
    const QStringList kopf{QStringLiteral("Reaktionsgleichung:\t") + gleichung_anzeige_->text(),
                           QStringLiteral("eingesetzte Verbindung:\t") + verbindung_anzeige_->text(),
                           QStringLiteral("eingesetzte Menge:\t") +
                               sitzung_.kopiertext_wandeln(menge_anzeige_->text()) + QLatin1Char('\t') +
                               einheit_anzeige_->text()};
    // Line i is a header line while i < 3, else grid row i - 3, the grid's header row included.
    // Four compounds give five grid rows and eight lines.
    const auto zeile = [&](qsizetype i) {
        return i < kopf.size() ? kopf[i]
                               : kopierzeile(sitzung_, modell_->zeile(static_cast<int>(i - kopf.size())));
    };
    const qsizetype anzahl = kopf.size() + modell_->gitterzeilen();
    const std::optional<QString> text =
        zeilen_zusammensetzen(anzahl, zeile, 100 * anzahl, fortschritt_, this, windowTitle());
    // When no text comes back, the clipboard is left as it was.
    if (text) zwischenablage_setzen(*text);
}

void tmengenuebersicht_fenster::mengen_drucken() {
    eingaben_uebernehmen();
    // The print header takes the shown texts and the gas conditions currently set.
    tmengendruck kopf{gleichung(),
                      verbindung(),
                      menge(),
                      einheit(),
                      {},
                      gas_.benutzerdefiniert,
                      qtext(gas_.temperatur.text),
                      qtext(einheitenname(gas_.temperatureinheit)),
                      qtext(gas_.druck.text),
                      qtext(einheitenname(gas_.druckeinheit))};
    const tkopfmodell& modell = *modell_;
    // The printed rows are every grid row, the header row included, with the model's cell texts.
    const tdruckzeilen zeilen{modell.gitterzeilen(), modell.gitterspalten(),
                              [&modell](qsizetype r, qsizetype c) {
                                  return modell.zelltext(static_cast<int>(r), static_cast<int>(c));
                              }};
    tlange_arbeit arbeit(fortschritt_, this, windowTitle(),
                         QStringLiteral("Die Übersicht wird gedruckt ..."));
    // The printing reports progress in per mille, and the long-work object's answer is passed back
    // to it.
    molvena::mengen_drucken(kopf, zeilen, [&arbeit](int promille) { return arbeit.weiter(promille); });
}

// The equation the tables were filled for is tried first, then the shown one. The first one that
// parses and yields compounds wins. Its compounds must match the rows one to one, and each takes
// its row's unit.
std::optional<tumsatzvorgabe> tmengenuebersicht_fenster::umsatzvorgabe() const {
    tumsatzvorgabe v;
    // The equation the tables were filled for; the one shown when that does not fit them.
    const tfaktorenuebersicht& tabellen = sitzung_.faktorenuebersicht();
    std::optional<std::vector<tumsatzstoff>> stoffe;
    for (const std::string& gleichung : {tabellen.gleichung.value_or(std::string()), gleichung_}) {
        if (const auto seiten = seiten_lesen(gleichung)) stoffe = umsatzstoffe_bilden(tabellen, *seiten);
        if (stoffe) {
            v.gleichung = qtext(gleichung);
            break;
        }
    }
    if (!stoffe || stoffe->size() != zustand_.zeilen.size()) return std::nullopt;
    v.stoffe = std::move(*stoffe);
    for (std::size_t i = 0; i < v.stoffe.size(); ++i)
        v.stoffe[i].einheit = zustand_.zeilen[i].einheit;
    // `gefunden` 0 wraps to the largest size_t and fails the bound check below. The given amount
    // is set only for a non-product with an amount.
    const std::size_t gegeben = static_cast<std::size_t>(zustand_.gefunden - 1);
    if (gegeben < v.stoffe.size() && !v.stoffe[gegeben].produkt() && zustand_.gegebene_menge)
        v.stoffe[gegeben].menge = {
            zahl_text(*zustand_.gegebene_menge, format_menge.dezimalen, sitzung_.trenner()),
            zustand_.gegebene_menge};
    v.gas = gas_;
    return v;
}

// The conversion view opens only when the compounds match the rows and are balanced. If `holen`
// yields no window, nothing opens.
void tmengenuebersicht_fenster::umsatz_oeffnen() {
    eingaben_uebernehmen();
    const std::optional<tumsatzvorgabe> vorgabe = umsatzvorgabe();
    if (!vorgabe) {
        fehlermeldung(QStringLiteral("Die Gleichung passt nicht zu den Verbindungen der Übersicht. Bitte "
                                     "berechnen Sie die Gleichung neu."));
        return;
    }
    // Typed coefficients kept against the correction give no reaction to compute.
    if (!stoffe_ausgeglichen(sitzung_.elementtabelle(), vorgabe->stoffe)) {
        fehlermeldung(qtext(meldung_umsatz_nicht_ausgeglichen));
        return;
    }
    if (tumsatz_fenster* fenster = umsatz_.holen()) fenster->oeffnen(*vorgabe);
}

// The getters return the texts as shown, which the printout uses.
QString tmengenuebersicht_fenster::gleichung() const {
    return gleichung_anzeige_->text();
}

QString tmengenuebersicht_fenster::verbindung() const {
    return verbindung_anzeige_->text();
}

QString tmengenuebersicht_fenster::menge() const {
    return menge_anzeige_->text();
}

QString tmengenuebersicht_fenster::einheit() const {
    return einheit_anzeige_->text();
}

QList<QStringList> tmengenuebersicht_fenster::tabellenzeilen() const {
    return mengen_tabelle_->zeilentexte();
}

// True as soon as any row's unit is a gas unit.
bool tmengenuebersicht_fenster::gas_in_tabelle() const {
    for (const tmengenzeile& z : zustand_.zeilen)
        if (ist_gas(z.einheit)) return true;
    return false;
}

// --- Showing and colours -------------------------------------------------------------------

void tmengenuebersicht_fenster::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The window is centred on the reference widget at every showing. The radio buttons take the
    // session's text colour when it is valid.
    zentrieren(this, bezug_.frameGeometry());
    const QColor text = sitzung_.textfarbe();
    for (int i = 0; i < gasbedingungen_->auswahl()->anzahl(); ++i) {
        QRadioButton* k = gasbedingungen_->auswahl()->knopf(i);
        if (text.isValid()) {
            QPalette p = k->palette();
            p.setColor(QPalette::WindowText, text);
            k->setPalette(p);
        }
        k->setCursor(Qt::PointingHandCursor);
    }
    gasgruppe_takt_->start();
}

void tmengenuebersicht_fenster::hideEvent(QHideEvent* ereignis) {
    // Hiding stops the polling and closes the selector, so neither acts on a hidden window.
    gasgruppe_takt_->stop();
    einheit_wahl_->hide();
    QDialog::hideEvent(ereignis);
}

void tmengenuebersicht_fenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // Only the horizontal centre of the grid changes on resize.
    mengen_tabelle_->move((width() - mengen_tabelle_->width()) / 2, mengen_tabelle_->y());
}

void tmengenuebersicht_fenster::anordnen() {
    // The equation panel is at least `gleichung_hoehe` high, and higher when its wrapped text
    // needs it, plus 8.
    const int hoehe = std::max(gleichung_hoehe, gleichung_anzeige_->heightForWidth(fensterbreite) + 8);
    gleichung_anzeige_->setGeometry(0, werkzeugleistenhoehe, fensterbreite, hoehe);
    // The grid as high as its rows, up to sichtbare_zeilen of them.
    const QSize raster = mengen_tabelle_->groesse_in(
        {fensterbreite, 2 * mengen_tabelle_->frameWidth() + (sichtbare_zeilen + 1) * zeilenhoehe});
    mengen_tabelle_->setGeometry((fensterbreite - raster.width()) / 2, raster_oben, raster.width(),
                                 raster.height());
    // For example, a grid 200 high puts the conditions at 291 and makes the content 367 high.
    const int bedingungen_oben = raster_oben + raster.height() + bedingungen_abstand;
    bedingungen_bereich_->move(0, bedingungen_oben);
    const int oben = werkzeugleistenhoehe + hoehe;
    inhalt_->setGeometry(0, oben, fensterbreite, bedingungen_oben + bedingungen_hoehe + unterer_rand);
    // The window is fixed to the toolbar, the equation and the content.
    setFixedSize(fensterbreite, oben + inhalt_->height());
}

void tmengenuebersicht_fenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund,
                                                const QColor& text) {
    uebersichtsfarben(this, werkzeugleiste_, werkzeugleistenhoehe, werkzeugleistenfarbe, gleichung_anzeige_,
                      anlass, hintergrund, text);
}

// The QWidget base deletes child widgets only after members such as `modell_` are destroyed.
// Deleting the grid here keeps it from outliving its model.
tmengenuebersicht_fenster::~tmengenuebersicht_fenster() {
    // The grid goes before its model.
    delete mengen_tabelle_;
}

} // namespace molvena
