// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/hauptfenster/formelzeile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>

#include "kern/darstellung.h"
#include "kern/eingabe.h"
#include "kern/ladung.h"
#include "oberflaeche/gemeinsam/bausteine.h"
#include "oberflaeche/gemeinsam/sitzung.h"
#include "oberflaeche/gemeinsam/symbole.h"
#include "oberflaeche/gemeinsam/zahlenfelder.h"
#include "oberflaeche/hauptfenster/panelbausteine.h"
#include "plattform/dienste.h"
#include "plattform/ereignis.h"

namespace molvena {

// Returns the result even when its error text is set, so callers still read its fields after the
// error box has been shown.
tmolmasse formel_berechnen(tsitzung& sitzung, const QString& formel) {
    const tmolmasse ergebnis =
        molmasse_berechnen(sitzung.elementtabelle(), utf8(formel), sitzung.elementauswahl());
    if (!ergebnis.fehler.empty()) fehlermeldung(qtext(ergebnis.fehler));
    return ergebnis;
}

// Each control sits at a fixed rectangle in the 78-pixel-high strip. The charge label and the
// copy, details and overview buttons start hidden; molmasse_berechnen and uebersicht_anbieten show
// them.
tformelzeile::tformelzeile(QWidget* eltern, int breite, tsitzung& sitzung, const tzahlenablage& ablage)
    : tpanel(eltern, tpanel::trand::vertieft), sitzung_(sitzung), ablage_(ablage) {
    setObjectName(QStringLiteral("Panel1"));
    setGeometry(0, 0, breite, 78);

    formel_beschriftung_ = beschriftung(this, "Label9", QStringLiteral("Summenformel:"),
                                        QRect(8, 12, 110, 28), Qt::AlignRight | Qt::AlignVCenter);
    formel_beschriftung_->setFont(fett(formel_beschriftung_->font()));
    formel_feld_ = feld(this, "Edit1", QRect(124, 12, 455, 28));
    formel_feld_->setAlignment(Qt::AlignCenter);
    formel_feld_->setFont(fett(formel_feld_->font(), 11));
    einfuegen_knopf_ =
        bildknopf(this, "BitBtn7", symbol_einfuegen(), einfuegen_hinweis, QRect(584, 12, 28, 28));
    kopieren_knopf_ = bildknopf(this, "BitBtn8", symbol_kopieren(), kopieren_hinweis, QRect(614, 12, 28, 28));
    molmasse_beschriftung_ = beschriftung(this, "Label10", QStringLiteral("molare Masse:"),
                                          QRect(648, 12, 104, 28), Qt::AlignRight | Qt::AlignVCenter);
    molmasse_beschriftung_->setFont(fett(molmasse_beschriftung_->font()));
    molmasse_anzeige_ = ergebnispanel(this, "Panel2", QRect(758, 12, 170, 28));
    molmasse_kopieren_knopf_ =
        bildknopf(this, "BitBtn9", symbol_kopieren(), kopieren_hinweis, QRect(932, 12, 28, 28));
    ladung_anzeige_ = beschriftung(this, "ladung_anzeige", QString(), QRect(252, 44, 327, 26),
                                   Qt::AlignLeft | Qt::AlignVCenter);
    ladung_anzeige_->setFont(fett(ladung_anzeige_->font()));
    ladung_anzeige_->hide();
    details_knopf_ = knopf(this, "Button140", QStringLiteral("Details ..."), QRect(758, 44, 170, 26));
    details_knopf_->setToolTip(QStringLiteral("Zusammensetzung und Umrechnungsfaktoren anzeigen"));
    // Its rectangle overlaps the molar-mass caption and display, which modus_zeigen hides outside
    // the molar-mass mode; the button itself only shows after uebersicht_anbieten.
    uebersicht_knopf_ = knopf(this, "Button141", QStringLiteral("Übersicht - Koeffizientenberechnung"),
                              QRect(668, 12, 292, 28));
    formelcheck_knopf_ = knopf(this, "Button145", QStringLiteral("Formelcheck"), QRect(124, 44, 120, 26));
    formelcheck_knopf_->setToolTip(QStringLiteral("Hier können Sie die Formel testen."));
    hilfestichwort_setzen(formelcheck_knopf_, QStringLiteral("Formelcheck"));
    molmasse_kopieren_knopf_->hide();
    details_knopf_->hide();
    uebersicht_knopf_->hide();

    // A typed '=' becomes the arrow; a text pasted into the line is its first line with its arrow
    // normalised, then taken as typed, at the cursor.
    formel_feld_->filter_setzen([](QChar z) -> std::optional<QChar> { return z == u'=' ? QChar(0x2192) : z; },
                                false);
    formel_feld_->einfuegen_setzen([this](const QString& text) {
        formel_feld_->getippt_einfuegen(qtext(pfeil_normalisieren(utf8(erste_zeile(text)))));
    });
    // text_setzen goes through molvena::text_setzen, so text the program writes is recorded here
    // as well as typed text.
    bei_aenderung(formel_feld_, [this] { verlauf_.merken(formel_feld_->text()); });
    verbinden(formel_feld_, &QLineEdit::returnPressed, this, [this] {
        if (folgen_.eingabetaste) folgen_.eingabetaste();
    });
    bei_klick(einfuegen_knopf_, [this] { einfuegen(); });
    bei_klick(kopieren_knopf_, [this] { zwischenablage_setzen(formel_feld_->text()); });
    bei_klick(molmasse_kopieren_knopf_, [this] { ablage_.kopieren(sitzung_.molmasse, format_molmasse); });
    // Each button is bound to a member pointer into tfolgen. The handler is looked up when the
    // button is clicked, so a later folgen_setzen still takes effect. An empty handler makes the
    // click do nothing.
    for (auto [knopf, folge] :
         {std::pair{details_knopf_, &tfolgen::details}, std::pair{uebersicht_knopf_, &tfolgen::uebersicht},
          std::pair{formelcheck_knopf_, &tfolgen::formelcheck}})
        bei_klick(knopf, [this, folge] {
            if (const thandler& h = folgen_.*folge) h();
        });
}

QString tformelzeile::text() const {
    return formel_feld_->text();
}

void tformelzeile::text_setzen(const QString& text) {
    molvena::text_setzen(formel_feld_, text);
}

void tformelzeile::anhaengen(const QString& zusatz) {
    text_setzen(formel_feld_->text() + zusatz);
}

// The molar-mass display is left as it is; only the buttons and the charge that belong to it hide.
void tformelzeile::letzte_eingabe_zuruecknehmen() {
    text_setzen(verlauf_.zuruecknehmen());
    details_knopf_->hide();
    ladung_anzeige_->hide();
    molmasse_kopieren_knopf_->hide();
}

// The history restarts before the line is emptied, so the emptied text goes into the new history
// and not the old one.
void tformelzeile::loeschen() {
    verlauf_.neu_beginnen();
    text_setzen(QString());
    molmasse_leeren();
    details_knopf_->hide();
    ladung_anzeige_->hide();
    molmasse_kopieren_knopf_->hide();
}

// The line is cleared first, so with no text on the clipboard it ends empty. Only the clipboard's
// first line is taken, and the arrow is normalised on what the field then holds.
void tformelzeile::einfuegen() {
    text_setzen(QString());
    if (zwischenablage_hat_text()) text_setzen(erste_zeile(zwischenablage_text()));
    text_setzen(qtext(pfeil_normalisieren(utf8(formel_feld_->text()))));
}

void tformelzeile::molmasse_berechnen() {
    const QString text = formel_feld_->text();
    // An empty line skips the computation, so it shows no formula error box.
    const tmolmasse m = text.isEmpty() ? tmolmasse{} : formel_berechnen(sitzung_, text);
    // The electron alone has no molar mass; an ion's is that of its atoms.
    if (m.elektron) fehlermeldung(qtext(meldung_elektron_allein));
    const double wert = m.molmasse;
    sitzung_.molmasse = wert;
    // The separator is stored with the value, so the display and the later copy and details use
    // the separator from the time of computing.
    sitzung_.molmasse_trenner = sitzung_.trenner();
    molmasse_anzeige_->setText(qtext(molmasse_anzeigen(wert, sitzung_.molmasse_trenner)));
    ladung_anzeige_->setText(QStringLiteral("Ion, Ladung: ") + qtext(ladung_anzeigen(m.ladung)));
    // The charge label shows only for a nonzero charge without the electron. For example, a charge
    // of -2 shows "Ion, Ladung: " followed by ladung_anzeigen(-2).
    ladung_anzeige_->setVisible(m.ladung != 0 && !m.elektron);
    // The details button stays hidden while the computed mass is zero.
    details_knopf_->setVisible(wert != 0.0);
    molmasse_kopieren_knopf_->show();
}

void tformelzeile::molmasse_leeren() {
    sitzung_.molmasse.reset();
    molmasse_anzeige_->clear();
}

void tformelzeile::modus_zeigen(trechenmodus modus) {
    const bool molmasse = modus == trechenmodus::molmasse;
    // Only the equation mode gets the "Gleichung:" caption; the molar-mass and factor modes both
    // read "Summenformel:".
    formel_beschriftung_->setText(modus == trechenmodus::gleichung ? QStringLiteral("Gleichung:")
                                                                   : QStringLiteral("Summenformel:"));
    molmasse_anzeige_->setVisible(molmasse);
    molmasse_beschriftung_->setVisible(molmasse);
    molmasse_kopieren_knopf_->setVisible(molmasse);
    formelcheck_knopf_->setVisible(modus != trechenmodus::gleichung);
    // Every mode change hides the overview until the next evaluation calls uebersicht_anbieten.
    uebersicht_knopf_->hide();
    // The molar mass's details and charge stay as they were in the molar-mass mode.
    if (!molmasse) {
        details_knopf_->hide();
        ladung_anzeige_->hide();
    }
}

void tformelzeile::uebersicht_anbieten() {
    uebersicht_knopf_->show();
}

// The mass and separator are the session's from the last computation. They can belong to an
// earlier text than the one the line holds now.
tmolmassenangabe tformelzeile::molmassenangabe() const {
    // An ion is named in the program's notation, with its charge.
    QString formel = formel_feld_->text();
    // A formula without charge is passed as typed. Only a charged one is rewritten by
    // formel_normalisieren and followed by its charge in parentheses.
    if (const std::int32_t ladung = formelladung(utf8(formel)); ladung != 0)
        formel = qtext(formel_normalisieren(utf8(formel))) + QStringLiteral("  (Ladung ") +
                 qtext(ladung_anzeigen(ladung)) + QLatin1Char(')');
    return {formel, sitzung_.molmasse, sitzung_.molmasse_trenner};
}

} // namespace molvena
