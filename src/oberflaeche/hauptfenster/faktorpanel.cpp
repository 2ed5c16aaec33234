// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/faktorpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <initializer_list>
#include <tuple>

#include "kern/darstellung.h"
#include "kern/faktor.h"
#include "kern/fehler.h"
#include "kern/gleichung.h"
#include "kern/ladung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "oberflaeche/hauptfenster/panelbausteine.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

void liste_zeigen(QComboBox* liste, const QStringList& texte, int gewaehlt) {
    // Without the blocker, clearing and refilling would fire the change handlers connected in the
    // constructor, and they would rewrite the session from a half-filled box.
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(texte);
    auswahl_setzen(liste, gewaehlt);
}

// A ratio term's box after the user changed it: the item picked from the list (1 to 100) or the
// text typed; the session's term stays when the box shows what the program put there.
void glied_lesen(const QComboBox* box, tfeldinhalt& glied) {
    const QString text = box->currentText();
    // Typed or picked text that equals the stored term's text changes nothing, so a term the
    // program set (for example a coefficient) keeps its own number.
    if (text == qtext(glied.text)) return;
    const int index = box->currentIndex();
    // The items are the numbers 1 to 100, padded to 3 characters, so the index gives the number:
    // item "  5" at index 4 yields 5.0 with the padded text kept. Any other text is parsed by
    // zahleingabe.
    if (index >= 0 && text == box->itemText(index))
        glied = {utf8(text), static_cast<double>(index + 1)};
    else
        glied = zahleingabe(utf8(text));
}

tfeldinhalt koeffizientenglied(const tkoeffizient& k) {
    return {k.ziffern, k.zahl};
}

// A compound computed in the factor mode: its molar mass as the panel shows it; none for the
// electron.
tpanelverbindung faktorverbindung(const QString& formel, const tmolmasse& m) {
    // The format travels with the entry so that zeigen can format the mass again with the
    // session's current separator.
    return {utf8(formel), m.elektron ? std::nullopt : gezeigt(m.molmasse, format_molmasse), format_molmasse};
}

} // namespace

bool elektron_gewaehlt(const tfaktorstand& f) {
    return ist_elektron(f.gefunden.formel()) || ist_elektron(f.gesucht.formel());
}

// True when both molar masses are known, or when either side is the electron, even though the
// electron has no molar mass.
bool umrechnung_moeglich(const tfaktorstand& f) {
    return (f.gefunden.molmasse() && f.gesucht.molmasse()) || elektron_gewaehlt(f);
}

