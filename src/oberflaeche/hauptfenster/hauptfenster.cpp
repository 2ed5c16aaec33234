// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>

#include "kern/fehler.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/hauptfenster/faktorpanel.h"
#include "oberflaeche/hauptfenster/formelzeile.h"
#include "oberflaeche/hauptfenster/periodensystem.h"
#include "oberflaeche/hauptfenster/tastenfeld.h"
#include "oberflaeche/hauptfenster/umrechnungspanel.h"
#include "oberflaeche/molmasse/zusammensetzung.h"
#include "oberflaeche/verwaltung/optionen.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"
#include "plattform/gestaltung.h"

namespace molvena {

namespace {

const QString stichwort_molmasse = QStringLiteral("Molmasse");
const QString stichwort_faktor = QStringLiteral("Stöchiometrischer Faktor");
const QString stichwort_gleichung = QStringLiteral("chemische Gleichung");

} // namespace

thauptfenster::thauptfenster(tsitzung& sitzung, const tdatenorte& orte, QWidget* eltern)
    : QWidget(eltern), sitzung_(sitzung), datenordner_(orte.arbeitsordner),
      vorgabeordner_(orte.vorgabeordner), zahlenablage_(sitzung) {
    aufbauen();
    handler_verbinden();
    sitzung_.farbziel_anmelden(this,
                               [this](tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
                                   farben_anwenden(anlass, hintergrund, text);
                               });
    // A load of the element list relabels the element buttons.
    connect(&sitzung_, &tsitzung::elementtabelle_geaendert, this, [this] { daten_anzeigen(); });

    // 1. Help of the window.
    hilfestichwort_setzen(this, stichwort_molmasse);
    f1_hilfe_einrichten(this);
    // 2. Remembered units: those of the gas conditions start on their first items.
    // 3. The amounts of the ratio: the factor panel gets them when it is made.
    // 4. Histories (they start empty) and the input line.
    formelzeile_->text_setzen(QString());
    // 5. The element table; a file that cannot serve is offered for restore first, a failed load is
    // shown and skips the mode set-up. A file that served the check is loaded by it.
    const bool geprueft_geladen = sitzung_.elementdatei_beim_start_pruefen(orte);
    bool geladen = false;
    try {
        if (geprueft_geladen)
            sitzung_.elementtabelle_geaendert_melden();
        else
            daten_laden();
        geladen = true;
    } catch (const tdateifehler& f) {
        fehlermeldung(QString::fromUtf8(f.what()));
    }
    // 6. The molar-mass mode; without an element table the window shows all its areas.
    if (geladen) {
        molmassenmodus_einrichten();
    } else {
        rechenbereiche_anlegen();
        faktorpanel_->show();
        umrechnungspanel_->show();
    }

    // The designed active control; the first show moves the focus on once the settings are read.
    modus_gruppe_->knopf(0)->setFocus();
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = schirm->availableGeometry();
        move(flaeche.center() - QPoint(width() / 2, height() / 2));
    }
}

// --- Element table ---------------------------------------------------------------------------

void thauptfenster::daten_laden() {
    sitzung_.elementtabelle_laden(datenordner_ / "elemente.dat");
}

void thauptfenster::daten_anzeigen() {
    const telementtabelle& tabelle = sitzung_.elementtabelle();
    if (!oxiliste_fuellen(tabelle))
        fehlermeldung(QStringLiteral("Fehlerhafte Daten bei den Oxidationszahlen!"));
    periodensystem_->beschriften(tabelle);
}

// --- Modes and window size -------------------------------------------------------------------

void thauptfenster::groesse_aendern(int um) {
    setFixedSize(width(), height() + um);
}

void thauptfenster::verschieben(int um) {
    move(pos().x(), pos().y() + um);
}

void thauptfenster::molmassenmodus_einrichten() {
    umrechnung_haken_->setChecked(false);
    umrechnung_haken_->hide();
    tastenfeld_->modus_zeigen(trechenmodus::molmasse);
    // The bottom panels are not made yet: the window gives up their heights.
    groesse_aendern(-(faktorpanelhoehe + umrechnungspanelhoehe));
}

