// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/sitzung.h"

#include <QFile>

#include <system_error>

#include "kern/fehler.h"
#include "plattform/dienste.h"
#include "plattform/farbbox.h"

namespace molvena {

tsitzung::tsitzung(QObject* eltern) : QObject(eltern) {}

// --- Element table ---------------------------------------------------------------------------

void tsitzung::elementtabelle_laden(const std::filesystem::path& datei) {
    // If the load throws, the exception leaves before the signal, so windows are told only about a
    // table that was actually replaced.
    molvena::elementtabelle_laden(datei, elementtabelle_);
    emit elementtabelle_geaendert();
}

bool tsitzung::elementdatei_beim_start_pruefen(const tdatenorte& orte) {
    namespace fs = std::filesystem;
    const fs::path datei = orte.arbeitsordner / "elemente.dat";
    // An empty reason means the file passed its check; the table pointer lets the check fill
    // elementtabelle_ from the same reading.
    const std::string grund = elementdatei_fehler(datei, &elementtabelle_);
    if (grund.empty()) return true;
    std::error_code f;
    // symlink_status also sees a dangling link at the path. A failed query sets f and counts as
    // absent. With nothing at the path, the keep name stays empty: the question then omits its
    // keep sentence, and the empty path is what elementdatei_wiederherstellen receives.
    const fs::path aufbewahrung =
        fs::exists(fs::symlink_status(datei, f)) ? aufbewahrungsname(datei) : fs::path();
    QString frage = dateifehler_text(QStringLiteral("Die Liste der Elemente kann nicht verwendet werden."),
                                     datei, grund) +
                    QStringLiteral("\n\nSoll die mitgelieferte Liste der Elemente wiederhergestellt werden?");
    if (!aufbewahrung.empty())
        frage += QStringLiteral(" Die fehlerhafte Datei bleibt als ") +
                 QFile::decodeName(aufbewahrung.filename().c_str()) + QStringLiteral(" daneben erhalten.");
    // Answering No returns false with nothing touched.
    if (!frage_ja(frage, tmeldungsart::warnung)) return false;

    // Sources are tried in order: the restore copy first, then the shipped elemente.dat. The
    // shipped file is added only when the default folder differs from the working one, since
    // otherwise it is the damaged file itself.
    std::vector<fs::path> quellen{orte.vorgabeordner / "elemente.sav"};
    if (orte.vorgabeordner != orte.arbeitsordner) quellen.push_back(orte.vorgabeordner / "elemente.dat");
    const std::vector<tkopierfehler> fehler = elementdatei_wiederherstellen(datei, quellen, aufbewahrung);
    // False even after a successful restore: the restored file was not read into the table here.
    if (fehler.empty()) return false;
    QString text =
        QStringLiteral("Die mitgelieferte Liste der Elemente konnte nicht wiederhergestellt werden.");
    // Each failed copy gets its own block with the file and the reason.
    for (const tkopierfehler& k : fehler)
        text += QStringLiteral("\n\nDatei: ") + QFile::decodeName(k.datei.c_str()) +
                QStringLiteral("\nGrund: ") + QString::fromUtf8(k.grund);
    fehlermeldung(text);
    return false;
}

// --- Settings --------------------------------------------------------------------------------

teinstellungen tsitzung::eingebaute_einstellungen() {
    teinstellungen e;
    e.trenner_anzeige = 0;
    e.trenner_kopie = 0;
    e.hintergrundfarbe = farbe_rgb(240, 244, 250);
    e.textfarbe = farbe_rgb(19, 114, 168);
    return e;
}

void tsitzung::einstellungen_beim_start_laden(const std::filesystem::path& arbeitsordner,
                                              const std::filesystem::path& vorgabeordner) {
    // Only tdateifehler becomes nullopt; other exceptions pass through the lambda.
    auto gelesen = [](const std::filesystem::path& datei) -> std::optional<teinstellungen> {
        try {
            return einstellungen_laden(datei);
        } catch (const tdateifehler&) {
            return std::nullopt;
        }
    };
    // The defaults must be settled first, because they are the fallback for the working settings
    // on the next line.
    standardeinstellungen_ = gelesen(vorgabeordner / "molvena.sav").value_or(eingebaute_einstellungen());
    einstellungen_ = gelesen(arbeitsordner / "molvena.conf").value_or(standardeinstellungen_);
}

QString tsitzung::kopiertext_wandeln(const QString& text) const {
    // Uses the options window's current choice, not the saved one. For example, with choice 0,
    // "1.5" becomes "1,5".
    const std::uint8_t auswahl = kopie_trenner();
    QString ergebnis = text;
    if (auswahl == 0)
        ergebnis.replace(u'.', u',');
    else if (auswahl == 1)
        ergebnis.replace(u',', u'.');
    return ergebnis;
}

QString tsitzung::kopiertext(double wert, tzahlformat format) const {
    // The saved copy separator; any other value keeps the display's.
    const std::uint8_t kopie = einstellungen_.trenner_kopie;
    // Example: trenner_kopie 2 is neither 0 nor 1, so the number keeps the display separator
    // trenner().
    const ttrenner t = kopie == 0 ? trenner_komma : kopie == 1 ? trenner_punkt : trenner();
    return QString::fromStdString(zahl_formatieren(wert, format, t));
}

// --- Colours ---------------------------------------------------------------------------------

QColor tsitzung::textfarbe() const {
    const std::uint32_t code = einstellungen_.textfarbe;
    // Only the text colour has a default code mapped to standard_textfarbe; the background code is
    // always converted directly.
    return code == farbe_standard ? standard_textfarbe : farbe_aus_code(code);
}

QColor tsitzung::hintergrundfarbe() const {
    return farbe_aus_code(einstellungen_.hintergrundfarbe);
}

void tsitzung::farbziel_anmelden(QObject* fenster, tfarbziel ziel) {
    // A window made after colours were handed out gets them as it would have got them.
    for (const tverteilung& v : verteilungen_)
        ziel(v.anlass, v.hintergrund, v.text);
    // The QPointer becomes null once the window is destroyed, which is how farben_verteilen
    // recognises dead targets.
    farbziele_.emplace_back(fenster, std::move(ziel));
}

void tsitzung::farben_verteilen(tfarbanlass anlass) {
    // Targets whose window is gone are removed before anything is handed out.
    std::erase_if(farbziele_, [](const auto& e) { return e.first.isNull(); });
    const QColor hintergrund = hintergrundfarbe();
    const QColor text = textfarbe();
    // A start clears the history, so later registrations replay only from this start onward.
    if (anlass == tfarbanlass::start) verteilungen_.clear();
    // The entry is recorded before the loop. A target registered during the loop therefore
    // receives this distribution through the replay in farbziel_anmelden, even though the loop
    // does not reach it.
    verteilungen_.push_back({anlass, hintergrund, text});
    // A target may register another one while it runs: walk by index over a stable count.
    const std::size_t anzahl = farbziele_.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The entry is copied because a registration inside the call may reallocate farbziele_ and
        // invalidate a reference.
        const auto eintrag = farbziele_[i];
        // Skips a window destroyed by an earlier target during this same loop.
        if (eintrag.first) eintrag.second(anlass, hintergrund, text);
    }
}