tfaktorpanel::tfaktorpanel(QWidget* eltern, tsitzung& sitzung, const tzahlenablage& ablage)
    : tpanel(eltern, tpanel::trand::erhaben), sitzung_(sitzung), ablage_(ablage) {
    setObjectName(QStringLiteral("faktor_panel"));

    auto* formel_spalte = beschriftung(this, "Label3", QStringLiteral("Formel"), QRect(150, 6, 270, 20));
    auto* molmasse_spalte =
        beschriftung(this, "Label4", QStringLiteral("molare Masse"), QRect(430, 6, 135, 20));
    verhaeltnis_beschriftung_ =
        beschriftung(this, "Label5", QStringLiteral("Verhältnis"), QRect(578, 6, 90, 20));
    auto* verbindung1 = beschriftung(this, "Label1", QStringLiteral("Verbindung 1"), QRect(16, 28, 126, 18));
    beschriftung(this, "Label18", QStringLiteral("(gefunden)"), QRect(16, 45, 126, 16));
    auto* verbindung2 = beschriftung(this, "Label2", QStringLiteral("Verbindung 2"), QRect(16, 78, 126, 18));
    beschriftung(this, "Label19", QStringLiteral("(gesucht)"), QRect(16, 95, 126, 16));
    for (auto* l : {verbindung1, verbindung2, formel_spalte, molmasse_spalte, verhaeltnis_beschriftung_})
        l->setFont(fett(l->font()));

    gefunden_wahl_ = liste(this, "ComboBox3", QRect(150, 30, 270, 28), false);
    gesucht_wahl_ = liste(this, "ComboBox4", QRect(150, 80, 270, 28), false);
    molmasse_gefunden_wahl_ = new tlistenfeld(this);
    molmasse_gesucht_wahl_ = new tlistenfeld(this);
    molmasse_gefunden_wahl_->setObjectName(QStringLiteral("ComboBox9"));
    molmasse_gesucht_wahl_->setObjectName(QStringLiteral("ComboBox10"));
    molmasse_gefunden_wahl_->setGeometry(430, 30, 135, 28);
    molmasse_gesucht_wahl_->setGeometry(430, 80, 135, 28);
    verhaeltnis_gefunden_wahl_ = liste(this, "ComboBox1", QRect(578, 30, 70, 28), true);
    verhaeltnis_gesucht_wahl_ = liste(this, "ComboBox2", QRect(578, 80, 70, 28), true);
    for (auto* c : {gefunden_wahl_, gesucht_wahl_})
        c->setCursor(Qt::PointingHandCursor);
    // Molar masses: an edit field with an attached list, no drop-down button.
    for (auto* c : {molmasse_gefunden_wahl_, molmasse_gesucht_wahl_}) {
        QPalette pal = c->palette();
        pal.setColor(QPalette::Base, QColor(64, 128, 128));
        pal.setColor(QPalette::Text, Qt::white);
        pal.setColor(QPalette::Dark, QColor(40, 80, 80));
        c->setPalette(pal);
        c->setFont(fett(c->font()));
        c->lineEdit()->setPalette(pal);
        c->lineEdit()->setAlignment(Qt::AlignCenter);
    }
    // The amounts of the ratio: 1 to 100, right-aligned in 3 characters.
    QStringList verhaeltnisse;
    // arg(i, 3) pads on the left: 1 becomes "  1" and 100 stays "100".
    for (int i = 1; i <= 100; ++i)
        verhaeltnisse << QStringLiteral("%1").arg(i, 3);
    for (auto* c : {verhaeltnis_gefunden_wahl_, verhaeltnis_gesucht_wahl_}) {
        c->setFont(fett(c->font()));
        // Filling the boxes and setting "1" must not fire glied_gewaehlt while the panel is still
        // being built.
        const QSignalBlocker sperre(c);
        c->addItems(verhaeltnisse);
        listentext_setzen(c, QStringLiteral("1"));
    }
    verhaeltnis_doppelpunkt_ =
        beschriftung(this, "Label6", QStringLiteral(":"), QRect(578, 58, 70, 22), Qt::AlignCenter);
    verhaeltnis_gleichheitszeichen_ =
        beschriftung(this, "Label7", QStringLiteral("="), QRect(656, 55, 18, 28), Qt::AlignCenter);
    for (auto* l : {verhaeltnis_doppelpunkt_, verhaeltnis_gleichheitszeichen_})
        l->setFont(fett(l->font(), 12));
    verhaeltnis_feld_ = feld(this, "Edit2", QRect(678, 55, 104, 28));
    verhaeltnis_feld_->setFont(fett(verhaeltnis_feld_->font()));
    verhaeltnis_feld_->setAlignment(Qt::AlignRight);
    verhaeltnis_feld_->setText(qtext(sitzung_.faktor.verhaeltnis.text));
    auto* faktor_beschriftung =
        beschriftung(this, "Label8", QStringLiteral("stöchiometrischer Faktor"), QRect(800, 30, 180, 22));
    faktor_beschriftung->setFont(fett(faktor_beschriftung->font()));
    faktor_anzeige_ = ergebnispanel(this, "Panel7", QRect(800, 55, 144, 28));
    faktor_kopieren_knopf_ =
        bildknopf(this, "BitBtn6", symbol_kopieren(), kopieren_hinweis, QRect(948, 55, 28, 28));
    alle_faktoren_knopf_ = knopf(this, "Button142", QStringLiteral("alle Faktoren"), QRect(800, 92, 144, 28));
    // Shown only after an equation evaluation passes every check. The panel itself starts hidden
    // and the window decides when it appears.
    alle_faktoren_knopf_->hide();
    hide();

    bei_klick(alle_faktoren_knopf_, [this] { folge(folgen_.alle_faktoren); });
    // Copies the session's factor value with format_faktor, not the text the display shows.
    bei_klick(faktor_kopieren_knopf_, [this] { ablage_.kopieren(sitzung_.faktor.faktor, format_faktor); });
    // A pasted or dropped ratio passes the paste buttons' rules.
    zahlenfeld_einrichten(verhaeltnis_feld_, false, ablage_);
    bei_aenderung(verhaeltnis_feld_, [this] { verhaeltnis_geaendert(); });
    // Each list connects the same three handlers, and the lambda captures which side fired. The
    // connections come last so that the setup above triggers none of them.
    for (tliste l : {tliste::gefunden, tliste::gesucht}) {
        bei_aenderung(molmasse_wahl(l), [this, l] { molmasse_getippt(l); });
        bei_aenderung(glied_wahl(l), [this, l] { glied_gewaehlt(l); });
        bei_aenderung(formel_wahl(l), [this, l] { verbindung_waehlen(l); });
    }
}

