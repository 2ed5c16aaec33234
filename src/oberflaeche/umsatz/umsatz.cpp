// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/umsatz/umsatz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "kern/darstellung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/ergebnisfenster.h"
#include "oberflaeche/gemeinsam/gasbedingungen.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

// The help topic for both the help button and F1, so either one opens the same page.
const QString hilfe_stichwort = QStringLiteral("Umsatz und Ausbeute");
// Used as the dialog's title and as the title handed to the print dialog in umsatz_drucken.
const QString fenstertitel = QStringLiteral("Molvena - Umsatz und Ausbeute");

// Height of the equation panel under the tool bar; fuellen stacks the table below it.
constexpr int gleichung_hoehe = 44;
// Minimum height of each compound row's labels; fuellen also reserves zeilenhoehe + 2 per visible
// row (2 is the grid's vertical spacing).
constexpr int zeilenhoehe = 28;
// The table shows up to this many compound rows at once; more scroll.
constexpr int sichtbare_zeilen = 8;
// Height of the gas-conditions strip, which fuellen places directly below the table.
constexpr int bedingungen_hoehe = 64;
// Height of the yield area, which fuellen places last; the window's fixed height ends 4 pixels
// below it.
constexpr int ausbeute_hoehe = 70;

// Widths of the table's columns, as umsatztabelle_kopfzeile.
constexpr int spaltenbreiten[] = {80, 76, 86, 90, 78, 90, 118, 86, 86, 86, 150};

} // namespace

// The dialog has no Qt parent, so it is a top-level window; `bezug` is only used to centre it in
// showEvent.
tumsatz_fenster::tumsatz_fenster(tsitzung& sitzung, QWidget& bezug)
    : QDialog(nullptr), sitzung_(sitzung), ablage_(sitzung), bezug_(bezug) {
    aufbauen();
    // The session calls this back when colours change, so the tool bar and equation panel follow
    // the program's colour scheme.
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   farben_anwenden(anlass, hintergrund, text);
                               });
}

tumsatz_fenster::~tumsatz_fenster() = default;