void thauptfenster::modus_gewaehlt() {
    const trechenmodus m = static_cast<trechenmodus>(modus_gruppe_->index());
    sitzung_.modus = m;
    if (m == trechenmodus::molmasse) {
        hilfestichwort_setzen(this, stichwort_molmasse);
        // Unchecking runs the conversion switch, which hides the conversion panel.
        haken_setzen(umrechnung_haken_, false);
        umrechnung_haken_->hide();
        // Panels not made yet are hidden, their buttons too.
        if (faktorpanel_) {
            faktorpanel_->modus_zeigen(m);
            umrechnungspanel_->alle_ergebnisse_verbergen();
            if (!faktorpanel_->isHidden()) {
                verschieben(umrechnungspanelhoehe / 2);
                faktorpanel_->hide();
                groesse_aendern(-faktorpanelhoehe);
            }
            if (!umrechnungspanel_->isHidden()) {
                umrechnungspanel_->hide();
                groesse_aendern(-umrechnungspanelhoehe);
                verschieben(umrechnungspanelhoehe / 2);
            }
        }
        tastenfeld_->modus_zeigen(m);
        formelzeile_->modus_zeigen(m);
        return;
    }

    rechenbereiche_anlegen();
    hilfestichwort_setzen(this, m == trechenmodus::faktor ? stichwort_faktor : stichwort_gleichung);
    faktorpanel_->modus_zeigen(m);
    umrechnungspanel_->alle_ergebnisse_verbergen();
    if (faktorpanel_->isHidden()) {
        verschieben(-(umrechnungspanelhoehe / 2));
        groesse_aendern(faktorpanelhoehe);
    }
    faktorpanel_->show();
    umrechnung_haken_->show();
    tastenfeld_->modus_zeigen(m);
    formelzeile_->modus_zeigen(m);
    // Last, as its change handling computes the factor.
    faktorpanel_->verhaeltnis_zuruecksetzen();
}

void thauptfenster::umrechnung_umgeschaltet() {
    rechenbereiche_anlegen();
    if (!umrechnung_haken_->isChecked()) {
        sitzung_.umrechnung = false;
        groesse_aendern(-umrechnungspanelhoehe);
        umrechnungspanel_->hide();
        return;
    }
    faktorpanel_->hide();
    groesse_aendern(umrechnungspanelhoehe);
    if (pos().y() - umrechnungspanelhoehe >= 0) verschieben(-umrechnungspanelhoehe);
    umrechnungspanel_->show();
    faktorpanel_->show();
    sitzung_.umrechnung = true;
    umrechnungspanel_->oeffnen();
}

// --- Calculate buttons -----------------------------------------------------------------------

void thauptfenster::berechnen() {
    const QString text = formelzeile_->text();
    switch (sitzung_.modus) {
    case trechenmodus::molmasse:
        formelzeile_->molmasse_berechnen();
        break;
    case trechenmodus::faktor:
        // Converts too while the conversion panel is shown.
        faktorpanel().verbindung_berechnen(tfaktorpanel::tliste::gefunden, text);
        break;
    case trechenmodus::gleichung:
        sitzung_.berechnete_eingabe = text;
        faktorpanel().gleichung_auswerten(text);
        // The evaluation converts once, at its end.
        if (umrechnung_haken_->isChecked()) umrechnungspanel_->umrechnen();
        formelzeile_->uebersicht_anbieten();
        break;
    }
}

void thauptfenster::gesucht_berechnen() {
    if (sitzung_.modus != trechenmodus::faktor) return;
    faktorpanel().verbindung_berechnen(tfaktorpanel::tliste::gesucht, formelzeile_->text());
}

void thauptfenster::faktor_berechnet() {
    umrechnungspanel_->namen_zeigen();
    // A new factor or ratio never stands beside a conversion made with the old one. The
    // evaluation of an equation converts once at its end instead.
    if (umrechnung_haken_->isChecked() && !faktorpanel_->auswertung_laeuft()) umrechnungspanel_->umrechnen();
}

void thauptfenster::formel_loeschen() {
    if (sitzung_.modus != trechenmodus::faktor) leeren();
    formelzeile_->loeschen();
}

void thauptfenster::leeren() {
    rechenbereiche_anlegen();
    faktorpanel_->leeren();
    umrechnungspanel_->leeren();
    formelzeile_->text_setzen(QString());
    formelzeile_->molmasse_leeren();
}

// --- Number pad --------------------------------------------------------------------------------

QString thauptfenster::zahltext(tempfaenger empfaenger) const {
    return umrechnungspanel().zahltext(empfaenger);
}

void thauptfenster::zahltext_eingeben(tempfaenger empfaenger, const QString& text) {
    umrechnungspanel().zahltext_eingeben(empfaenger, text);
}

void thauptfenster::eingabe_zuruecknehmen(tempfaenger empfaenger) {
    umrechnungspanel().eingabe_zuruecknehmen(empfaenger);
}

void thauptfenster::tastatur_oeffnen(tempfaenger empfaenger, int links) {
    tzahlentastatur* tastatur = tastatur_.holen();
    if (!tastatur) return;
    tastatur->move(pos().x() + links, pos().y() + 570);
    tastatur->empfaenger_setzen(empfaenger);
    if (!tastatur->isVisible()) tastatur->show();
}

