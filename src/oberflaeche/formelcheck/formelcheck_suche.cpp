// SPDX-License-Identifier: GPL-3.0-or-later
// The formula check's search: the total charge, "Test starten" with its counters, verdict and
// tables, and the copy of a combination table to the clipboard.
#include "oberflaeche/formelcheck/formelcheck.h"

#include <QHeaderView>
#include <QLocale>

#include <algorithm>
#include <chrono>

#include "oberflaeche/gemeinsam/sitzung.h"
#include "plattform/aenderung.h"
#include "plattform/dienste.h"

namespace molvena {

namespace {

// Shown when ladung_zulaessig refuses the charge field's text; the field then returns to "0".
const QString meldung_ladung = QStringLiteral(
    "Fehler in der Eingabe! Es sind nur Ziffern und das Minuszeichen für eine ganze Zahl erlaubt.");

// Time for one portion of a copy, and for the first one, which finishes small tables at once.
constexpr auto kopierportion = std::chrono::milliseconds(40);
// Tables copied within this first portion reach the clipboard at once, without a progress display.
constexpr auto erste_kopierportion = std::chrono::milliseconds(60);

// Counters of the result panel: plain digits, no grouping.
QString zahl(std::uint64_t n) {
    return QString::number(n);
}

// Row counts in the texts of the window: with German digit grouping.
QString tausender(std::uint64_t n) {
    // German grouping with dots: 1234567 gives "1.234.567".
    return QLocale(QLocale::German, QLocale::Germany).toString(static_cast<qulonglong>(n));
}

// A caption of an unfolded table, with the share shown when the table is longer than a view.
QString tabellentitel(const QString& titel, std::uint64_t zeilen) {
    // Up to ansicht_zeilen_max rows the plain caption stands; beyond it the caption adds how many
    // of how many rows the view shows, both grouped.
    if (zeilen <= ansicht_zeilen_max) return titel;
    return QStringLiteral("%1 (angezeigt: die ersten %2 von %3 Zeilen)")
        .arg(titel, tausender(ansicht_zeilen_max), tausender(zeilen));
}

} // namespace

// --- Total charge -----------------------------------------------------------------------------------

void tformelcheck_fenster::taste_gedrueckt(const QString& zeichen) {
    // Example: "0" then "7" gives "7", then "0" gives "70"; "-" toggles the sign, "70" to "-70"
    // and back.
    QString t = ladung_feld_->text();
    if (zeichen == QLatin1String("C"))
        t = QStringLiteral("0");
    else if (zeichen == QLatin1String("-"))
        t = t.startsWith(u'-') ? t.mid(1) : QLatin1Char('-') + t;
    else if (zeichen == QLatin1String("0")) {
        // A zero on "0" keeps the single "0" rather than making "00".
        if (t != QLatin1String("0")) t += zeichen;
    } else
        t = t == QLatin1String("0") ? zeichen : t + zeichen;
    // "-" on "0" gives "-0", trimmed here to "-", so the next digit yields "-5" and not "-05".
    if (t.contains(QLatin1String("-0"))) t.remove(1, 1);
    text_setzen(ladung_feld_, t);
}

void tformelcheck_fenster::ladung_geaendert() {
    // The field is checked after every edit, key presses and pastes included.
    if (!ladung_zulaessig(utf8(ladung_feld_->text()))) {
        fehlermeldung(meldung_ladung);
        text_setzen(ladung_feld_, QStringLiteral("0"));
        return;
    }
    // The status pictures compare with the charge as it stands.
    alle_tabelle_->viewport()->update();
}

// Example: formula charge -2 with "0" in the field: set to "-2" without a note; with "3" typed: a
// note, then "-2".
void tformelcheck_fenster::ladung_von_formel(std::int32_t ladung) {
    // The charge field's "0" is its default: only another typed charge is worth a note.
    const QString eingegeben = ladung_feld_->text();
    const QString richtig = QString::number(ladung);
    if (eingegeben == richtig) return;
    if (!eingegeben.isEmpty() && eingegeben != QLatin1String("0") && eingegeben != QLatin1String("-"))
        meldung(tmeldungsart::information, qtext(ladungsabweichung(ladung, utf8(eingegeben))), tknoepfe::ok);
    text_setzen(ladung_feld_, richtig);
}

// Only the first line of the clipboard text is used; the field is cleared before it is set.
void tformelcheck_fenster::ladung_einfuegen() {
    if (!zwischenablage_hat_text()) return;
    text_setzen(ladung_feld_, QString());
    text_setzen(ladung_feld_, erste_zeile(zwischenablage_text()));
}

// --- Test ---------------------------------------------------------------------------------------------

void tformelcheck_fenster::test_starten() {
    // Reset first, so a refused formula leaves the compact window with counters 0 and verdict "?".
    zuruecksetzen();
    const tanalyse analyse = elementgruppen_lesen(sitzung_.elementtabelle(), formel_, gefunden_);
    if (!analyse.ok()) {
        // The formula is refused: no search, the result panel stays empty.
        fehlermeldung(qtext(analyse.fehler));
        return;
    }
    // The formula's own charge replaces the field before the match search below reads the field.
    if (analyse.ladung) ladung_von_formel(*analyse.ladung);
    elementzahl_anzeige_->setText(QString::number(gefunden_.anzahl));
    elementmodell_->setzen(elementinhalt(gefunden_));

    const tregeln regeln{wasserstoff_haken_->isChecked(), sauerstoff_haken_->isChecked(),
                         alkalimetall_haken_->isChecked()};
    // One set of combinations feeds both the all-combinations table and the match search.
    auto kombinationen = std::make_shared<const tkombinationen>(kombinationen_bilden(gefunden_, regeln));
    kombinationszahl_anzeige_->setText(zahl(kombinationen->durchsucht()));
    kombinationsmodell_->setzen(
        kombinationsinhalt(kombinationen, [this] { return utf8(ladung_feld_->text()); }));
    alle_beschriftung_->setText(tabellentitel(QStringLiteral("alle Kombinationen"), kombinationen->anzahl()));

    // Matches are searched once with the charge as it stands now; later edits of the field do not
    // change this table.
    auto passende =
        std::make_shared<const tpassende>(passende_suchen(*kombinationen, utf8(ladung_feld_->text())));
    passendmodell_->setzen(passendinhalt(passende));
    passende_beschriftung_->setText(
        tabellentitel(QStringLiteral("passende Kombinationen"), passende->anzahl()));
    // Captions are fitted again, since the row share may have lengthened them.
    passende_beschriftung_->adjustSize();
    alle_beschriftung_->adjustSize();
    // Column widths are set after the models are filled, since the header titles come from the new
    // content.
    spaltenbreiten_setzen();

    // Only the buttons appear; the tables stay folded until their buttons are pressed.
    for (QPushButton* w : {elemente_zeigen_knopf_, alle_zeigen_knopf_, passende_zeigen_knopf_,
                           alle_kopieren_knopf_, passende_kopieren_knopf_})
        w->show();
    if (passende->fehler().empty()) {
        passendzahl_anzeige_->setText(zahl(passende->anzahl()));
        urteil_anzeige_->setText(qtext(passende->urteil()));
        (passende->gefunden() ? ja_bild_ : nein_bild_)->show();
    } else {
        // The count of matches could not be made: neither a number nor a verdict.
        passendzahl_anzeige_->setText(QStringLiteral("?"));
        fehlermeldung(qtext(passende->fehler()));
    }
    // All hints of the analysis come in one message, one per line, after the results are shown.
    if (!analyse.hinweise.empty()) {
        QStringList hinweise;
        for (const std::string& h : analyse.hinweise)
            hinweise << qtext(h);
        meldung(tmeldungsart::information, hinweise.join(QLatin1Char('\n')), tknoepfe::ok);
    }
}

void tformelcheck_fenster::spaltenbreiten_setzen() {
    QHeaderView* elemente = elemente_tabelle_->kopfzeile();
    // Widths of the element table's first three columns; with fewer columns, only those that exist
    // are set.
    const int breiten[] = {59, 52, 134};
    for (int s = 0; s < elemente->count() && s < 3; ++s)
        elemente->resizeSection(s, breiten[s]);
    for (tzeilenansicht* t : {alle_tabelle_, passende_tabelle_}) {
        QHeaderView* kopf = t->kopfzeile();
        for (int s = 0; s < kopf->count(); ++s) {
            const QString titel = t->model()->headerData(s, Qt::Horizontal).toString();
            // A column titled "Produkt" is kept at zero width and cannot be dragged open; the
            // others can be resized by hand.
            const bool produkt = titel == QLatin1String("Produkt");
            kopf->setSectionResizeMode(s, produkt ? QHeaderView::Fixed : QHeaderView::Interactive);
            if (produkt)
                kopf->resizeSection(s, 0);
            else if (titel == QLatin1String("Ergebnis"))
                kopf->resizeSection(s, 60);
            else if (titel == QStringLiteral("Regelverstoß"))
                kopf->resizeSection(s, 80);
            else
                kopf->resizeSection(s, tzeilenansicht::spaltenbreite);
        }
    }
}
// --- Copy -------------------------------------------------------------------------------------------------

void tformelcheck_fenster::tabelle_kopieren(const toxitabellenmodell& modell) {
    // Only one copy at a time; further presses are ignored while one runs.
    if (kopie_) return;
    auto text = std::make_unique<tkopiertext>(modell.inhalt());
    const std::uint64_t zeilen = text->datenzeilen();
    const std::uint64_t groesse = text->geschaetzte_groesse();
    // Rounded to whole MB, at least 1: 1,499,999 bytes gives 1, 1,500,000 gives 2, 200,000 gives
    // 1.
    const QString mb = tausender(std::max<std::uint64_t>(1, (groesse + 500'000) / 1'000'000));
    const QString anzahl = tausender(zeilen);
    // Above 500,000,000 estimated bytes the copy is refused; the message names the limit as 500
    // MB.
    if (groesse > kopie_hoechstens_bytes) {
        fehlermeldung(
            QStringLiteral("Die Tabelle ist zu groß für die Zwischenablage: %1 Zeilen (etwa %2 MB). "
                           "Kopiert werden höchstens %3 MB.")
                .arg(anzahl, mb, tausender(kopie_hoechstens_bytes / 1'000'000)));
        return;
    }
    // More than a million data rows need a yes before copying.
    if (zeilen > kopie_frage_ab &&
        !frage_ja(QStringLiteral("%1 Zeilen (etwa %2 MB) kopieren?").arg(anzahl, mb)))
        return;
    // Reserves the estimate plus a sixteenth of headroom: 16 MB estimated reserves 17 MB.
    text->reservieren(groesse + groesse / 16);
    // The copy is owned by the window before the first portion, so kopie_beenden can take its
    // text.
    kopie_ = std::move(text);
    // A true result means the whole table is done within the first portion.
    if (kopie_->weiter(erste_kopierportion)) {
        kopie_beenden();
        return;
    }
    // The display is made only for copies that need further portions.
    fortschritt_ =
        fortschritt_erzeuger_(this, QStringLiteral("Formelcheck"),
                              QStringLiteral("Die Tabelle wird in die Zwischenablage kopiert ..."));
    fortschritt_->setzen(kopie_->promille());
    // Further portions run from the event loop through kopie_weiter.
    kopie_takt_->start();
}

void tformelcheck_fenster::kopie_weiter() {
    // The timer may still fire after hideEvent has ended the copy.
    if (!kopie_) return;
    // A cancelled display drops the copy and leaves the clipboard unchanged.
    if (fortschritt_ && fortschritt_->abgebrochen()) {
        kopie_.reset();
        fortschritt_.reset();
        return;
    }
    if (kopie_->weiter(kopierportion)) {
        kopie_beenden();
        return;
    }
    // The progress display may run the event loop; the copy may end meanwhile.
    if (fortschritt_) fortschritt_->setzen(kopie_->promille());
    // The timer is restarted only while a copy still exists.
    if (kopie_) kopie_takt_->start();
}

void tformelcheck_fenster::kopie_beenden() {
    // The text is taken before the copy is released, since the copy owns it.
    const QString text = QString::fromStdString(kopie_->text());
    kopie_.reset();
    fortschritt_.reset();
    // The clipboard is set only after the progress display has gone.
    zwischenablage_setzen(text);
}

} // namespace molvena