// Only the controls that do not depend on the equation are built here; the compound rows and the
// layout heights follow in fuellen, once the compounds are known.
void tumsatz_fenster::aufbauen() {
    fenster_einrichten(*this, QStringLiteral("Umsatz"), fenstertitel, 13);
    setModal(true);
    setAutoFillBackground(true);

    werkzeugleiste_ = werkzeugleiste(this, werkzeugleistenhoehe, werkzeugleistenfarbe);
    werkzeugleiste_->setGeometry(0, 0, fensterbreite, werkzeugleistenhoehe);
    // Every tool button is 39 pixels wide and as high as the tool bar.
    const QSize k(39, werkzeugleistenhoehe);
    QToolButton* schliessen_knopf = werkzeugknopf(werkzeugleiste_, "schliessen_knopf",
                                                  QStringLiteral("Fenster schließen"), symbol_ende(), k);
    QToolButton* drucken_knopf =
        werkzeugknopf(werkzeugleiste_, "drucken_knopf", QStringLiteral("Drucken"), symbol_drucken(), k);
    QToolButton* druckereinstellung_knopf =
        werkzeugknopf(werkzeugleiste_, "druckereinstellung_knopf", QStringLiteral("Druckereinstellungen"),
                      symbol_druckereinstellung(), k);
    QToolButton* kopieren_knopf = werkzeugknopf(werkzeugleiste_, "kopieren_knopf",
                                                QStringLiteral("Alle kopieren"), symbol_kopieren(), k);
    QToolButton* hilfe_knopf =
        werkzeugknopf(werkzeugleiste_, "hilfe_knopf", QStringLiteral("Hilfe"), symbol_hilfe(), k);

    // The equation panel spans the full width under the tool bar and wraps long equations onto a
    // second line.
    gleichung_anzeige_ =
        panel(this, "gleichung_anzeige", QRect(0, werkzeugleistenhoehe, fensterbreite, gleichung_hoehe),
              tpanel::trand::erhaben);
    gleichung_anzeige_->setFont(fensterschrift(15, true));
    gleichung_anzeige_->setWordWrap(true);

    // Horizontal scrolling is off, so the table only scrolls vertically once there are more than
    // sichtbare_zeilen rows; the geometry is set in fuellen.
    tabellen_bereich_ = new QScrollArea(this);
    tabellen_bereich_->setObjectName(QStringLiteral("tabellen_bereich"));
    tabellen_bereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabellen_bereich_->setWidgetResizable(true);

    // Positioned in fuellen; the gas-conditions group writes the chosen conditions into gas_,
    // which berechnen reads.
    bedingungen_bereich_ = new QWidget(this);
    bedingungen_bereich_->setObjectName(QStringLiteral("bedingungen_bereich"));
    bedingungen_bereich_->resize(fensterbreite, bedingungen_hoehe);
    gasbedingungen_ = std::make_unique<tgasbedingungen_gruppe>(
        bedingungen_bereich_, tgasbedingungen_gruppe::tanordnung::streifen(), ablage_, gas_);
    gasbedingungen_->angaben_nur_mit_auswahl();
    // Switching the selection shows the temperature and pressure fields only for user-defined
    // conditions, then recomputes.
    gasbedingungen_->bei_wechsel([this] {
        gasbedingungen_->angaben_zeigen(gasbedingungen_->benutzerdefiniert());
        berechnen();
    });
    gasbedingungen_->bei_aenderung_temperatur([this] { berechnen(); });
    gasbedingungen_->bei_aenderung_druck([this] { berechnen(); });

    // The yield: a product, the amount obtained in its row's unit, the percentage and its note.
    QWidget* a = new QWidget(this);
    // Starts at y = 0; fuellen moves it below the conditions strip.
    a->setObjectName(QStringLiteral("ausbeute_bereich"));
    a->setGeometry(0, 0, fensterbreite, ausbeute_hoehe);
    beschriftung(a, "ausbeute_beschriftung", QStringLiteral("Ausbeute an"), QRect(16, 4, 90, 26));
    ausbeute_stoff_wahl_ = liste(a, "ausbeute_stoff_wahl", QRect(108, 4, 140, 26), false);
    beschriftung(a, "erhalten_beschriftung", QStringLiteral("erhalten:"), QRect(258, 4, 70, 26));
    ausbeute_menge_feld_ = feld(a, "ausbeute_menge_feld", QRect(330, 4, 110, 26));
    ausbeute_menge_feld_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shares the number storage `ablage_` with the row amount fields.
    zahlenfeld_einrichten(ausbeute_menge_feld_, false, ablage_);
    ausbeute_einheit_anzeige_ = beschriftung(a, "ausbeute_einheit_anzeige", QString(), QRect(446, 4, 70, 26));
    ausbeute_anzeige_ = beschriftung(a, "ausbeute_anzeige", QString(), QRect(520, 4, 200, 26));
    ausbeute_anzeige_->setFont(fensterschrift(14, true));
    meldung_anzeige_ = beschriftung(a, "meldung_anzeige", QString(), QRect(16, 36, fensterbreite - 32, 26));
    meldung_anzeige_->setWordWrap(true);
    bei_aenderung(ausbeute_stoff_wahl_, [this] { berechnen(); });
    // The field's text is parsed into ausbeute_menge_ first, because berechnen reads that member
    // and not the field.
    bei_aenderung(ausbeute_menge_feld_, [this] {
        feld_lesen(ausbeute_menge_feld_, ausbeute_menge_);
        berechnen();
    });

    verbinden(schliessen_knopf, &QToolButton::clicked, this, [this] { close(); });
    verbinden(drucken_knopf, &QToolButton::clicked, this, [this] { drucken(); });
    verbinden(druckereinstellung_knopf, &QToolButton::clicked, this, [] { druckereinstellung(); });
    verbinden(kopieren_knopf, &QToolButton::clicked, this, [this] { alles_kopieren(); });
    verbinden(hilfe_knopf, &QToolButton::clicked, this, [] { hilfe_zeigen(hilfe_stichwort); });
    hilfestichwort_setzen(this, hilfe_stichwort);
    f1_hilfe_einrichten(this);
}