// --- Other windows -----------------------------------------------------------------------------

tmengenvorgabe mengenvorgabe(const tsitzung& sitzung, const QString& eingabezeile) {
    const tfaktorstand& f = sitzung.faktor;
    const tumrechnungsstand& u = sitzung.umrechnungswerte;
    tmengenvorgabe v;
    v.gleichung = eingabezeile;
    v.gefundene_formel = qtext(f.gefunden.formel());
    v.gefunden_index = f.gefunden.gewaehlt;
    v.gesucht_index = f.gesucht.gewaehlt;
    v.menge = u.menge.zahl.value_or(0.0);
    v.einheit_gefunden = u.einheit_gefunden;
    v.einheit_gesucht = u.einheit_gesucht;
    v.gas = u.gas;
    return v;
}

void thauptfenster::ergebnisfenster_setzen(tfensterquelle<tzusammensetzung_fenster> details,
                                           tfensterquelle<QWidget> faktoren,
                                           tfensterquelle<tmengenuebersicht_fenster> mengen) {
    detailfenster_ = std::move(details);
    faktorenfenster_ = std::move(faktoren);
    mengenfenster_ = std::move(mengen);
}

void thauptfenster::zeige_modal(QWidget* fenster) {
    if (!fenster) return;
    if (auto* dialog = qobject_cast<QDialog*>(fenster)) {
        dialog->exec();
        return;
    }
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->show();
    QEventLoop schleife;
    QPointer<QWidget> w(fenster);
    while (w && w->isVisible())
        schleife.processEvents(QEventLoop::WaitForMoreEvents);
}

// --- Showing and colours -----------------------------------------------------------------------

void thauptfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!gezeigt_ && !e->spontaneous()) {
        gezeigt_ = true;
        ereignis([this] { erstes_zeigen(); });
    }
}

void thauptfenster::erstes_zeigen() {
    sitzung_.einstellungen_beim_start_laden(datenordner_, vorgabeordner_);
    if (toptionen_fenster* optionen = optionen_.vorhanden()) optionen->einstellungen_zeigen();
    sitzung_.farben_verteilen(tfarbanlass::start);
    tastenfeld_->berechnen_fokussieren();
    for (int i = 0; i < modus_gruppe_->anzahl(); ++i) {
        auto* k = modus_gruppe_->knopf(i);
        QFont f = k->font();
        f.setBold(true);
        f.setPointSize(10);
        k->setFont(f);
        k->setCursor(Qt::PointingHandCursor);
    }
    QFont f = umrechnung_haken_->font();
    f.setBold(true);
    f.setPointSize(10);
    umrechnung_haken_->setFont(f);
}

void thauptfenster::farben_anwenden(tfarbanlass anlass, const QColor& hintergrund, const QColor& text) {
    const bool start = anlass == tfarbanlass::start;
    const QPalette standard = QApplication::palette();
    const QColor b = hintergrund.isValid() ? hintergrund : standard.color(QPalette::Window);
    const QColor t = text.isValid() ? text : standard.color(QPalette::WindowText);
    if (start || anlass == tfarbanlass::hintergrundfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, b);
        setPalette(pal);
        werkzeugleiste_faerben(werkzeugleiste_, hintergrund.isValid() ? hintergrund : werkzeugleistenfarbe,
                               werkzeugleistenhoehe);
    }
    if (start || anlass == tfarbanlass::textfarbe) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, t);
        setPalette(pal);
        // The radio buttons at start and on every change; the groups' captions and the check box
        // on a change (the check box also at start). Panels made later take the colour then.
        textfarbe_ = t;
        textfarbe_geaendert_ = textfarbe_geaendert_ || !start;
        gruppe_faerben(modus_gruppe_, t, !start);
        if (umrechnungspanel_) gruppe_faerben(umrechnungspanel_->gasauswahl(), t, !start);
        QPalette p = umrechnung_haken_->palette();
        p.setColor(QPalette::WindowText, t);
        umrechnung_haken_->setPalette(p);
    }
}

void thauptfenster::gruppe_faerben(tradiogruppe* gruppe, const QColor& text, bool beschriftung) {
    for (int i = 0; i < gruppe->anzahl(); ++i) {
        QPalette p = gruppe->knopf(i)->palette();
        p.setColor(QPalette::WindowText, text);
        gruppe->knopf(i)->setPalette(p);
    }
    if (beschriftung) {
        QPalette p = gruppe->palette();
        p.setColor(QPalette::WindowText, text);
        gruppe->setPalette(p);
    }
}

} // namespace molvena