// These accessors map a side to its session data or its boxes. All handlers take a side and use
// them, so the found and sought paths share one code.
tverbindungsliste& tfaktorpanel::verbindungen(tliste liste) const {
    return liste == tliste::gefunden ? sitzung_.faktor.gefunden : sitzung_.faktor.gesucht;
}

tfeldinhalt& tfaktorpanel::glied(tliste liste) const {
    return liste == tliste::gefunden ? sitzung_.faktor.glied_gefunden : sitzung_.faktor.glied_gesucht;
}

QComboBox* tfaktorpanel::formel_wahl(tliste liste) const {
    return liste == tliste::gefunden ? gefunden_wahl_ : gesucht_wahl_;
}

QComboBox* tfaktorpanel::molmasse_wahl(tliste liste) const {
    return liste == tliste::gefunden ? molmasse_gefunden_wahl_ : molmasse_gesucht_wahl_;
}

QComboBox* tfaktorpanel::glied_wahl(tliste liste) const {
    return liste == tliste::gefunden ? verhaeltnis_gefunden_wahl_ : verhaeltnis_gesucht_wahl_;
}

// --- Showing ---------------------------------------------------------------------------------

void tfaktorpanel::zeigen() {
    // Rebuilds every box from the session alone: each formula box and its molar mass box get the
    // same entries and the same chosen index, a typed molar mass then replaces the box text, and a
    // missing factor empties the display.
    const tfaktorstand& f = sitzung_.faktor;
    const ttrenner t = sitzung_.trenner();
    for (tliste l : {tliste::gefunden, tliste::gesucht}) {
        const tverbindungsliste& liste = verbindungen(l);
        QStringList namen, massen;
        for (const tpanelverbindung& v : liste.eintraege) {
            namen << qtext(v.formel);
            massen << qtext(zahl_oder_leer(v.molmasse, v.format, t));
        }
        liste_zeigen(formel_wahl(l), namen, liste.gewaehlt);
        liste_zeigen(molmasse_wahl(l), massen, liste.gewaehlt);
        if (liste.molmasse_getippt) listentext_setzen(molmasse_wahl(l), qtext(liste.molmasse_getippt->text));
    }
    listentext_setzen(verhaeltnis_gefunden_wahl_, qtext(f.glied_gefunden.text));
    listentext_setzen(verhaeltnis_gesucht_wahl_, qtext(f.glied_gesucht.text));
    faktor_anzeige_->setText(f.faktor ? qtext(zahl_formatieren(*f.faktor, format_faktor, t)) : QString());
}

void tfaktorpanel::modus_zeigen(trechenmodus modus) {
    // The factor overview button hides on every mode change. Outside the molar mass mode the ratio
    // widgets are shown; this routine never hides them.
    alle_faktoren_knopf_->hide();
    if (modus == trechenmodus::molmasse) return;
    for (auto* w : std::initializer_list<QWidget*>{verhaeltnis_gefunden_wahl_, verhaeltnis_gesucht_wahl_,
                                                   verhaeltnis_feld_, verhaeltnis_beschriftung_,
                                                   verhaeltnis_doppelpunkt_, verhaeltnis_gleichheitszeichen_})
        w->show();
}