// --- Rows ------------------------------------------------------------------------------------

void tumsatz_fenster::zeilen_aufbauen() {
    // Deleting the old table widget also deletes its labels, fields and combo boxes, so zeilen_ is
    // cleared at once; its pointers refer to those widgets.
    delete tabelle_;
    zeilen_.clear();
    tabelle_ = new QWidget;
    tabelle_->setObjectName(QStringLiteral("tabelle"));
    tabellen_raster_ = new QGridLayout(tabelle_);
    tabellen_raster_->setContentsMargins(6, 4, 6, 4);
    tabellen_raster_->setHorizontalSpacing(6);
    tabellen_raster_->setVerticalSpacing(2);
    // Row 0 of the grid is the header, with one label per header text.
    for (std::size_t c = 0; c < umsatztabelle_kopfzeile.size(); ++c) {
        auto* kopf = new QLabel(qtext(umsatztabelle_kopfzeile[c]), tabelle_);
        kopf->setObjectName(QStringLiteral("kopf_%1").arg(c));
        kopf->setFont(fensterschrift(12, true));
        kopf->setWordWrap(true);
        // The first column, the unit column and the last (note) column are left-aligned; the
        // numeric columns are right-aligned.
        kopf->setAlignment(c == 0 || c == umsatzspalte_einheit || c + 1 == umsatztabelle_kopfzeile.size()
                               ? Qt::AlignLeft | Qt::AlignBottom
                               : Qt::AlignRight | Qt::AlignBottom);
        kopf->setFixedWidth(spaltenbreiten[c]);
        tabellen_raster_->addWidget(kopf, 0, static_cast<int>(c));
    }
    // Compound i goes into grid row i + 1, below the header.
    for (std::size_t i = 0; i < vorgabe_.stoffe.size(); ++i) {
        const tumsatzstoff& s = vorgabe_.stoffe[i];
        const int r = static_cast<int>(i) + 1;
        tzeile z;
        // Each label is named with its row index and is selectable, so single figures can be
        // copied with the mouse.
        const auto anzeige = [&](const QString& name, const QString& text, Qt::Alignment ausrichtung) {
            auto* l = new QLabel(text, tabelle_);
            l->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
            l->setAlignment(ausrichtung | Qt::AlignVCenter);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            l->setMinimumHeight(zeilenhoehe);
            return l;
        };
        tabellen_raster_->addWidget(anzeige(QStringLiteral("formel_anzeige"), qtext(s.formel), Qt::AlignLeft),
                                    r, 0);
        tabellen_raster_->addWidget(
            anzeige(QStringLiteral("koeffizient_anzeige"), QString::number(s.koeffizient), Qt::AlignRight), r,
            1);
        // A compound without a molar mass gets an empty cell; otherwise the mass is formatted with
        // the equation's decimals and the session's separator.
        const QString molmasse =
            s.molmasse
                ? qtext(zahl_text(*s.molmasse, format_molmasse_gleichung.dezimalen, sitzung_.trenner()))
                : QString();
        tabellen_raster_->addWidget(anzeige(QStringLiteral("molmasse_anzeige"), molmasse, Qt::AlignRight), r,
                                    2);
        // Only compounds for which menge_angebbar holds get an amount field; for the others
        // menge_feld stays null, and berechnen then passes an empty amount.
        if (menge_angebbar(s)) {
            z.menge_feld = new teingabefeld(tabelle_);
            z.menge_feld->setObjectName(QStringLiteral("menge_feld_%1").arg(i));
            z.menge_feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            z.menge_feld->setFixedWidth(spaltenbreiten[umsatzspalte_menge]);
            zahlenfeld_einrichten(z.menge_feld, false, ablage_);
            z.menge = s.menge;
            z.menge_feld->setText(qtext(z.menge.text));
            // Captures the index, not `z`, because `z` is moved into zeilen_ below; the stored
            // amount is updated before the recomputation.
            bei_aenderung(z.menge_feld, [this, i] {
                feld_lesen(zeilen_[i].menge_feld, zeilen_[i].menge);
                berechnen();
            });
            tabellen_raster_->addWidget(z.menge_feld, r, static_cast<int>(umsatzspalte_menge));
        }
        z.einheit_wahl = new QComboBox(tabelle_);
        z.einheit_wahl->setObjectName(QStringLiteral("einheit_wahl_%1").arg(i));
        // The entries follow alle_mengeneinheiten, so a combo index maps back to a unit through
        // mengeneinheit_an, and einheit_index maps a unit to its index.
        for (tmengeneinheit e : alle_mengeneinheiten)
            z.einheit_wahl->addItem(qtext(einheitenname(e)));
        z.einheit_wahl->setFixedWidth(spaltenbreiten[umsatzspalte_einheit]);
        auswahl_setzen(z.einheit_wahl, einheit_index(s.einheit));
        bei_aenderung(z.einheit_wahl, [this] { berechnen(); });
        tabellen_raster_->addWidget(z.einheit_wahl, r, static_cast<int>(umsatzspalte_einheit));
        // One object name per computed column, indexed by c - umsatzspalte_mol.
        static const char* const namen[] = {"mol_anzeige",         "mol_je_koeffizient_anzeige",
                                            "verbraucht_anzeige",  "ueberschuss_anzeige",
                                            "theoretisch_anzeige", "hinweis_anzeige"};
        for (std::size_t c = umsatzspalte_mol; c < umsatztabelle_kopfzeile.size(); ++c) {
            // The last column is the note: it is left-aligned and set in bold 13 point.
            const bool hinweis = c + 1 == umsatztabelle_kopfzeile.size();
            QLabel* l = anzeige(QString::fromLatin1(namen[c - umsatzspalte_mol]), QString(),
                                hinweis ? Qt::AlignLeft : Qt::AlignRight);
            l->setFixedWidth(spaltenbreiten[c]);
            if (hinweis) l->setFont(fensterschrift(13, true));
            // The labels are kept in column order, so berechnen can write anzeigen[c] from cell
            // umsatzspalte_mol + c.
            z.anzeigen.push_back(l);
            tabellen_raster_->addWidget(l, r, static_cast<int>(c));
        }
        zeilen_.push_back(std::move(z));
    }
    // A stretching row after the last compound takes up any spare height, so the rows stay packed
    // at the top.
    tabellen_raster_->setRowStretch(static_cast<int>(vorgabe_.stoffe.size()) + 1, 1);
    tabellen_bereich_->setWidget(tabelle_);
}

