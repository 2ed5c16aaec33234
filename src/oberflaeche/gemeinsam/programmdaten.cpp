// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/programmdaten.h"

#include <QFile>

#include <optional>
#include <system_error>
#include <vector>

#include "kern/fehler.h"
#include "plattform/dienste.h"

namespace molvena {

telementtabelle& elementtabelle() {
    // Function-local statics are built on first use and hold one instance for the whole run. Their
    // construction is thread-safe by the language.
    static telementtabelle tabelle;
    return tabelle;
}

telementauswahl_liste& elementauswahl() {
    static telementauswahl_liste auswahl;
    return auswahl;
}

teinstellungen& einstellungen() {
    static teinstellungen e;
    return e;
}

teinstellungen& standardeinstellungen() {
    static teinstellungen e;
    return e;
}

namespace {
// Stays empty until kopie_trenner_auswahl is first called. From then on it holds its own choice,
// and later changes to einstellungen() no longer reach it.
std::optional<std::uint8_t> kopie_auswahl;
} // namespace

std::uint8_t& kopie_trenner_auswahl() {
    // Seeded from the settings on first access. A first call before the settings are loaded would
    // therefore fix the choice at 0.
    if (!kopie_auswahl) kopie_auswahl = einstellungen().trenner_kopie;
    return *kopie_auswahl;
}

QString kopiertext_wandeln(const QString& text) {
    // Does not seed the stored choice. Before any kopie_trenner_auswahl call, the current setting
    // applies directly. Example: choice 0 turns "1.5" into "1,5".
    const std::uint8_t auswahl = kopie_auswahl.value_or(einstellungen().trenner_kopie);
    QString ergebnis = text;
    if (auswahl == 0)
        ergebnis.replace(u'.', u',');
    else if (auswahl == 1)
        ergebnis.replace(u',', u'.');
    return ergebnis;
}

teinstellungen eingebaute_einstellungen() {
    teinstellungen e;
    e.trenner_anzeige = 0;
    e.trenner_kopie = 0;
    e.hintergrundfarbe = farbe_rgb(240, 244, 250);
    e.textfarbe = farbe_rgb(19, 114, 168);
    return e;
}

void einstellungen_beim_start_laden(const std::filesystem::path& arbeitsordner,
                                    const std::filesystem::path& vorgabeordner) {
    auto gelesen = [](const std::filesystem::path& datei) -> std::optional<teinstellungen> {
        try {
            return einstellungen_laden(datei);
        } catch (const dateifehler&) {
            return std::nullopt;
        }
    };
    // The defaults are loaded first, because a molvena.conf that cannot be read falls back to
    // them.
    standardeinstellungen() = gelesen(vorgabeordner / "molvena.sav").value_or(eingebaute_einstellungen());
    einstellungen() = gelesen(arbeitsordner / "molvena.conf").value_or(standardeinstellungen());
}

bool elementdatei_beim_start_pruefen(const tdatenorte& orte) {
    namespace fs = std::filesystem;
    const fs::path datei = orte.arbeitsordner / "elemente.dat";
    // An empty reason means the file can serve. Passing elementtabelle() lets this same check fill
    // the table.
    const std::string grund = elementdatei_fehler(datei, &elementtabelle());
    if (grund.empty()) return true;
    std::error_code f;
    const fs::path aufbewahrung =
        fs::exists(fs::symlink_status(datei, f)) ? aufbewahrungsname(datei) : fs::path();
    QString frage = dateifehler_text(QStringLiteral("Die Liste der Elemente kann nicht verwendet werden."),
                                     datei, grund) +
                    QStringLiteral("\n\nSoll die mitgelieferte Liste der Elemente wiederhergestellt werden?");
    if (!aufbewahrung.empty())
        frage += QStringLiteral(" Die fehlerhafte Datei bleibt als ") +
                 QFile::decodeName(aufbewahrung.filename().c_str()) + QStringLiteral(" daneben erhalten.");
    if (!frage_ja(frage, tmeldungsart::warnung)) return false;

    std::vector<fs::path> quellen{orte.vorgabeordner / "elemente.sav"};
    // The shipped elemente.dat is added only when the default folder differs, since otherwise it
    // is the damaged working file itself.
    if (orte.vorgabeordner != orte.arbeitsordner) quellen.push_back(orte.vorgabeordner / "elemente.dat");
    const std::vector<tkopierfehler> fehler = elementdatei_wiederherstellen(datei, quellen, aufbewahrung);
    // The result is false even when the restore succeeds: the table was not filled from the
    // restored file here.
    if (fehler.empty()) return false;
    QString text =
        QStringLiteral("Die mitgelieferte Liste der Elemente konnte nicht wiederhergestellt werden.");
    for (const tkopierfehler& k : fehler)
        text += QStringLiteral("\n\nDatei: ") + QFile::decodeName(k.datei.c_str()) +
                QStringLiteral("\nGrund: ") + QString::fromUtf8(k.grund);
    fehlermeldung(text);
    return false;
}

QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund) {
    return was + QStringLiteral("\n\nDatei: ") + QFile::decodeName(datei.c_str()) +
           QStringLiteral("\nGrund: ") + QString::fromUtf8(grund);
}

} // namespace molvena