void tfaktorpanel::verhaeltnis_zuruecksetzen() {
    tfaktorstand& f = sitzung_.faktor;
    for (tliste l : {tliste::gefunden, tliste::gesucht}) {
        // Both terms go back to the first item, whose text is the padded "  1", with the number 1,
        // and the ratio becomes "1".
        auswahl_setzen(glied_wahl(l), 0);
        glied(l) = {utf8(glied_wahl(l)->itemText(0)), 1.0};
    }
    f.verhaeltnis = {"1", 1.0};
    text_setzen(verhaeltnis_feld_, qtext(f.verhaeltnis.text));
}

void tfaktorpanel::leeren() {
    tfaktorstand& f = sitzung_.faktor;
    // The compound lists go first: an emptied ratio field beside molar masses would end the
    // factor computation, and with it this routine, on a division by zero.
    f.gefunden.leeren();
    f.gesucht.leeren();
    zeigen();
    text_setzen(verhaeltnis_feld_, QString());
    // The factor is dropped only after the lists and the ratio field are empty, and the terms
    // return to the first item, as in verhaeltnis_zuruecksetzen.
    f.faktor.reset();
    faktor_anzeige_->clear();
    for (tliste l : {tliste::gefunden, tliste::gesucht}) {
        auswahl_setzen(glied_wahl(l), 0);
        glied(l) = {utf8(glied_wahl(l)->itemText(0)), 1.0};
    }
}

// --- Factor ----------------------------------------------------------------------------------

void tfaktorpanel::verbindung_berechnen(tliste l, const QString& formel) {
    tverbindungsliste& liste = verbindungen(l);
    // In the factor mode a list holds just the one computed compound, so it replaces all entries
    // and is chosen at index 0 before the boxes are redrawn and the factor recomputed.
    liste.eintraege = {faktorverbindung(formel, formel_berechnen(sitzung_, formel))};
    liste.waehlen(0);
    zeigen();
    faktor_berechnen();
}

void tfaktorpanel::faktor_berechnen() {
    tfaktorstand& f = sitzung_.faktor;
    // A missing ratio number is passed as 0. When no value comes back and no electron is chosen,
    // the old factor and its display stay as they were.
    if (const auto wert = molvena::faktor_berechnen(f.gefunden.molmasse(), f.gesucht.molmasse(),
                                                    f.verhaeltnis.zahl.value_or(0.0))) {
        f.faktor = gezeigt(*wert, format_faktor);
        faktor_anzeige_->setText(qtext(zahl_formatieren(*f.faktor, format_faktor, sitzung_.trenner())));
    } else if (elektron_gewaehlt(f)) {
        f.faktor.reset(); // no factor to or from the electron
        faktor_anzeige_->clear();
    }
    tumrechnungsstand& u = sitzung_.umrechnungswerte;
    // The conversion's compound names follow on every call, even without a new factor, before the
    // window's follow-up runs.
    u.gefunden_name = f.gefunden.formel();
    u.gesucht_name = f.gesucht.formel();
    folge(folgen_.faktor_berechnet);
}

void tfaktorpanel::verhaeltnis_aendern(tliste geaendert) {
    tfaktorstand& f = sitzung_.faktor;
    // The engine is told which term changed (1 found, 2 sought).
    const tverhaeltnis v = verhaeltnis_bilden(f.glied_gefunden.zahl, f.glied_gesucht.zahl,
                                              geaendert == tliste::gefunden ? 1 : 2);
    if (v.zahlenfehler) {
        // On an unreadable term only the changed term goes back to "1". The ratio field keeps its
        // old text, and the factor is still recomputed from it below.
        fehlermeldung(qtext(meldung_nur_zahlen));
        glied(geaendert) = {"1", 1.0};
        listentext_setzen(glied_wahl(geaendert), QStringLiteral("1"));
    } else if (v.verhaeltnis) {
        f.verhaeltnis = feldinhalt(*v.verhaeltnis, format_verhaeltnis, sitzung_.trenner());
        text_setzen(verhaeltnis_feld_, qtext(f.verhaeltnis.text));
    }
    faktor_berechnen();
}

void tfaktorpanel::glied_gewaehlt(tliste l) {
    glied_lesen(glied_wahl(l), glied(l));
    verhaeltnis_aendern(l);
}