// Lists only the products, in the order of the compounds, and selects the first one, or none (-1)
// when there are no products.
void tumsatz_fenster::ausbeute_stoffe_fuellen() {
    ausbeute_stoff_wahl_->clear();
    for (const tumsatzstoff& s : vorgabe_.stoffe)
        if (s.produkt()) ausbeute_stoff_wahl_->addItem(qtext(s.formel));
    auswahl_setzen(ausbeute_stoff_wahl_, ausbeute_stoff_wahl_->count() > 0 ? 0 : -1);
}

// --- Opening and calculation -----------------------------------------------------------------

void tumsatz_fenster::fuellen(const tumsatzvorgabe& vorgabe) {
    // vorgabe_ is set before the rows are rebuilt, so the size check in berechnen rejects any
    // recomputation fired while the rows are still incomplete.
    vorgabe_ = vorgabe;
    gleichung_anzeige_->setText(vorgabe.gleichung);
    gasbedingungen_->uebernehmen(vorgabe.gas);
    gasbedingungen_->angaben_zeigen(gasbedingungen_->benutzerdefiniert());
    // Each opening starts with an empty yield amount.
    ausbeute_menge_ = {};
    text_setzen(ausbeute_menge_feld_, QString());
    zeilen_aufbauen();
    ausbeute_stoffe_fuellen();

    // The table as high as its rows, up to sichtbare_zeilen; below it the conditions and the yield.
    const int zeilen = std::min<int>(static_cast<int>(vorgabe_.stoffe.size()), sichtbare_zeilen);
    const int tabellenhoehe = 52 + zeilen * (zeilenhoehe + 2);
    // 35 + 44 + 6 = 85: just below the tool bar and the equation panel.
    int y = werkzeugleistenhoehe + gleichung_hoehe + 6;
    tabellen_bereich_->setGeometry(4, y, fensterbreite - 8, tabellenhoehe);
    y += tabellenhoehe + 8;
    bedingungen_bereich_->move(0, y);
    y += bedingungen_hoehe;
    // The parent of the percentage label is the yield area built in aufbauen.
    ausbeute_anzeige_->parentWidget()->move(0, y);
    // With 3 compounds, y = 85 + 142 + 8 + 64 = 299, so the window becomes 1130 by 373 pixels.
    setFixedSize(fensterbreite, y + ausbeute_hoehe + 4);
    berechnen();
}

