#include "oberflaeche/gemeinsam.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace molvena {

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
std::optional<std::uint8_t> kopie_auswahl;
} // namespace

std::uint8_t& kopie_trenner_auswahl() {
    if (!kopie_auswahl) kopie_auswahl = einstellungen().trenner_kopie;
    return *kopie_auswahl;
}

QString kopiertext_wandeln(const QString& text) {
    const std::uint8_t auswahl = kopie_auswahl.value_or(einstellungen().trenner_kopie);
    QString ergebnis = text;
    if (auswahl == 0)
        ergebnis.replace(u'.', u',');
    else if (auswahl == 1)
        ergebnis.replace(u',', u'.');
    return ergebnis;
}

QColor farbe_aus_code(std::uint32_t code) {
    if ((code >> 24) != 0) return {};
    return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                  static_cast<int>((code >> 16) & 0xFF));
}

namespace {

struct tfarbeintrag {
    QPointer<QObject> fenster;
    tfarbziel ziel;
};

std::vector<tfarbeintrag>& farbziele() {
    static std::vector<tfarbeintrag> ziele;
    return ziele;
}

} // namespace

void farbziel_anmelden(QObject* fenster, tfarbziel ziel) {
    farbziele().push_back({fenster, std::move(ziel)});
}

void farben_verteilen(tfarbanlass anlass) {
    auto& ziele = farbziele();
    std::erase_if(ziele, [](const tfarbeintrag& e) { return e.fenster.isNull(); });
    const QColor hintergrund = farbe_aus_code(einstellungen().hintergrundfarbe);
    const QColor text = farbe_aus_code(einstellungen().textfarbe);
    // A target may register another one while it runs: walk by index over a stable count.
    const std::size_t anzahl = ziele.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const tfarbeintrag eintrag = ziele[i];
        if (eintrag.fenster) eintrag.ziel(anlass, hintergrund, text);
    }
}

} // namespace molvena