void tfaktorpanel::verhaeltnis_geaendert() {
    // The typed ratio goes straight into the factor, without touching the two terms.
    feld_lesen(verhaeltnis_feld_, sitzung_.faktor.verhaeltnis);
    faktor_berechnen();
}

void tfaktorpanel::molmasse_getippt(tliste l) {
    // A molar mass typed over the chosen one counts until another compound is chosen.
    tverbindungsliste& liste = verbindungen(l);
    const QComboBox* feld = molmasse_wahl(l);
    const int index = feld->currentIndex();
    const QString text = feld->currentText();
    // When the text is the item at the box's index, the user picked a listed mass, so the entry's
    // unrounded molar mass is kept with that text. Any other text counts as a typed number. The
    // size check covers a box with more items than entries.
    if (index >= 0 && static_cast<std::size_t>(index) < liste.eintraege.size() &&
        text == feld->itemText(index))
        liste.molmasse_getippt =
            tfeldinhalt{utf8(text), liste.eintraege[static_cast<std::size_t>(index)].molmasse};
    else
        liste.molmasse_getippt = zahleingabe(utf8(text));
}

void tfaktorpanel::verbindung_waehlen(tliste l) {
    tfaktorstand& f = sitzung_.faktor;
    const int i = formel_wahl(l)->currentIndex();
    verbindungen(l).waehlen(i);
    // The molar mass box follows the formula box's index, since both hold the same entries in the
    // same order.
    auswahl_setzen(molmasse_wahl(l), i);
    // The window puts the conversion's units back first, so that the factor's conversion already
    // uses them.
    folge(folgen_.verbindung_gewaehlt);
    if (sitzung_.modus == trechenmodus::gleichung) {
        // In the equation mode coefficients[i] belongs to entry i, as gleichung_auswerten fills
        // both in one loop. The chosen compound's coefficient becomes the term, and
        // verhaeltnis_aendern then recomputes ratio and factor.
        if (i >= 0 && static_cast<std::size_t>(i) < f.koeffizienten.size()) {
            glied(l) = koeffizientenglied(f.koeffizienten[static_cast<std::size_t>(i)]);
            listentext_setzen(glied_wahl(l), qtext(glied(l).text));
        }
        verhaeltnis_aendern(l);
    } else {
        faktor_berechnen();
    }
}

// --- Equation --------------------------------------------------------------------------------