// exec blocks until the dialog is closed.
void tumsatz_fenster::oeffnen(const tumsatzvorgabe& vorgabe) {
    fuellen(vorgabe);
    exec();
}

void tumsatz_fenster::berechnen() {
    // While the rows are being rebuilt, the fields belong to the compounds before.
    if (zeilen_.size() != vorgabe_.stoffe.size()) return;
    tumsatzeingabe e;
    e.stoffe = vorgabe_.stoffe;
    // Only rows with an amount field pass their amount; the unit comes from the combo index and
    // falls back to grams when that index maps to no unit.
    for (std::size_t i = 0; i < e.stoffe.size() && i < zeilen_.size(); ++i) {
        e.stoffe[i].menge = zeilen_[i].menge_feld ? zeilen_[i].menge : tzahleingabe{};
        e.stoffe[i].einheit =
            mengeneinheit_an(zeilen_[i].einheit_wahl->currentIndex()).value_or(tmengeneinheit::gramm);
    }
    e.bedingungen = gas_.werte();
    // The product chosen for the yield: the list holds the products in the order of the compounds.
    int produkt = ausbeute_stoff_wahl_->currentIndex();
    for (std::size_t i = 0; i < e.stoffe.size() && produkt >= 0; ++i)
        if (e.stoffe[i].produkt() && produkt-- == 0) e.ausbeute_stoff = i;
    e.ausbeute_menge = ausbeute_menge_;
    ergebnis_ = umsatz_berechnen(e);

    const ttrennerwahl trenner = einheitlich(sitzung_.trenner());
    // Only the computed columns are written; when the calculation fails they are emptied instead.
    for (std::size_t i = 0; i < zeilen_.size() && i < ergebnis_.zeilen.size(); ++i) {
        const std::vector<std::string> zellen = umsatz_zellen(ergebnis_.zeilen[i], trenner);
        for (std::size_t c = 0; c < zeilen_[i].anzeigen.size(); ++c)
            zeilen_[i].anzeigen[c]->setText(ergebnis_.gelungen() ? qtext(zellen[umsatzspalte_mol + c])
                                                                 : QString());
    }
    // Shows the unit chosen in the selected product's own row.
    ausbeute_einheit_anzeige_->setText(
        e.ausbeute_stoff ? qtext(einheitenname(e.stoffe[*e.ausbeute_stoff].einheit)) : QString());
    // The percentage appears only when the calculation succeeded and produced a yield.
    ausbeute_anzeige_->setText(ergebnis_.gelungen() && ergebnis_.ausbeute
                                   ? QStringLiteral("Ausbeute: %1 %").arg(ausbeute_prozent())
                                   : QString());
    // The first non-empty message wins: the general error, then the yield error, then the note
    // above 100 %.
    QString meldung = qtext(ergebnis_.fehler);
    if (meldung.isEmpty()) meldung = qtext(ergebnis_.ausbeute_fehler);
    if (meldung.isEmpty() && ergebnis_.ueber_100) meldung = qtext(hinweis_ueber_100);
    meldung_anzeige_->setText(meldung);

    // The conditions selector is shown only if some row's unit is a gas unit, and the temperature
    // and pressure fields only if, in addition, the conditions are user-defined.
    bool gas = false;
    for (const tumsatzstoff& s : e.stoffe)
        gas = gas || ist_gas(s.einheit);
    gasbedingungen_->auswahl()->setVisible(gas);
    gasbedingungen_->angaben_zeigen(gas && gasbedingungen_->benutzerdefiniert());
}