// --- Equation --------------------------------------------------------------------------------

void tsitzung::auswertung_beginnen() {
    auswertung_.reset();
    unbehandelt_ = false;
    emit auswertung_geaendert();
    emit fehlercode_geaendert();
}

void tsitzung::auswertung_setzen(tgleichungsauswertung auswertung) {
    // The stored corrected equation is replaced only when the new evaluation carries one, so the
    // last evaluation that produced one keeps its text.
    if (auswertung.korrigierte_gleichung) korrigierte_gleichung_ = auswertung.korrigierte_gleichung;
    auswertung_ = std::move(auswertung);
    emit auswertung_geaendert();
    emit fehlercode_geaendert();
}

std::int32_t tsitzung::fehlercode() const {
    // The unhandled-error flag takes precedence over the evaluation's own code until
    // auswertung_beginnen clears it.
    if (unbehandelt_) return molvena::fehlercode(tpruefung{tpruefergebnis::berechnungsfehler});
    return auswertung_ ? auswertung_->fehlercode() : 0;
}

void tsitzung::unbehandelten_fehler_melden() {
    unbehandelt_ = true;
    emit fehlercode_geaendert();
}

void tsitzung::faktorenuebersicht_fuellen(const std::vector<tverbindung>& verbindungen,
                                          const std::vector<tkoeffizient>& koeffizienten,
                                          std::string_view eingabezeile) {
    // The separator is recorded before filling, so a filling that stops part-way still records the
    // separator of the figures it wrote.
    faktorenuebersicht_trenner_ = trenner();
    try {
        molvena::faktorenuebersicht_fuellen(faktorenuebersicht_, verbindungen, koeffizienten, eingabezeile);
    } catch (...) {
        // The windows are told even on failure, because part of the tables may already be
        // rewritten; the exception is then rethrown unchanged.
        emit faktorenuebersicht_geaendert();
        throw;
    }
    emit faktorenuebersicht_geaendert();
}

void tsitzung::faktorenuebersicht_setzen(tfaktorenuebersicht tabellen) {
    faktorenuebersicht_ = std::move(tabellen);
    faktorenuebersicht_trenner_ = trenner();
    emit faktorenuebersicht_geaendert();
}

QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund) {
    return was + QStringLiteral("\n\nDatei: ") + QFile::decodeName(datei.c_str()) +
           QStringLiteral("\nGrund: ") + QString::fromUtf8(grund);
}

} // namespace molvena