void tfaktorpanel::gleichung_auswerten(const QString& text) {
    tfaktorstand& f = sitzung_.faktor;
    // Raised for the whole evaluation and restored on every exit, including the throw below.
    const QScopedValueRollback<bool> laeuft(auswertung_laeuft_, true);

    // Reset of the lists and the overview; the conversion's "alle Ergebnisse" shows again once
    // the new compounds are converted.
    f.gefunden.leeren();
    f.gesucht.leeren();
    f.koeffizienten.clear();
    zeigen();
    folge(folgen_.verbindungen_geleert);
    sitzung_.auswertung_beginnen();

    tgleichungsauswertung e = molvena::gleichung_auswerten(sitzung_.elementtabelle(), utf8(text));
    // The input line shows the equation as the engine read it.
    eingabe_setzen(qtext(e.ausgangsgleichung));
    sitzung_.auswertung_setzen(e);

    // The compounds in both lists, the first of each chosen.
    for (const tverbindung& v : e.verbindungen) {
        const tpanelverbindung eintrag{
            v.formel, v.molmasse ? gezeigt(*v.molmasse, format_molmasse_gleichung) : std::nullopt,
            format_molmasse_gleichung};
        // Both lists get the same compounds in the same order, and coefficients stay index-aligned
        // with them.
        f.gefunden.eintraege.push_back(eintrag);
        f.gesucht.eintraege.push_back(eintrag);
        f.koeffizienten.push_back(v.koeffizient);
    }
    if (!e.verbindungen.empty()) {
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(0);
    }
    zeigen();
    // Error boxes of the reading (sign check, unknown symbols, unreadable coefficient), in order.
    for (const tmeldung& m : e.meldungen)
        if (m.art == tmeldungstyp::fehler) fehlermeldung(qtext(m.text));
    // A rejected equation stops after its error boxes: no ratio, no factor overview, and the "alle
    // Faktoren" button stays hidden.
    if (e.stand == tauswertungsstand::abgelehnt) return;

    // Found and sought compound, their amounts and the ratio (the factor comes at the end).
    if (e.verhaeltnis_gefunden) {
        // With a ratio, compound 0 is the found one and compound 1 the sought one, and their
        // coefficients become the two terms.
        f.gefunden.waehlen(0);
        f.gesucht.waehlen(1);
        f.glied_gefunden = koeffizientenglied(*e.verhaeltnis_gefunden);
        if (e.verhaeltnis_gesucht) f.glied_gesucht = koeffizientenglied(*e.verhaeltnis_gesucht);
        zeigen();
        if (e.verhaeltnis) {
            f.verhaeltnis = feldinhalt(*e.verhaeltnis, format_verhaeltnis, sitzung_.trenner());
            verhaeltnis_feld_->setText(qtext(f.verhaeltnis.text));
        }
        // The conversion is named when the evaluation is complete, or when it produced summen1.
        if (e.stand == tauswertungsstand::vollstaendig || !e.summen1.empty()) {
            tumrechnungsstand& u = sitzung_.umrechnungswerte;
            u.gefunden_name = f.gefunden.formel();
            u.gesucht_name = f.gesucht.formel();
            folge(folgen_.umrechnung_benannt);
        }
    }
    // A failure after the check (the factor tables of the typed coefficients) comes after its box.
    const bool abgebrochen = e.stand == tauswertungsstand::abgebrochen;
    // The other messages come second, in their order. Errors were already shown above and are
    // skipped here. A correction is applied only on "yes" to a question whose follow-up is
    // korrektur_uebernehmen.
    for (const tmeldung& m : e.meldungen) {
        if (m.art == tmeldungstyp::frage) {
            if (frage_ja(qtext(m.text)) && m.bei_ja == tfolge::korrektur_uebernehmen)
                korrektur_uebernehmen(e);
        } else if (m.art == tmeldungstyp::frage_ok) {
            // Nothing to confirm: the check failed and no correction is offered.
            meldung(tmeldungsart::warnung, qtext(m.text), tknoepfe::ok);
        } else if (m.art != tmeldungstyp::fehler) {
            meldung(m.art == tmeldungstyp::warnung ? tmeldungsart::warnung : tmeldungsart::information,
                    qtext(m.text), tknoepfe::ok);
        }
    }
    // Thrown after every box was shown, so neither the factor overview nor the factor is updated.
    if (abgebrochen) throw trechenfehler(e.abbruch);

    // The factor overview is filled with the input line's current text when the window supplies
    // it, else with the text that was evaluated.
    sitzung_.faktorenuebersicht_fuellen(e.verbindungen, f.koeffizienten,
                                        utf8(folgen_.eingabe ? folgen_.eingabe() : text));
    alle_faktoren_knopf_->show();
    // The factor comes last, after a possible correction changed the terms.
    faktor_berechnen();
}

void tfaktorpanel::korrektur_uebernehmen(const tgleichungsauswertung& e) {
    tfaktorstand& f = sitzung_.faktor;
    // The corrected coefficients replace the session's. The first two become the found and sought
    // terms, which matches compounds 0 and 1 chosen above.
    const tkorrektur k = molvena::korrektur_uebernehmen(e);
    f.koeffizienten = k.koeffizienten;
    if (k.koeffizienten.size() >= 2) {
        f.glied_gefunden = koeffizientenglied(k.koeffizienten[0]);
        f.glied_gesucht = koeffizientenglied(k.koeffizienten[1]);
        listentext_setzen(verhaeltnis_gefunden_wahl_, qtext(f.glied_gefunden.text));
        listentext_setzen(verhaeltnis_gesucht_wahl_, qtext(f.glied_gesucht.text));
    }
    // The box now shows the term's own text, so glied_lesen keeps it. This call therefore only
    // recomputes the ratio and the factor from the corrected terms.
    glied_gewaehlt(tliste::gefunden);
    // Without a corrected equation the input line is set to an empty text.
    eingabe_setzen(qtext(e.korrigierte_gleichung.value_or(std::string())));
}

} // namespace molvena
