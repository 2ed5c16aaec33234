// SPDX-License-Identifier: GPL-3.0-or-later
#include "oberflaeche/gemeinsam/farben.h"

#include <QPointer>

#include <vector>

#include "oberflaeche/gemeinsam/programmdaten.h"
#include "plattform/farbbox.h"

namespace molvena {

QColor farbe_aus_code(std::uint32_t code) {
    return farbe_zum_code(code);
}

QColor einstellungen_textfarbe() {
    const std::uint32_t code = einstellungen().textfarbe;
    return code == farbe_standard ? standard_textfarbe : farbe_aus_code(code);
}

QColor einstellungen_hintergrundfarbe() {
    return farbe_aus_code(einstellungen().hintergrundfarbe);
}

namespace {

struct tfarbeintrag {
    QPointer<QObject> fenster;
    tfarbziel ziel;
};

// What farben_verteilen handed out since the last start, in order.
struct tverteilung {
    tfarbanlass anlass;
    QColor hintergrund, text;
};
std::vector<tverteilung>& verteilungen() {
    static std::vector<tverteilung> v;
    return v;
}

std::vector<tfarbeintrag>& farbziele() {
    static std::vector<tfarbeintrag> ziele;
    return ziele;
}

} // namespace

void farbziel_anmelden(QObject* fenster, tfarbziel ziel) {
    // A window made after colours were handed out gets them as it would have got them.
    for (const tverteilung& v : verteilungen())
        ziel(v.anlass, v.hintergrund, v.text);
    farbziele().push_back({fenster, std::move(ziel)});
}

void farben_verteilen(tfarbanlass anlass) {
    auto& ziele = farbziele();
    std::erase_if(ziele, [](const tfarbeintrag& e) { return e.fenster.isNull(); });
    const QColor hintergrund = einstellungen_hintergrundfarbe();
    const QColor text = einstellungen_textfarbe();
    if (anlass == tfarbanlass::start) verteilungen().clear();
    verteilungen().push_back({anlass, hintergrund, text});
    // A target may register another one while it runs: walk by index over a stable count.
    const std::size_t anzahl = ziele.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const tfarbeintrag eintrag = ziele[i];
        if (eintrag.fenster) eintrag.ziel(anlass, hintergrund, text);
    }
}

} // namespace molvena