// --- Copy and printout -----------------------------------------------------------------------

QList<QStringList> tumsatz_fenster::tabellenzeilen() const {
    // The header row comes first; on failure the computed cells are emptied, so copy and printout
    // match the screen.
    QList<QStringList> zeilen{qtexte(umsatztabelle_kopfzeile)};
    for (const tumsatzzeile& z : ergebnis_.zeilen) {
        QStringList zellen;
        for (const std::string& zelle : umsatz_zellen(z, einheitlich(sitzung_.trenner())))
            zellen << qtext(zelle);
        if (!ergebnis_.gelungen())
            for (qsizetype c = static_cast<qsizetype>(umsatzspalte_mol); c < zellen.size(); ++c)
                zellen[c].clear();
        zeilen << zellen;
    }
    return zeilen;
}

// Empty when there is no yield.
QString tumsatz_fenster::ausbeute_prozent() const {
    return ergebnis_.ausbeute ? qtext(molvena::ausbeute_text(*ergebnis_.ausbeute, sitzung_.trenner()))
                              : QString();
}

// Combines the chosen product, the amount as typed, its unit and the percentage; empty when there
// is no yield or the calculation failed.
QString tumsatz_fenster::ausbeute_text() const {
    if (!ergebnis_.ausbeute || !ergebnis_.gelungen()) return {};
    return QStringLiteral("Ausbeute an %1: %2 %3, %4 %")
        .arg(ausbeute_stoff_wahl_->currentText(), ausbeute_menge_feld_->text(),
             ausbeute_einheit_anzeige_->text(), ausbeute_prozent());
}

// Uses the temperature and pressure as typed, each with its unit name.
QString tumsatz_fenster::bedingungen_text() const {
    if (!gas_.benutzerdefiniert) return QStringLiteral("Normalbedingungen");
    return QStringLiteral("%1 %2, %3 %4")
        .arg(qtext(gas_.temperatur.text), qtext(einheitenname(gas_.temperatureinheit)),
             qtext(gas_.druck.text), qtext(einheitenname(gas_.druckeinheit)));
}

// The lines are the equation, the table rows, the conditions (only while their selector is
// visible), the yield and the message; number texts go through the session's copy conversion.
QStringList tumsatz_fenster::kopierzeilen() const {
    QStringList zeilen{QStringLiteral("Reaktionsgleichung:\t") + gleichung_anzeige_->text()};
    for (const QStringList& z : tabellenzeilen())
        zeilen << kopierzeile(sitzung_, z);
    if (gasbedingungen_->auswahl()->isVisible())
        zeilen << QStringLiteral("Bedingungen:\t") + sitzung_.kopiertext_wandeln(bedingungen_text());
    // ausbeute_text only decides whether the line appears; the copied line is tab-separated and
    // built from the converted texts.
    if (const QString a = ausbeute_text(); !a.isEmpty())
        zeilen << QStringLiteral("Ausbeute an %1:\t%2\t%3\t%4 %")
                      .arg(ausbeute_stoff_wahl_->currentText(),
                           sitzung_.kopiertext_wandeln(ausbeute_menge_feld_->text()),
                           ausbeute_einheit_anzeige_->text(),
                           sitzung_.kopiertext_wandeln(ausbeute_prozent()));
    if (!meldung_anzeige_->text().isEmpty()) zeilen << meldung_anzeige_->text();
    return zeilen;
}

