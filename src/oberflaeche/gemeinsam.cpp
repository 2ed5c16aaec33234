/*
 * Holds the state that all windows share, as function-local statics: the element table, the
 * element selection, and the current and default settings. It loads the settings at start, falling
 * back from one file to the other and then to built-in values. It also turns the colour codes of
 * the settings into QColor values, builds plain labels and buttons, and keeps the list of colour
 * targets that farben_verteilen walks. The copy-separator choice is held apart from the settings:
 * kopie_trenner_auswahl seeds it from einstellungen() on first use, so settings should be loaded
 * before that first call.
 */
#include "oberflaeche/gemeinsam.h"

#include <QFile>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <vector>

#include "kern/fehler.h"
#include "plattform/farbbox.h"

namespace molvena {

// Each accessor returns a function-local static that is built on its first call and shared by
// every caller; assigning through the reference replaces the program-wide value.
telementtabelle& elementtabelle() {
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
// Stays empty until kopie_trenner_auswahl first runs, so that kopiertext_wandeln follows
// einstellungen() until then.
std::optional<std::uint8_t> kopie_auswahl;
} // namespace

std::uint8_t& kopie_trenner_auswahl() {
    // Seeded only once; later changes to einstellungen().trenner_kopie no longer reach the choice.
    // The returned reference lets the caller overwrite it directly.
    if (!kopie_auswahl) kopie_auswahl = einstellungen().trenner_kopie;
    return *kopie_auswahl;
}

QString kopiertext_wandeln(const QString& text) {
    // Reads without seeding kopie_auswahl. With choice 0, "1.5" becomes "1,5"; with 1, "1,5"
    // becomes "1.5"; with 2, the text is unchanged.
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
    // Only dateifehler is turned into an empty result; any other exception from
    // einstellungen_laden passes through.
    auto gelesen = [](const std::filesystem::path& datei) -> std::optional<teinstellungen> {
        try {
            return einstellungen_laden(datei);
        } catch (const dateifehler&) {
            return std::nullopt;
        }
    };
    // The defaults come first because the next line's fallback is the defaults just loaded. The
    // argument of value_or is evaluated even when the file could be read.
    standardeinstellungen() = gelesen(vorgabeordner / "molvena.sav").value_or(eingebaute_einstellungen());
    einstellungen() = gelesen(arbeitsordner / "molvena.conf").value_or(standardeinstellungen());
}

QColor farbe_aus_code(std::uint32_t code) {
    return farbe_zum_code(code);
}

QColor einstellungen_textfarbe() {
    const std::uint32_t code = einstellungen().textfarbe;
    // The default entry maps to the fixed standard_textfarbe instead of going through
    // farbe_aus_code; the background has no such case.
    return code == farbe_standard ? standard_textfarbe : farbe_aus_code(code);
}

QColor einstellungen_hintergrundfarbe() {
    return farbe_aus_code(einstellungen().hintergrundfarbe);
}

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     Qt::Alignment ausrichtung) {
    // The label is handed to eltern as its Qt parent, which deletes it together with itself.
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setAlignment(ausrichtung);
    return l;
}

QLabel* beschriftung_bei(QWidget* eltern, const char* name, const QString& text, QPoint ort) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->move(ort);
    l->adjustSize();
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QString& hinweis) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    // Without auto-default, pressing Enter in a dialog does not trigger this button just because
    // it has focus.
    k->setAutoDefault(false);
    k->setCursor(Qt::PointingHandCursor);
    if (!hinweis.isEmpty()) k->setToolTip(hinweis);
    return k;
}

QPushButton* knopf_anlegen(QWidget* eltern, const char* name, const QString& text, QRect ort,
                           QStyle::StandardPixmap bild) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    // eltern must not be null here, since its style is used for the icon.
    k->setIcon(eltern->style()->standardIcon(bild));
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

QString dateifehler_text(const QString& was, const std::filesystem::path& datei, const std::string& grund) {
    return was + QStringLiteral("\n\nDatei: ") + QFile::decodeName(datei.c_str()) +
           QStringLiteral("\nGrund: ") + QString::fromUtf8(grund);
}

namespace {

struct tfarbeintrag {
    // A QPointer becomes null when its object is destroyed; this is how dead targets are
    // recognised.
    QPointer<QObject> fenster;
    tfarbziel ziel;
};

std::vector<tfarbeintrag>& farbziele() {
    static std::vector<tfarbeintrag> ziele;
    return ziele;
}

} // namespace

void farbziel_anmelden(QObject* fenster, tfarbziel ziel) {
    // There is no duplicate check: a window registered twice is called twice per pass.
    farbziele().push_back({fenster, std::move(ziel)});
}

void farben_verteilen(tfarbanlass anlass) {
    auto& ziele = farbziele();
    // Entries of destroyed windows are dropped before each pass.
    std::erase_if(ziele, [](const tfarbeintrag& e) { return e.fenster.isNull(); });
    const QColor hintergrund = einstellungen_hintergrundfarbe();
    const QColor text = einstellungen_textfarbe();
    // A target may register another one while it runs: walk by index over a stable count.
    const std::size_t anzahl = ziele.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The entry is copied, not referenced, because a target that registers another during the
        // loop can make the vector reallocate; entries added this way are first called on the next
        // pass.
        const tfarbeintrag eintrag = ziele[i];
        // Checked again because a target earlier in the same pass may have destroyed this window.
        if (eintrag.fenster) eintrag.ziel(anlass, hintergrund, text);
    }
}

} // namespace molvena