void tumsatz_fenster::alles_kopieren() {
    zeilen_kopieren(kopierzeilen());
}

// The values follow the field order of tumsatzdruck: equation, rows, yield, note, the gas flag,
// conditions.
tumsatzdruck tumsatz_fenster::druckdaten() const {
    return {gleichung_anzeige_->text(),
            tabellenzeilen(),
            ausbeute_text(),
            meldung_anzeige_->text(),
            gasbedingungen_->auswahl()->isVisible(),
            bedingungen_text()};
}

void tumsatz_fenster::drucken() {
    umsatz_drucken(druckdaten());
}

// --- Showing and colours ---------------------------------------------------------------------

void tumsatz_fenster::showEvent(QShowEvent* ereignis) {
    // The base handler runs first; then the window is centred on the reference window's frame.
    QDialog::showEvent(ereignis);
    zentrieren(this, bezug_.frameGeometry());
}

void tumsatz_fenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    uebersichtsfarben(this, werkzeugleiste_, werkzeugleistenhoehe, werkzeugleistenfarbe, gleichung_anzeige_,
                      anlass, hintergrund, text);
}

// --- The printout ----------------------------------------------------------------------------

namespace {

// Builds a print font from size, weight and underline; other settings keep their defaults.
tschrift druckschrift(int punkt, bool fett, bool unterstrichen = false) {
    tschrift s;
    s.punkt = punkt;
    s.fett = fett;
    s.unterstrichen = unterstrichen;
    return s;
}

} // namespace

// Prints a title at (200, 100), the underlined equation at y = 350, the table from y = 550, then
// the optional lines for conditions, yield and note, 150 units apart.
void umsatz_drucken(tdruckauftrag& auftrag, const tumsatzdruck& d) {
    tdruckseiten s(auftrag);
    s.schrift_setzen(druckschrift(14, true));
    s.text(200, 100, QStringLiteral("Umsatz und Ausbeute"));
    s.schrift_setzen(druckschrift(8, true, true));
    s.text(200, 350, d.gleichung);
    tdrucktabelle t;
    t.zeilen = d.zeilen;
    // One print width per table column, as on screen, in the same order.
    t.spaltenbreiten = {420, 330, 400, 420, 300, 420, 420, 420, 420, 420, 560};
    t.links = 200;
    t.erste_spalte_silber = true;
    s.schrift_setzen(druckschrift(6, false));
    // The next line starts one cell height plus 150 units below the end of the table.
    int y = tabelle_drucken(s, t, 550) + tabellenzellenhoehe + 150;
    s.schrift_setzen(druckschrift(8, false));
    if (d.gas) {
        // Called before each optional line with its y position and the line height.
        s.zusammenhalten(y, tdruckseiten::zeilenhoehe);
        s.text(200, y, QStringLiteral("Gasbedingungen: ") + d.bedingungen);
        y += 150;
    }
    if (!d.ausbeute.isEmpty()) {
        s.schrift_setzen(druckschrift(8, true));
        s.zusammenhalten(y, tdruckseiten::zeilenhoehe);
        s.text(200, y, d.ausbeute);
        y += 150;
    }
    if (!d.hinweis.isEmpty()) {
        s.schrift_setzen(druckschrift(8, false));
        s.zusammenhalten(y, tdruckseiten::zeilenhoehe);
        s.text(200, y, d.hinweis);
    }
    // Finishes the printed pages.
    s.abschliessen();
}

void umsatz_drucken(const tumsatzdruck& daten) {
    // The lambda captures `daten` by reference, so it may only run during this call;
    // "Molvena-Umsatz" is passed as the print job's name.
    drucken(
        fenstertitel, [&](tdruckauftrag& a) { umsatz_drucken(a, daten); }, QStringLiteral("Molvena-Umsatz"));
}

} // namespace molvena
